/*
 * Models the drones, parcels and bursts from simple shapes and returns pointers to them in a
 * DroneLooks. BuildDroneLooks places everything in one group, relative to the stops of stations 0,
 * 3 and 6, and relies on DroneModel, Rotor, Parcel and Burst for the parts. The looping drone also
 * gets its path here. That drone, the parcels and the bursts are built inactive, to be shown when
 * needed.
 */
#include "app/assembly/drone_looks.hpp"

#include <cmath>
#include <string>

#include "app/assembly/look_kit.hpp"
#include "app/assembly/rotor_spin.hpp"
#include "platform/core/mathf.hpp"
#include "platform/physics/collider.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

constexpr float kLoopHeight = 14.0f;

// A two-bladed rotor on its hub; neighbouring rotors turn opposite ways.
void Rotor(Engine::Scene& scene, SceneObject& parent, Vector3 at, float turn) {
    SceneObject& rotor = Look::Group(scene, &parent, "Rotor", at);
    Look::Shape(scene, rotor, "Hub", Look::UnitCylinder(), Look::Paint(scene, Color::Hex(0x30343C)),
                {0, -0.05f, 0}, {0.3f, 0.12f, 0.3f});
    Look::Box(scene, rotor, "Blades", Color(0.85f, 0.9f, 1.0f, 1.0f), {0, 0.06f, 0},
              {1.7f, 0.05f, 0.26f});
    // Multiplying keeps the component's own speed and lets `turn` of 1 or -1 choose the direction.
    rotor.AddComponent<RotorSpin>().degreesPerSecond *= turn;
}

void DroneModel(Engine::Scene& scene, SceneObject& parent, Color body) {
    Look::Box(scene, parent, "Body", body, {}, {1.6f, 0.5f, 1.6f});
    Look::Shape(scene, parent, "Eye", Look::UnitSphere(), Look::Glow(scene, Color::Hex(0x7FE3FF)),
                {0, 0, 0.85f}, {0.5f, 0.35f, 0.3f});
    for (int i = 0; i < 4; ++i) {
        // Arms point at 45, 135, 225 and 315 degrees. Sine goes to x and cosine to z so that the
        // tip matches the yaw given to the arm's box; the first tip is at about {1.06, 0.1, 1.06}.
        const float a = (45.0f + 90.0f * static_cast<float>(i)) * Engine::Mathf::Deg2Rad;
        const Vector3 tip{1.5f * std::sin(a), 0.1f, 1.5f * std::cos(a)};
        // Centred halfway to the tip, 0.75 out, a box 2.1 long reaches from 0.3 behind the middle
        // to 1.8, so it passes under the rotor with no gap at the body.
        Look::Box(scene, parent, "Arm", Color::Hex(0x30343C), tip * 0.5f, {0.2f, 0.15f, 2.1f},
                  45.0f + 90.0f * static_cast<float>(i));
        Rotor(scene, parent, tip + Vector3(0, 0.15f, 0), i % 2 == 0 ? 1.0f : -1.0f);
    }
    Look::Box(scene, parent, "Parcel", Color::Hex(0xC8965A), {0, -0.75f, 0}, {0.8f, 0.7f, 0.8f});
}

// The origin is at the parcel's foot: a carton 1.6 high centred at 0.8 stands on the ground when
// `at` has a height of 0.
SceneObject& Parcel(Engine::Scene& scene, SceneObject& parent, const std::string& name, Vector3 at,
                    float yaw) {
    SceneObject& box = Look::Group(scene, &parent, name, at, yaw);
    box.SetTag("Box");
    Look::Box(scene, box, "Carton", Color::Hex(0xC8965A), {0, 0.8f, 0}, {1.6f, 1.6f, 1.6f});
    // Slightly larger than the carton, 1.62 against 1.6, so the tape's faces don't coincide with
    // the carton's and flicker.
    Look::Box(scene, box, "Tape", Color::Hex(0xF2D19B), {0, 0.8f, 0}, {0.35f, 1.62f, 1.62f});
    Look::Box(scene, box, "Label", Color::White(), {0.5f, 1.2f, 0.81f}, {0.5f, 0.35f, 0.02f});
    Look::Shape(scene, box, "Beacon", Look::UnitSphere(), Look::Glow(scene, Color::Hex(0xFFD23F)),
                {0, 2.1f, 0}, {0.5f, 0.5f, 0.5f});
    // A generous solid box so a tap near the parcel still finds it.
    auto& collider = box.AddComponent<Engine::BoxCollider>();
    // Nearly twice the carton's width. Centred at 1.2 it covers heights from -0.3 to 2.7, which
    // takes in the beacon at 2.1.
    collider.size = {3.0f, 3.0f, 3.0f};
    collider.center = {0, 1.2f, 0};
    box.SetActive(false);
    return box;
}

SceneObject& Burst(Engine::Scene& scene, SceneObject& parent, const char* name, Color color) {
    SceneObject& burst = Look::Group(scene, &parent, name);
    Look::Shape(scene, burst, "Flash", Look::UnitSphere(), Look::Glow(scene, color, 1.2f), {},
                {2.5f, 2.5f, 2.5f});
    for (int i = 0; i < 6; ++i) {
        // Six sparks stand 60 degrees apart on a ring, and `(i % 2) * 2 - 1` gives -1 and 1 in
        // turn, so they alternate below and above the flash.
        const float a = static_cast<float>(i) * 60.0f * Engine::Mathf::Deg2Rad;
        Look::Shape(
            scene, burst, "Spark", Look::UnitSphere(), Look::Glow(scene, Color::White()),
            {2.2f * std::sin(a), 0.6f * static_cast<float>((i % 2) * 2 - 1), 2.2f * std::cos(a)},
            {0.6f, 0.6f, 0.6f});
    }
    // The effect sits on the group, so the flash and its sparks swell and rise as one.
    auto& pop = burst.AddComponent<Utilities::PopEffect>();
    pop.duration = 0.9f;
    pop.swell = 1.2f;
    pop.rise = 1.5f;
    burst.SetActive(false);
    return burst;
}

}  // namespace

// The road must have at least seven stations, since index 6 is read. The returned pointers refer
// to objects in the scene and hold no ownership.
DroneLooks BuildDroneLooks(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    DroneLooks looks;
    SceneObject& group = Look::Group(scene, &parent, "Drones and parcels");

    // The loop: an oval over the first two offices, low enough to tap.
    looks.loopDrone = &Look::Group(scene, &group, "Drone");
    looks.loopDrone->SetTag("Drone");
    DroneModel(scene, *looks.loopDrone, Color::Hex(0xFF8A1F));
    auto& target = looks.loopDrone->AddComponent<Engine::SphereCollider>();
    // Just beyond the rotor blades, which reach 1.5 + 0.85 = 2.35 from the middle, so a tap on any
    // part of the drone's outline counts.
    target.radius = 2.5f;
    looks.loopPath = &looks.loopDrone->AddComponent<Engine::PathFollower>();
    const Vector3 middle{(road.stations[0].stop.x + road.stations[3].stop.x) * 0.5f, kLoopHeight,
                         road.stations[0].stop.z};
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees make one full turn; the last point is at 337.5, so the
        // first is not repeated. The oval reaches 24 along x and 30 along z: i = 4 lies 24 to the
        // side of the middle.
        const float a = static_cast<float>(i) * 22.5f * Engine::Mathf::Deg2Rad;
        looks.loopPath->points.push_back(middle +
                                         Vector3(24.0f * std::sin(a), 0, 30.0f * std::cos(a)));
    }
    looks.loopDrone->SetActive(false);

    // The delivery drone stands at ground level, as its flight is placed; its model flies
    // above it.
    looks.straightDrone = &Look::Group(scene, &group, "Delivery drone");
    // The model is a child raised by 16, so moving the drone object along the ground carries the
    // model at that height.
    SceneObject& model = Look::Group(scene, looks.straightDrone, "Model", {0, 16.0f, 0});
    DroneModel(scene, model, Color::Hex(0x3FA7F5));

    // Halfway between stations 0 and 3, and below between 3 and 6, so parcels lie between the
    // stops and not on them.
    const float between = (road.stations[0].stop.x + road.stations[3].stop.x) * 0.5f;
    const float beyond = (road.stations[3].stop.x + road.stations[6].stop.x) * 0.5f;
    const float z = road.stations[0].stop.z;
    // Three parcels 30 apart along z, then two 36 apart on the farther strip; the differing yaws
    // keep them from looking lined up.
    looks.droneBoxes = {&Parcel(scene, group, "Parcel 1", {between, 0, z + 22}, 20),
                        &Parcel(scene, group, "Parcel 2", {between, 0, z - 8}, -15),
                        &Parcel(scene, group, "Parcel 3", {between, 0, z - 38}, 35)};
    looks.flyBoxes = {&Parcel(scene, group, "Parcel 4", {beyond, 0, z + 12}, -30),
                      &Parcel(scene, group, "Parcel 5", {beyond, 0, z - 24}, 10)};
    looks.tapEffect = &Burst(scene, group, "Drone burst", Color::Hex(0xFFD23F));
    looks.boxEffect = &Burst(scene, group, "Parcel sparkle", Color::Hex(0x5FD35B));
    return looks;
}

}  // namespace Tycoon::Scene
