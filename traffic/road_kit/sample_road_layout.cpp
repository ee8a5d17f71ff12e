#include "traffic/road_kit/sample_road_layout.hpp"

#include <vector>

namespace TrafficSimulation {
namespace {

using Engine::Vector3;

// In metres from the road's origin: the road runs north (+z) from the start, fans out into
// three station lanes 7 m apart, merges back, crosses a street at the traffic light, turns
// right and ends in the exit.
struct Flat {
    float x;
    float z;
};
using Path = std::vector<Flat>;

const SlabLayout kSlabs[] = {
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

std::vector<int> Followers(int id) {
    switch (id) {
        case kStartSegment:
            return {kStationLeft, kStationMain, kStationRight};
        case kStationLeft:
        case kStationMain:
        case kStationRight:
            return {kLightRoad};
        case kLightRoad:
            return {kCurveSegment};
        case kCurveSegment:
            return {kExitSegment};
        case kExitSegment:
            return {kStartSegment};
        default:
            return {};
    }
}

// Where each station's checker sits across its lane.
constexpr int kLaneSegment[3] = {kStationLeft, kStationMain, kStationRight};
constexpr float kStationZ[3] = {78, 86, 78};
constexpr float kLaneX[3] = {-7, 0, 7};

}  // namespace

RoadLayout SampleRoadLayout(Engine::Vector3 origin) {
    RoadLayout road;
    road.name = "Test road";
    for (int id = 0; id < kTestRoadSegmentCount; ++id) {
        SegmentLayout segment{kSegmentNames[id], {}, Followers(id)};
        for (const Flat& point : SegmentPath(id)) {
            segment.waypoints.push_back(origin + Vector3(point.x, 0, point.z));
        }
        segment.open = id != kCrossStreet;
        road.segments.push_back(std::move(segment));
    }
    for (int lane = 0; lane < 3; ++lane) {
        road.segments[static_cast<size_t>(kLaneSegment[lane])].station = lane;
        road.stations.push_back({lane,
                                 kLaneSegment[lane],
                                 origin + Vector3(kLaneX[lane], 0, kStationZ[lane]),
                                 {0, 0, 1}});
    }
    // Where the lanes fan out they overlap, so cars bound for different lanes take the
    // fork one at a time, like a bend. The merge reaches from the main station's exit to past
    // the point where the side lanes join, so a side car waits while a main-road car is
    // anywhere on that stretch.
    road.turns = {
        {"Fork", TurnKind::Curve, origin + Vector3(0, 1, 45), {9, 2, 30}, {}, {}, {}},
        {"Merge",
         TurnKind::Stop,
         origin + Vector3(0, 1, 106.5f),
         {5, 2, 39},
         {kStationMain},
         {},
         {}},
        {"Crossing",
         TurnKind::TrafficLight,
         origin + Vector3(0, 1, 201),
         {6, 2, 6},
         {},
         {kLightRoad},
         {kCrossStreet}},
        {"Curve", TurnKind::Curve, origin + Vector3(5, 1, 245), {14, 2, 10}, {}, {}, {}},
    };
    road.lamps = {{1, origin + Vector3(5, 0, 202), 3.0f, 6.0f, 1.0f},
                  {2, origin + Vector3(-5, 0, 214), 3.0f, 6.0f, 1.0f}};
    for (const SlabLayout& slab : kSlabs) {
        road.slabs.push_back({slab.name, origin + slab.center, slab.size});
    }
    // Cars start here; the spawn area reaches 8 m ahead, so a new car starts well behind
    // the one before it.
    road.spawn = origin + Vector3(0, 0.3f, 0);
    road.spawnAreaCenter = {0, 0.7f, 2.5f};
    road.spawnAreaSize = {6, 2, 11};
    road.boundsMin = origin + Vector3(-30, 0, -6);
    road.boundsMax = origin + Vector3(58, 0, 254);
    return road;
}

}  // namespace TrafficSimulation
