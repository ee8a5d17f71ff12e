/*
 * Turns a plain road layout into live scene objects under one new root and hands back pointers to
 * the parts a caller needs. Each pass reads the layout, creates objects and appends to the shared
 * BuiltRoad, which later passes read in turn. Positions in the layout's lists serve as ids: a
 * segment's index is its id, and follower lists and turn plans refer to segments by it.
 */
#include "traffic/road_kit/road_builder.hpp"

#include <string>

#include "platform/nav/nav_mesh_surface.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/render/light.hpp"
#include "traffic/waypoint.hpp"

namespace TrafficSimulation {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

// A stop checker's trigger across its lane: wider than a car, short along the lane.
constexpr Vector3 kStopArea{3.5f, 2.0f, 1.5f};

// Sets no rotation, so `size` runs along the parent's axes; kStopArea therefore suits lanes that
// run along z. Callers reach the new object through the returned box to add their own component.
Engine::BoxCollider& Trigger(Engine::Scene& scene, SceneObject& parent, std::string name,
                             Vector3 at, Vector3 size) {
    SceneObject& object = scene.CreateObject(std::move(name), &parent);
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return box;
}

// The scene's walkable surface: the first one there is, or a new one for the road layer.
SceneObject& Surface(Engine::Scene& scene, SceneObject& root) {
    // A surface already in the scene is reused with its own walkable layers, and the slabs then
    // hang under it instead of under the road's root.
    if (auto* surface = scene.FindComponent<Engine::NavMeshSurface>(true)) {
        return surface->GetSceneObject();
    }
    SceneObject& object = scene.CreateObject("Road surface", &root);
    // walkableLayers takes a bit mask while SetLayer takes the layer's number, hence MaskOf here
    // and the bare RoadLayer() on the slabs.
    object.AddComponent<Engine::NavMeshSurface>().walkableLayers =
        Engine::PhysicsLayers::MaskOf(RoadLayer());
    return object;
}

void Slabs(Engine::Scene& scene, const RoadLayout& layout, BuiltRoad& road) {
    SceneObject& surface = Surface(scene, *road.root);
    for (const SlabLayout& slab : layout.slabs) {
        SceneObject& object = scene.CreateObject(slab.name, &surface);
        object.SetLayer(RoadLayer());
        object.GetTransform().SetPosition(slab.center);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.size = slab.size;
        road.slabs.push_back(&box);
    }
}

void Segments(Engine::Scene& scene, const RoadLayout& layout, BuiltRoad& road) {
    for (std::size_t id = 0; id < layout.segments.size(); ++id) {
        const SegmentLayout& plan = layout.segments[id];
        SceneObject& object = scene.CreateObject(plan.name, road.root);
        auto& segment = object.AddComponent<Segment>();
        segment.id = static_cast<std::int32_t>(id);
        segment.Open = plan.open;
        for (std::size_t i = 0; i < plan.waypoints.size(); ++i) {
            SceneObject& marker = scene.CreateObject("Waypoint", &object);
            marker.GetTransform().SetPosition(plan.waypoints[i]);
            auto& waypoint = marker.AddComponent<Waypoint>();
            // The waypoint's number is its place along the segment, so the layout must list
            // waypoints in driving order.
            waypoint.Refresh(static_cast<std::int32_t>(i), &segment);
            segment.waypoints.emplace_back(waypoint);
        }
        road.segments.push_back(&segment);
        road.traffic->segments.emplace_back(segment);
    }
    // Links need a second pass because a segment may lead to one with a higher id: in the game
    // road, segment 0 leads to 1, 2 and 3, which don't exist yet when 0 is created. Each id must
    // be a valid index, as operator[] does not check it.
    for (std::size_t id = 0; id < layout.segments.size(); ++id) {
        for (int next : layout.segments[id].next) {
            road.segments[id]->nextSegments.emplace_back(road.segments[static_cast<size_t>(next)]);
        }
    }
}

void Checkers(Engine::Scene& scene, const RoadLayout& layout, BuiltRoad& road) {
    for (const StationLayout& station : layout.stations) {
        auto& checker =
            Trigger(scene, *road.root, "Stop checker " + std::to_string(station.station + 1),
                    station.stop + Vector3(0, 1, 0), kStopArea)
                .GetSceneObject()
                .AddComponent<StopChecker>();
        // The zero-based station number becomes the enum value unchanged, while the object's name
        // counts from 1: station 0 is "Stop checker 1".
        checker._EStep = static_cast<Tycoon::EStepMode>(station.station);
        road.checkers.push_back(&checker);
    }
}

IntersectionType TypeOf(TurnKind kind) {
    switch (kind) {
        case TurnKind::Stop:
            return IntersectionType::STOP;
        case TurnKind::TrafficLight:
            return IntersectionType::TRAFFIC_LIGHT;
        case TurnKind::Curve:
            // Leaves the switch for the shared return below, so a value outside the enum also
            // yields Curve.
            break;
    }
    return IntersectionType::Curve;
}

void Lamp(Engine::Scene& scene, BuiltRoad& road, Intersection& crossing, const LampLayout& plan) {
    SceneObject& lamp = scene.CreateObject("Lamp " + std::to_string(plan.group), road.root);
    lamp.GetTransform().SetPosition(plan.position);
    auto& status = lamp.AddComponent<RedLightStatus>();
    status.lightGroupId = plan.group;
    status.intersection = &crossing;
    // RedLightStatus takes its light from the lamp's first child, so the bulb must be created
    // before anything else is put under the lamp.
    SceneObject& bulb = scene.CreateObject("Bulb", &lamp);
    bulb.GetTransform().SetLocalPosition({0, plan.bulbHeight, 0});
    auto& light = bulb.AddComponent<Engine::Light>();
    light.type = Engine::LightType::Point;
    light.range = plan.range;
    light.intensity = plan.intensity;
    road.lamps.push_back(&status);
}

void Intersections(Engine::Scene& scene, const RoadLayout& layout, BuiltRoad& road) {
    // Resolves ids through road.segments, so Segments must have run before; an empty list gives an
    // empty group.
    const auto segments = [&road](const std::vector<int>& ids) {
        std::vector<Engine::Ref<Segment>> refs;
        refs.reserve(ids.size());
        for (int id : ids) {
            refs.emplace_back(road.segments[static_cast<size_t>(id)]);
        }
        return refs;
    };
    for (const TurnLayout& turn : layout.turns) {
        auto& intersection = Trigger(scene, *road.root, turn.name, turn.center, turn.size)
                                 .GetSceneObject()
                                 .AddComponent<Intersection>();
        intersection.intersectionType = TypeOf(turn.kind);
        // Read before the push_back below, so the id equals the intersection's index in
        // road.intersections, starting at 0.
        intersection.id = static_cast<std::int32_t>(road.intersections.size());
        intersection.prioritySegments = segments(turn.priority);
        intersection.lightsNbr1 = segments(turn.lightGroup1);
        intersection.lightsNbr2 = segments(turn.lightGroup2);
        road.intersections.push_back(&intersection);
        road.traffic->intersections.emplace_back(intersection);
        if (turn.kind == TurnKind::TrafficLight) {
            // A traffic-light turn receives the layout's whole lamp list, so each lamp is built
            // once only if the layout has a single such turn.
            for (const LampLayout& lamp : layout.lamps) {
                Lamp(scene, road, intersection, lamp);
            }
        }
    }
}

void Ends(Engine::Scene& scene, const RoadLayout& layout, BuiltRoad& road) {
    auto& area = Trigger(scene, *road.root, "Spawner", layout.spawn, layout.spawnAreaSize);
    // The object stays on the spawn point and only its box is shifted, so its position can serve
    // as the place where cars start. In the game road the box is 6 long and centred 2.5 ahead,
    // reaching from 0.5 behind the point to 5.5 in front.
    area.center = layout.spawnAreaCenter;
    road.spawn = &area.GetSceneObject();
    // A zero size means the layout has no exit, and road.exit is then left as it was.
    if (layout.exitSize != Vector3::Zero()) {
        road.exit = &Trigger(scene, *road.root, "Exit", layout.exitCenter, layout.exitSize)
                         .GetSceneObject();
    }
}

}  // namespace

// Called anew for the surface and for each slab, so it relies on Define giving the same number for
// the same name.
int RoadLayer() {
    return Engine::PhysicsLayers::Define("Road");
}

BuiltRoad BuildRoad(Engine::Scene& scene, const RoadLayout& layout) {
    BuiltRoad road;
    // The root and its TrafficSystem come first because the passes parent objects to the one and
    // register segments and intersections with the other.
    road.root = &scene.CreateObject(layout.name);
    road.traffic = &road.root->AddComponent<TrafficSystem>();
    Slabs(scene, layout, road);
    Segments(scene, layout, road);
    Checkers(scene, layout, road);
    Intersections(scene, layout, road);
    Ends(scene, layout, road);
    return road;
}

}  // namespace TrafficSimulation
