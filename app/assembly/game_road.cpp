/*
 * Turns a road layout into scene objects under one root and gathers pointers to them in a
 * GameRoad. The pointers are shared state: each builder step reads what earlier steps stored and
 * appends its own. The root and the traffic system come first because the other steps hang objects
 * or register parts on them. Segments must precede intersections, which look segments up by their
 * index in the layout. The stop checkers, intersections, spawner and exit all get their volumes
 * from one trigger helper.
 */
#include "app/assembly/game_road.hpp"

#include <string>

#include "app/assembly/look_kit.hpp"
#include "app/assembly/signal_bulb.hpp"
#include "game/economy/create_car.hpp"
#include "game/economy/exit_car.hpp"
#include "platform/nav/nav_mesh_surface.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/render/light.hpp"
#include "traffic/road_kit/car_template.hpp"
#include "traffic/road_kit/test_road.hpp"
#include "traffic/waypoint.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using TrafficSimulation::IntersectionType;

// How far the spawn area reaches ahead of the spawn point: the next car starts only once
// the one before has driven well clear of it.
constexpr float kSpawnReach = 2.5f;
// The size before the spawn yaw is applied, with z along the driving direction. Centred 2.5 ahead,
// the 6-long box runs from 0.5 behind the spawn point to 5.5 ahead of it.
constexpr Vector3 kSpawnArea{11.0f, 2.0f, 6.0f};
// A stop checker's trigger across its lane: wider than a car, short along the lane.
constexpr Vector3 kStopArea{3.5f, 2.0f, 1.5f};

// `at` is a world position, set after parenting, so the parent's own place does not shift the
// trigger. The object is not rotated, so `size` is measured along the axes of its parent.
SceneObject& Trigger(Engine::Scene& scene, SceneObject& parent, std::string name, Vector3 at,
                     Vector3 size) {
    SceneObject& object = scene.CreateObject(std::move(name), &parent);
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return object;
}

void Slabs(Engine::Scene& scene, const RoadLayout& layout, GameRoad& road) {
    SceneObject& surface = scene.CreateObject("Road surface", road.root);
    // The surface accepts only the road layer, so each slab below must be put on that layer to
    // count as walkable. The car templates are built with the same mask.
    surface.AddComponent<Engine::NavMeshSurface>().walkableLayers =
        Engine::PhysicsLayers::MaskOf(TrafficSimulation::RoadLayer());
    for (const SlabLayout& slab : layout.slabs) {
        SceneObject& object = scene.CreateObject(slab.name, &surface);
        object.SetLayer(TrafficSimulation::RoadLayer());
        object.GetTransform().SetPosition(slab.center);
        object.AddComponent<Engine::BoxCollider>().size = slab.size;
    }
}

// A segment's id is its index in the layout, and the same index finds it in `road.segments`.
// Intersections and station slots rely on that, so nothing may be skipped or reordered here.
void Segments(Engine::Scene& scene, const RoadLayout& layout, GameRoad& road) {
    for (size_t id = 0; id < layout.segments.size(); ++id) {
        const SegmentLayout& plan = layout.segments[id];
        SceneObject& object = scene.CreateObject(plan.name, road.root);
        auto& segment = object.AddComponent<TrafficSimulation::Segment>();
        segment.id = static_cast<std::int32_t>(id);
        segment.Open = plan.open;
        for (size_t i = 0; i < plan.waypoints.size(); ++i) {
            SceneObject& marker = scene.CreateObject("Waypoint", &object);
            marker.GetTransform().SetPosition(plan.waypoints[i]);
            auto& waypoint = marker.AddComponent<TrafficSimulation::Waypoint>();
            waypoint.Refresh(static_cast<std::int32_t>(i), &segment);
            segment.waypoints.emplace_back(waypoint);
        }
        road.segments.push_back(&segment);
        road.traffic->segments.emplace_back(segment);
    }
    // Links need a second pass because a segment may lead to one with a higher index. If segment 0
    // lists 3 as next, `road.segments[3]` exists only once the first loop has ended.
    for (size_t id = 0; id < layout.segments.size(); ++id) {
        for (int next : layout.segments[id].next) {
            road.segments[id]->nextSegments.emplace_back(road.segments[static_cast<size_t>(next)]);
        }
    }
}

void Checkers(Engine::Scene& scene, const RoadLayout& layout, GameRoad& road) {
    for (const StationLayout& station : layout.stations) {
        // The trigger is 2 high and its centre is raised by 1, so it stands on the stop point and
        // reaches 2 above it.
        SceneObject& object =
            Trigger(scene, *road.root, "Stop checker " + std::to_string(station.station + 1),
                    station.stop + Vector3(0, 1, 0), kStopArea);
        auto& checker = object.AddComponent<TrafficSimulation::StopChecker>();
        // Stations count from 0 in the layout and in the array, and the number is cast straight to
        // EStepMode, so the enum's order must follow it. Only the object's name counts from 1.
        checker._EStep = static_cast<EStepMode>(station.station);
        road.checkers[static_cast<size_t>(station.station)] = &checker;
    }
}

// Curve leaves the switch and shares the final return, which also serves a value outside the enum.
IntersectionType TypeOf(TurnKind kind) {
    switch (kind) {
        case TurnKind::Stop:
            return IntersectionType::STOP;
        case TurnKind::TrafficLight:
            return IntersectionType::TRAFFIC_LIGHT;
        case TurnKind::Curve:
            break;
    }
    return IntersectionType::Curve;
}

void Lamp(Engine::Scene& scene, GameRoad& road, TrafficSimulation::Intersection& crossing,
          const LampLayout& plan) {
    SceneObject& lamp = scene.CreateObject("Lamp " + std::to_string(plan.group), road.root);
    lamp.GetTransform().SetPosition(plan.position);
    auto& status = lamp.AddComponent<TrafficSimulation::RedLightStatus>();
    status.lightGroupId = plan.group;
    status.intersection = &crossing;
    SceneObject& bulb = scene.CreateObject("Bulb", &lamp);
    bulb.GetTransform().SetLocalPosition({0, 3.3f, 0});
    auto& light = bulb.AddComponent<Engine::Light>();
    light.type = Engine::LightType::Point;
    light.range = 7.0f;
    light.intensity = 1.5f;
    // The globe on top of the lamp's head, lit in the lamp's colour.
    auto material = Engine::Material::Create("Standard", Engine::Color::White());
    SceneObject& globe = Look::Shape(scene, bulb, "Signal", Look::UnitSphere(), material,
                                     {0, 0.55f, 0}, {0.7f, 0.7f, 0.7f});
    // The globe and its SignalBulb are given the same material, and each lamp creates its own, so
    // recolouring one lamp leaves the others alone.
    auto& signal = globe.AddComponent<SignalBulb>();
    signal.light = &light;
    signal.material = std::move(material);
    road.lamps.push_back(&status);
}

void Intersections(Engine::Scene& scene, const RoadLayout& layout, GameRoad& road) {
    const auto segments = [&road](const std::vector<int>& ids) {
        std::vector<Engine::Ref<TrafficSimulation::Segment>> refs;
        for (int id : ids) {
            refs.emplace_back(road.segments[static_cast<size_t>(id)]);
        }
        return refs;
    };
    for (const TurnLayout& turn : layout.turns) {
        auto& intersection = Trigger(scene, *road.root, turn.name, turn.center, turn.size)
                                 .AddComponent<TrafficSimulation::Intersection>();
        intersection.intersectionType = TypeOf(turn.kind);
        // Taken before the push, so the id equals the intersection's index: 0 for the first turn,
        // 1 for the second.
        intersection.id = static_cast<std::int32_t>(road.intersections.size());
        intersection.prioritySegments = segments(turn.priority);
        intersection.lightsNbr1 = segments(turn.lightGroup1);
        intersection.lightsNbr2 = segments(turn.lightGroup2);
        road.intersections.push_back(&intersection);
        road.traffic->intersections.emplace_back(intersection);
        // The whole lamp list is tied to this crossing, so lamps are built once only while the
        // layout has a single traffic-light turn.
        if (turn.kind == TurnKind::TrafficLight) {
            for (const LampLayout& lamp : layout.lamps) {
                Lamp(scene, road, intersection, lamp);
            }
        }
    }
}

void Ends(Engine::Scene& scene, const RoadLayout& layout, GameRoad& road) {
    const Vector3 ahead =
        Engine::Quaternion::Euler(0, layout.spawnYaw, 0) * Vector3::Forward() * kSpawnReach;
    // Turning the size can swap or negate its sides, and a box needs positive ones. A yaw of 90
    // makes 11 x 2 x 6 into 6 x 2 x 11 once the signs are dropped. This fits quarter turns, since
    // the trigger itself stays unrotated.
    const Vector3 area = Engine::Quaternion::Euler(0, layout.spawnYaw, 0) * kSpawnArea;
    SceneObject& spawn =
        Trigger(scene, *road.root, "Spawner", layout.spawn + ahead + Vector3(0, 1, 0),
                {std::abs(area.x), std::abs(area.y), std::abs(area.z)});
    road.spawner = &spawn.AddComponent<CreateCar>();
    road.exit = &Trigger(scene, *road.root, "Exit", layout.exitCenter, layout.exitSize)
                     .AddComponent<ExitCar>();
    // The templates need the traffic system, which the caller has already stored in `road`.
    for (int i = 0; i < kCarTemplates; ++i) {
        SceneObject& car = TrafficSimulation::BuildCarTemplate(
            scene, *road.traffic, Engine::PhysicsLayers::MaskOf(TrafficSimulation::RoadLayer()));
        car.SetName("Car " + std::to_string(i + 1));
        car.GetTransform().SetParent(&road.root->GetTransform());
        road.carTemplates.push_back(&car);
    }
}

}  // namespace

// The result holds plain pointers to objects created in the scene, so returning or copying it
// moves no object, and it is of use only while those objects exist.
GameRoad BuildGameRoad(Engine::Scene& scene, const RoadLayout& layout) {
    GameRoad road;
    road.root = &scene.CreateObject("Road");
    road.traffic = &road.root->AddComponent<TrafficSimulation::TrafficSystem>();
    Slabs(scene, layout, road);
    Segments(scene, layout, road);
    Checkers(scene, layout, road);
    Intersections(scene, layout, road);
    Ends(scene, layout, road);
    return road;
}

}  // namespace Tycoon::Scene
