#include "app/assembly/station_looks.hpp"

#include <string>

#include "app/assembly/bay_barrier.hpp"
#include "app/assembly/look_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

// The bay, in its own frame: +z along the lane, x across it.
constexpr float kPillarX = 2.6f;
constexpr float kPillarZ = 2.6f;
constexpr float kRoofHeight = 4.2f;
// A car is held as soon as its nose reaches the stop, so the bay stands this far behind
// the stop to hold the whole car under its roof.
constexpr float kBayBehindStop = 2.4f;
// The barrier stands beside the lane, inside the pillars, its arm across the lane at the
// bay's exit, just ahead of the held car's nose and behind the stop's far edge, so the
// car it lets out is clear of it when the car leaves the stop.
constexpr float kBarrierPostX = 2.2f;
constexpr float kBarrierZ = 2.5f;

void Pillars(Engine::Scene& scene, SceneObject& parent, Color color) {
    for (float x : {-kPillarX, kPillarX}) {
        for (float z : {-kPillarZ, kPillarZ}) {
            Look::Shape(scene, parent, "Pillar", Look::UnitCylinder(), Look::Paint(scene, color),
                        {x, 0, z}, {0.35f, kRoofHeight, 0.35f});
        }
    }
}

void BuildClosed(Engine::Scene& scene, SceneObject& closed) {
    Pillars(scene, closed, Color::Hex(0x9AA0A8));
    Look::Box(scene, closed, "Bare frame", Color::Hex(0xB8BEC6), {0, kRoofHeight, 0},
              {5.6f, 0.25f, 5.6f});
    // A striped barrier across the lane and two cones in front of it.
    for (float x : {-2.4f, 2.4f}) {
        Look::Box(scene, closed, "Barrier post", Color::Hex(0x55585E), {x, 0.6f, -3.2f},
                  {0.25f, 1.2f, 0.25f});
    }
    for (int i = 0; i < 6; ++i) {
        const Color stripe = i % 2 == 0 ? Color::Hex(0xE53935) : Color::White();
        Look::Box(scene, closed, "Barrier", stripe,
                  {-2.0f + 0.8f * static_cast<float>(i), 1.0f, -3.2f}, {0.8f, 0.3f, 0.15f});
    }
    for (float x : {-1.4f, 1.4f}) {
        Look::Shape(scene, closed, "Cone", Look::UnitCylinder(),
                    Look::Paint(scene, Color::Hex(0xFF8F1F)), {x, 0, -4.3f}, {0.45f, 0.7f, 0.45f});
    }
}

Engine::Animator& BuildOpen(Engine::Scene& scene, SceneObject& open) {
    Pillars(scene, open, Color::Hex(0xF4F4F4));
    Look::Box(scene, open, "Stop line", Color::Hex(0xFFD23F), {0, 0.065f, kBarrierZ - 0.35f},
              {4.4f, 0.02f, 0.35f});
    Look::Box(scene, open, "Pad", Color::Hex(0x5A5E66), {0, 0.05f, 0}, {4.8f, 0.02f, 5.6f});
    Look::Box(scene, open, "Kiosk", Color::Hex(0xFAFAFA), {3.15f, 0.9f, 0}, {0.8f, 1.8f, 1.6f});
    Look::Box(scene, open, "Kiosk window", Color::Hex(0x8FD3FF), {2.74f, 1.2f, 0},
              {0.04f, 0.6f, 1.1f});
    Look::Shape(scene, open, "Open lamp", Look::UnitSphere(),
                Look::Glow(scene, Color::Hex(0x4CFF7A)), {3.15f, 2.0f, 0}, {0.4f, 0.4f, 0.4f});
    return BuildBayBarrier(scene, open, {-kBarrierPostX, 0, kBarrierZ}, 2.0f * kBarrierPostX);
}

void Tilt(SceneObject& object, Vector3 degrees) {
    object.GetTransform().SetLocalEulerAngles(degrees);
}

// The roof of variant v (0-based): flat, gable, barrel, two tiers, sign tower, dome.
void BuildVariant(Engine::Scene& scene, SceneObject& look, int v) {
    const VariantPalette& p = PaletteOfVariant(v + 1);
    const float h = kRoofHeight;
    Look::Box(scene, look, "Fascia", p.trim, {0, h + 0.1f, 0}, {6.0f, 0.45f, 6.2f});
    switch (v) {
        case 0:
            Look::Box(scene, look, "Roof", p.roof, {0, h + 0.45f, 0}, {6.2f, 0.3f, 6.4f});
            break;
        case 1:
            for (float side : {-1.0f, 1.0f}) {
                Tilt(Look::Box(scene, look, "Roof", p.roof, {side * 1.5f, h + 1.2f, 0},
                               {3.6f, 0.25f, 6.6f}),
                     {0, 0, -side * 28.0f});
            }
            break;
        case 2:
            Tilt(Look::Shape(scene, look, "Roof", Look::UnitCylinder(), Look::Paint(scene, p.roof),
                             {0, h + 0.3f, -3.2f}, {5.6f, 6.4f, 2.4f}),
                 {90, 0, 0});
            break;
        case 3:
            Look::Box(scene, look, "Roof", p.roof, {0, h + 0.45f, 0}, {6.2f, 0.3f, 6.4f});
            Look::Box(scene, look, "Upper roof", p.body, {0, h + 0.95f, 0}, {4.0f, 0.7f, 4.2f});
            Look::Box(scene, look, "Top", p.roof, {0, h + 1.4f, 0}, {4.4f, 0.25f, 4.6f});
            break;
        case 4:
            Look::Box(scene, look, "Roof", p.roof, {0, h + 0.45f, 0}, {6.2f, 0.3f, 6.4f});
            Look::Box(scene, look, "Sign tower", p.body, {2.2f, h + 1.9f, 2.2f},
                      {1.0f, 3.0f, 1.0f});
            Look::Shape(scene, look, "Sign light", Look::UnitSphere(), Look::Glow(scene, p.trim),
                        {2.2f, h + 3.7f, 2.2f}, {1.1f, 1.1f, 1.1f});
            break;
        default:
            Look::Box(scene, look, "Roof", p.roof, {0, h + 0.45f, 0}, {6.2f, 0.3f, 6.4f});
            Look::Shape(scene, look, "Dome", Look::UnitSphere(), Look::Paint(scene, p.body),
                        {0, h + 0.6f, 0}, {3.6f, 2.6f, 3.6f});
            Look::Shape(scene, look, "Finial", Look::UnitSphere(), Look::Glow(scene, p.trim),
                        {0, h + 2.0f, 0}, {0.6f, 0.6f, 0.6f});
            break;
    }
}

}  // namespace

StationLooks BuildStationLooks(Engine::Scene& scene, SceneObject& parent,
                               const StationLayout& station, int office) {
    StationLooks looks;
    looks.root = &Look::Group(scene, &parent, "Station " + std::to_string(station.station + 1),
                              station.stop - station.direction * kBayBehindStop,
                              Look::YawOf(station.direction));
    looks.closed = &Look::Group(scene, looks.root, "Closed look");
    BuildClosed(scene, *looks.closed);
    looks.open = &Look::Group(scene, looks.root, "Open look");
    looks.barrier = &BuildOpen(scene, *looks.open);
    looks.office = &Look::Group(scene, looks.root, "Office look");
    for (int v = 0; v < kVariantLooks; ++v) {
        SceneObject& variant = Look::Group(
            scene, looks.office,
            "Office " + std::to_string(office + 1) + " variant " + std::to_string(v + 1));
        BuildVariant(scene, variant, v);
        variant.SetActive(v == 0);
        looks.variants[static_cast<size_t>(v)] = &variant;
    }
    looks.labelAnchor = &Look::Group(scene, looks.root, "Label anchor", {0, 7.5f, 0});
    looks.open->SetActive(false);
    looks.office->SetActive(false);
    return looks;
}

}  // namespace Tycoon::Scene
