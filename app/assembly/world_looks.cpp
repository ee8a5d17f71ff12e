/*
 * Dresses the world around a RoadLayout with boxes, cylinders and spheres. BuildWorldLooks makes
 * one group and passes it with the layout to a helper per kind of scenery, and the helpers read
 * the layout without changing it. HeadOfficeSpot is shared by the code that builds the head
 * offices and the code that keeps trees away from them. Flat surfaces lie at slightly different
 * heights, from the grass up through forecourts and asphalt to the markings, so that overlapping
 * ones do not flicker. Nothing is drawn from a random generator, so the same layout gives the same
 * scenery.
 */
#include "app/assembly/world_looks.hpp"

#include <cmath>
#include <string>

#include "app/assembly/look_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;

// Also the diameter of the joints between strips.
constexpr float kRoadWidth = 5.2f;
const Color kAsphalt = Color::Hex(0x3D4350);
const Color kMarking = Color::Hex(0xF2F2E8);

// A strip of asphalt from a to b, with round-cornered joints made by overlapping.
void Strip(Engine::Scene& scene, SceneObject& parent, Vector3 a, Vector3 b, bool dashed) {
    const Vector3 d = b - a;
    const float length = d.Magnitude();
    // Points that coincide give no direction, and the division by the length below needs one that
    // is not zero.
    if (length < 0.01f) {
        return;
    }
    const Vector3 mid = (a + b) * 0.5f;
    // The box is longer than the distance by half a road width, 1.3 beyond each end, so
    // neighbouring strips overlap: 10 units become 12.6.
    Look::Box(scene, parent, "Asphalt", kAsphalt, {mid.x, 0.02f, mid.z},
              {kRoadWidth, 0.04f, length + kRoadWidth * 0.5f}, Look::YawOf(d));
    // Only the b end gets a disc, because the strip that follows starts there. Its height of 0.042
    // against the asphalt's 0.04 keeps the two tops out of one plane.
    Look::Shape(scene, parent, "Joint", Look::UnitCylinder(), Look::Paint(scene, kAsphalt),
                {b.x, 0.0f, b.z}, {kRoadWidth, 0.042f, kRoadWidth});
    if (!dashed) {
        return;
    }
    const Vector3 unit = d * (1.0f / length);
    // Dashes are 1.5 long with gaps of 2.5, and each must end before b. A strip of length 10 gets
    // two, centred at 2.25 and 6.25; a third would start at 9.5 and run past the end.
    for (float s = 1.5f; s + 1.5f < length; s += 4.0f) {
        const Vector3 p = a + unit * (s + 0.75f);
        Look::Box(scene, parent, "Dash", kMarking, {p.x, 0.05f, p.z}, {0.18f, 0.02f, 1.5f},
                  Look::YawOf(d));
    }
}

void Roads(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    SceneObject& group = Look::Group(scene, &parent, "Asphalt");
    // Reads the first waypoint of the first segment, so the layout needs at least one segment, and
    // every segment at least one waypoint.
    Strip(scene, group, road.spawn, road.segments.front().waypoints.front(), true);
    for (const auto& segment : road.segments) {
        // Segments that belong to a station are left without markings; a negative station means
        // plain road.
        const bool dashed = segment.station < 0;
        for (size_t i = 1; i < segment.waypoints.size(); ++i) {
            Strip(scene, group, segment.waypoints[i - 1], segment.waypoints[i], dashed);
        }
        // Closes the gap to the start of each following segment. Where the two points already
        // coincide, Strip draws nothing.
        for (int next : segment.next) {
            Strip(scene, group, segment.waypoints.back(),
                  road.segments[static_cast<size_t>(next)].waypoints.front(), false);
        }
    }
}

void Tree(Engine::Scene& scene, SceneObject& parent, Vector3 at, float size) {
    // Every offset and dimension below is multiplied by `size`, so trunk and crown stay joined at
    // any scale.
    SceneObject& tree = Look::Group(scene, &parent, "Tree", at);
    Look::Shape(scene, tree, "Trunk", Look::UnitCylinder(),
                Look::Paint(scene, Color::Hex(0x8B5A2B)), {},
                {0.5f * size, 1.6f * size, 0.5f * size});
    Look::Shape(scene, tree, "Crown", Look::UnitSphere(), Look::Paint(scene, Color::Hex(0x3FA34D)),
                {0, 2.4f * size, 0}, {2.8f * size, 2.6f * size, 2.8f * size});
    Look::Shape(scene, tree, "Crown top", Look::UnitSphere(),
                Look::Paint(scene, Color::Hex(0x57C05F)), {0.3f * size, 3.3f * size, -0.2f * size},
                {1.7f * size, 1.6f * size, 1.7f * size});
}

// Where an office's head office stands: beside its column, off its first station.
Vector3 HeadOfficeSpot(const RoadLayout& road, int office) {
    // Stations are stored office by office, so the first one of an office is at office *
    // kStationsPerOffice.
    const Vector3 first = road.stations[static_cast<size_t>(office) * kStationsPerOffice].stop;
    return {first.x - 16.0f, 0, first.z + 20.0f};
}

// The head office of an office, a tall block in the office's colours beside its column.
void HeadOffice(Engine::Scene& scene, SceneObject& parent, int office, Vector3 at) {
    SceneObject& hq = Look::Group(scene, &parent, "Head office " + std::to_string(office + 1), at);
    // OfficeColor counts offices from 1, while `office` counts from 0.
    const Color light = OfficeColor(office + 1, true);
    const Color dark = OfficeColor(office + 1, false);
    Look::Box(scene, hq, "Tower", Color::Hex(0xF1F3F6), {0, 5.0f, 0}, {7, 10, 7});
    // The bands are 7.1 wide on a tower of 7, so they stand out 0.05 on each side. Their centres
    // are at 1.8, 4.0, 6.2 and 8.4, below the tower's top at 10.
    for (int floor = 0; floor < 4; ++floor) {
        Look::Box(scene, hq, "Windows", Color::Hex(0x8FD3FF),
                  {0, 1.8f + static_cast<float>(floor) * 2.2f, 0}, {7.1f, 1.0f, 7.1f});
    }
    Look::Box(scene, hq, "Roof", dark, {0, 10.3f, 0}, {7.6f, 0.6f, 7.6f});
    Look::Box(scene, hq, "Sign", light, {0, 11.6f, 0}, {5, 2, 0.6f});
    Look::Shape(scene, hq, "Sign light", Look::UnitSphere(), Look::Glow(scene, light),
                {0, 13.2f, 0}, {1, 1, 1});
}

void Offices(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    SceneObject& group = Look::Group(scene, &parent, "Forecourts");
    for (int office = 0; office < kOffices; ++office) {
        const Vector3 first = road.stations[static_cast<size_t>(office) * kStationsPerOffice].stop;
        Look::Box(scene, group, "Forecourt", Color::Hex(0xD8D2C4), {first.x, 0.005f, first.z},
                  {22, 0.01f, 26});
        // One unit larger than the forecourt both ways and 0.002 lower at the top, so only a
        // border of 0.5 shows around it.
        Look::Box(scene, group, "Forecourt edge", OfficeColor(office + 1, false),
                  {first.x, 0.004f, first.z}, {23, 0.008f, 27});
        HeadOffice(scene, group, office, HeadOfficeSpot(road, office));
    }
}

void Garage(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    // The group stands at the spawn point and is turned by spawnYaw, so the offsets below are
    // local. The building lies behind the point, with its front at z = -2 and the door just
    // against it.
    SceneObject& garage = Look::Group(scene, &parent, "Garage", road.spawn, road.spawnYaw);
    Look::Box(scene, garage, "Garage", Color::Hex(0xE9E4DA), {0, 2.5f, -5}, {8, 5, 6});
    Look::Box(scene, garage, "Garage door", Color::Hex(0x4A4F5A), {0, 1.8f, -1.95f},
              {5, 3.6f, 0.1f});
    Look::Box(scene, garage, "Garage roof", Color::Hex(0xD84B3A), {0, 5.2f, -5},
              {8.6f, 0.4f, 6.6f});
}

void ExitGate(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    // The group sits one unit below exitCenter, and the heights of the parts count from there.
    SceneObject& gate =
        Look::Group(scene, &parent, "Exit gate", road.exitCenter - Vector3(0, 1, 0));
    for (float x : {-3.6f, 3.6f}) {
        Look::Box(scene, gate, "Gate post", Color::Hex(0xF2B705), {x, 2.5f, 0}, {0.6f, 5, 0.6f});
    }
    Look::Box(scene, gate, "Gate beam", Color::Hex(0xF2B705), {0, 5.2f, 0}, {8, 0.8f, 0.8f});
    // Eight tiles of width 1, centred from -3.5 to 3.5, fill the 8 units under the beam in
    // alternating colours.
    for (int i = 0; i < 8; ++i) {
        const Color check = i % 2 == 0 ? Color::Black() : Color::White();
        Look::Box(scene, gate, "Finish", check, {-3.5f + static_cast<float>(i), 0.05f, 0},
                  {1, 0.02f, 1});
    }
}

void LightPoles(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    for (const LampLayout& lamp : road.lamps) {
        Look::Shape(scene, parent, "Light pole", Look::UnitCylinder(),
                    Look::Paint(scene, Color::Hex(0x30343C)), lamp.position, {0.3f, 3.0f, 0.3f});
        Look::Box(scene, parent, "Light head", Color::Hex(0x22252B),
                  lamp.position + Vector3(0, 3.3f, 0), {0.9f, 0.9f, 0.9f});
    }
}

void Trees(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    SceneObject& group = Look::Group(scene, &parent, "Trees");
    // Rows of trees in the strips between the columns and along the outer edges, skipping
    // any spot on or next to the road.
    for (float x = road.boundsMin.x - 10; x <= road.boundsMax.x + 10; x += 9.0f) {
        for (float z = road.boundsMin.z - 10; z <= road.boundsMax.z + 10; z += 9.0f) {
            // The offsets come from the grid position alone and stay within 2 units, which breaks
            // up the grid of 9 yet puts each tree in the same spot on every build.
            const float jitterX = std::sin(x * 12.9898f + z * 78.233f) * 2.0f;
            const float jitterZ = std::cos(x * 39.346f + z * 11.135f) * 2.0f;
            const Vector3 at{x + jitterX, 0, z + jitterZ};
            bool clear = true;
            for (const auto& slab : road.slabs) {
                // Blocked only when too close on both axes. The margin of 3 exceeds the widest
                // crown's radius of 2.8 * 1.3 / 2 = 1.82.
                if (std::abs(at.x - slab.center.x) < slab.size.x * 0.5f + 3.0f &&
                    std::abs(at.z - slab.center.z) < slab.size.z * 0.5f + 3.0f) {
                    clear = false;
                }
            }
            // The test of `clear` in the loop condition matters: without it, the assignment below
            // could overwrite a rejection by a slab or by an earlier head office.
            for (int office = 0; office < kOffices && clear; ++office) {
                const Vector3 hq = HeadOfficeSpot(road, office);
                clear = std::abs(at.x - hq.x) > 7 || std::abs(at.z - hq.z) > 7;
            }
            if (clear) {
                // Sizes run from 0.8 to 1.3, reusing the x offset.
                Tree(scene, group, at, 0.8f + 0.25f * std::abs(jitterX));
            }
        }
    }
}

}  // namespace

void BuildWorldLooks(Engine::Scene& scene, SceneObject& parent, const RoadLayout& road) {
    SceneObject& world = Look::Group(scene, &parent, "World looks");
    const Vector3 middle = (road.boundsMin + road.boundsMax) * 0.5f;
    // The box is centred 0.1 below zero and 0.2 thick, so the grass surface is at height 0, just
    // under the forecourts.
    Look::Box(scene, world, "Grass", Color::Hex(0x86C96B), {middle.x, -0.1f, middle.z},
              {1200, 0.2f, 1200});
    // The helpers depend on the layout and not on each other's objects, so their order carries no
    // meaning.
    Offices(scene, world, road);
    Roads(scene, world, road);
    Trees(scene, world, road);
    Garage(scene, world, road);
    ExitGate(scene, world, road);
    LightPoles(scene, world, road);
}

}  // namespace Tycoon::Scene
