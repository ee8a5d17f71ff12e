#include "traffic/road_kit/test_road.hpp"

#include <string>
#include <vector>

#include "platform/nav/nav_mesh_surface.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/render/light.hpp"
#include "traffic/segment.hpp"
#include "traffic/waypoint.hpp"

namespace TrafficSimulation {

using Engine::SceneObject;
using Engine::Vector3;

namespace {

// The layout, in metres from the road's origin: the road runs north (+z) from the start,
// fans out into three station lanes 7 m apart, merges back, crosses a street at the
// traffic light, turns right and ends in the exit.
struct Flat {
    float x;
    float z;
};
using Path = std::vector<Flat>;

struct Slab {
    const char* name;
    Vector3 center;
    Vector3 size;
};
const Slab kSlabs[] = {
    {"Start", {0, -0.5f, 16}, {8, 1, 44}},       {"Stations", {0, -0.5f, 85}, {24, 1, 94}},
    {"Main road", {0, -0.5f, 185}, {8, 1, 106}}, {"Cross street", {0, -0.5f, 208}, {60, 1, 8}},
    {"Curve", {6, -0.5f, 246}, {20, 1, 16}},     {"Exit", {37, -0.5f, 250}, {42, 1, 8}},
};

const char* const kSegmentNames[kTestRoadSegmentCount] = {
    "Start",      "Station left", "Station main", "Station right",
    "Light road", "Curve",        "Exit",         "Cross street"};

// The side lanes peel off gently (so a car behind keeps seeing the one ahead) and run
// 7 m out past their stations, which stand before the main one. They come back in at an
// angle gentle enough to keep the car at speed, and reach the main lane well ahead of a
// car just leaving the main station.
Path SideLane(float side) {
    return {{1 * side, 42},     {2.8f * side, 52},  {4.6f * side, 62}, {6.4f * side, 72},
            {7 * side, 80},     {7 * side, 86},     {5.6f * side, 94}, {4.2f * side, 102},
            {2.8f * side, 110}, {1.4f * side, 118}, {0, 126}};
}

Path SegmentPath(int id) {
    switch (id) {
        case kStartSegment:
            return {{0, 10}, {0, 22}, {0, 32}};
        case kStationLeft:
            return SideLane(-1);
        case kStationMain:
            return {{0, 42}, {0, 52},  {0, 62},  {0, 72}, {0, 82},
                    {0, 92}, {0, 102}, {0, 112}, {0, 120}};
        case kStationRight:
            return SideLane(1);
        case kLightRoad:
            return {{0, 140}, {0, 154}, {0, 168}, {0, 182}, {0, 196}, {0, 210}, {0, 224}, {0, 234}};
        case kCurveSegment:
            // A quarter circle of radius 10 around (10, 240).
            return {{0, 240}, {1.34f, 245}, {5, 248.66f}, {10, 250}};
        case kExitSegment:
            return {{22, 250}, {36, 250}, {50, 250}};
        default:
            return {{-28, 208}, {28, 208}};
    }
}

// Where each station's checker sits across its lane.
constexpr float kStationZ[3] = {78, 86, 78};
constexpr float kLaneX[3] = {-7, 0, 7};

Vector3 At(const TestRoadOptions& options, Vector3 local) {
    return options.origin + local;
}

SceneObject& Trigger(Engine::Scene& scene, SceneObject& parent, const char* name, Vector3 at,
                     Vector3 size) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetPosition(at);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return object;
}

// The scene's walkable surface: the first one there is, or a new one for the road layer.
SceneObject& Surface(Engine::Scene& scene) {
    if (auto* surface = scene.FindComponent<Engine::NavMeshSurface>(true)) {
        return surface->GetSceneObject();
    }
    SceneObject& object = scene.CreateObject("Road surface");
    object.AddComponent<Engine::NavMeshSurface>().walkableLayers =
        Engine::PhysicsLayers::MaskOf(RoadLayer());
    return object;
}

void BuildSlabs(Engine::Scene& scene, const TestRoadOptions& options, TestRoad& road) {
    SceneObject& surface = Surface(scene);
    SceneObject& group = scene.CreateObject("Test road slabs", &surface);
    for (const Slab& slab : kSlabs) {
        SceneObject& object = scene.CreateObject(slab.name, &group);
        object.SetLayer(RoadLayer());
        object.GetTransform().SetPosition(At(options, slab.center));
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.size = slab.size;
        road.slabs.push_back(&box);
    }
}

void BuildSegments(Engine::Scene& scene, const TestRoadOptions& options, TestRoad& road) {
    for (int id = 0; id < kTestRoadSegmentCount; ++id) {
        SceneObject& object = scene.CreateObject(kSegmentNames[id], road.root);
        auto& segment = object.AddComponent<Segment>();
        segment.id = id;
        int index = 0;
        for (const Flat& point : SegmentPath(id)) {
            SceneObject& marker = scene.CreateObject("Waypoint", &object);
            marker.GetTransform().SetPosition(At(options, {point.x, 0, point.z}));
            auto& waypoint = marker.AddComponent<Waypoint>();
            waypoint.Refresh(index++, &segment);
            segment.waypoints.emplace_back(waypoint);
        }
        road.segments[id] = &segment;
        road.traffic->segments.emplace_back(segment);
    }
    auto link = [&road](int from, std::initializer_list<int> to) {
        for (int id : to) {
            road.segments[from]->nextSegments.emplace_back(road.segments[id]);
        }
    };
    link(kStartSegment, {kStationLeft, kStationMain, kStationRight});
    link(kStationLeft, {kLightRoad});
    link(kStationMain, {kLightRoad});
    link(kStationRight, {kLightRoad});
    link(kLightRoad, {kCurveSegment});
    link(kCurveSegment, {kExitSegment});
    link(kExitSegment, {kStartSegment});
    road.segments[kCrossStreet]->Open = false;
}

void BuildStations(Engine::Scene& scene, const TestRoadOptions& options, TestRoad& road) {
    for (int lane = 0; lane < 3; ++lane) {
        SceneObject& object =
            Trigger(scene, *road.root, "Stop checker",
                    At(options, {kLaneX[lane], 1, kStationZ[lane]}), {3.5f, 2, 1.5f});
        auto& checker = object.AddComponent<StopChecker>();
        checker._EStep = static_cast<Tycoon::EStepMode>(lane);
        checker.StopTime = options.stationStopTime;
        auto& station = object.AddComponent<TestStation>();
        station.checker = &checker;
        road.checkers[lane] = &checker;
        road.stations[lane] = &station;
    }
}

Intersection& AddIntersection(Engine::Scene& scene, TestRoad& road, const char* name,
                              IntersectionType type, Vector3 at, Vector3 size) {
    auto& intersection = Trigger(scene, *road.root, name, at, size).AddComponent<Intersection>();
    intersection.intersectionType = type;
    intersection.id = static_cast<std::int32_t>(road.traffic->intersections.size());
    road.traffic->intersections.emplace_back(intersection);
    return intersection;
}

void BuildLamp(Engine::Scene& scene, TestRoad& road, int group, Vector3 at) {
    SceneObject& lamp = scene.CreateObject("Lamp " + std::to_string(group), road.root);
    lamp.GetTransform().SetPosition(at);
    auto& status = lamp.AddComponent<RedLightStatus>();
    status.lightGroupId = group;
    status.intersection = road.light;
    SceneObject& bulb = scene.CreateObject("Bulb", &lamp);
    bulb.GetTransform().SetLocalPosition({0, 3, 0});
    auto& light = bulb.AddComponent<Engine::Light>();
    light.type = Engine::LightType::Point;
    light.range = 6.0f;
    road.lamps[group - 1] = &status;
}

void BuildIntersections(Engine::Scene& scene, const TestRoadOptions& options, TestRoad& road) {
    // Where the lanes fan out they overlap, so cars bound for different lanes take the
    // fork one at a time, like a bend.
    road.fork = &AddIntersection(scene, road, "Fork", IntersectionType::Curve,
                                 At(options, {0, 1, 45}), {9, 2, 30});

    // The merge: from the main station's exit to past the point where the side lanes join,
    // so a side car waits while a main-road car is anywhere on that stretch.
    road.merge = &AddIntersection(scene, road, "Merge", IntersectionType::STOP,
                                  At(options, {0, 1, 106.5f}), {5, 2, 39});
    road.merge->prioritySegments.emplace_back(road.segments[kStationMain]);

    road.light = &AddIntersection(scene, road, "Crossing", IntersectionType::TRAFFIC_LIGHT,
                                  At(options, {0, 1, 201}), {6, 2, 6});
    road.light->lightsNbr1.emplace_back(road.segments[kLightRoad]);
    road.light->lightsNbr2.emplace_back(road.segments[kCrossStreet]);
    BuildLamp(scene, road, 1, At(options, {5, 0, 202}));
    BuildLamp(scene, road, 2, At(options, {-5, 0, 214}));

    road.curve = &AddIntersection(scene, road, "Curve", IntersectionType::Curve,
                                  At(options, {5, 1, 245}), {14, 2, 10});
}

void BuildSpawner(Engine::Scene& scene, const TestRoadOptions& options, TestRoad& road) {
    road.carTemplate = &BuildCarTemplate(scene, *road.traffic,
                                         Engine::PhysicsLayers::MaskOf(RoadLayer()), options.car);
    road.carTemplate->GetTransform().SetParent(&road.root->GetTransform());
    // Cars start here; the spawn area reaches 8 m ahead, so a new car starts well behind
    // the one before it.
    SceneObject& start = scene.CreateObject("Spawner", road.root);
    start.GetTransform().SetPosition(At(options, {0, 0.3f, 0}));
    auto& area = start.AddComponent<Engine::BoxCollider>();
    area.isTrigger = true;
    area.center = {0, 0.7f, 2.5f};
    area.size = {6, 2, 11};
    auto& spawner = start.AddComponent<CarSpawner>();
    spawner.carTemplate = road.carTemplate;
    spawner.maxCars = options.maxCars;
    road.spawner = &spawner;
}

}  // namespace

int RoadLayer() {
    return Engine::PhysicsLayers::Define("Road");
}

TestRoad BuildTestRoad(Engine::Scene& scene, const TestRoadOptions& options) {
    TestRoad road;
    road.root = &scene.CreateObject("Test road");
    road.traffic = &road.root->AddComponent<TrafficSystem>();
    BuildSlabs(scene, options, road);
    BuildSegments(scene, options, road);
    BuildStations(scene, options, road);
    BuildIntersections(scene, options, road);
    BuildSpawner(scene, options, road);
    return road;
}

}  // namespace TrafficSimulation
