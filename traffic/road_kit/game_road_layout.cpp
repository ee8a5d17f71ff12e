#include "traffic/road_kit/game_road_layout.hpp"

#include <cmath>
#include <string>

#include "platform/core/mathf.hpp"
#include "platform/core/quaternion.hpp"

namespace TrafficSimulation {
namespace {

using Engine::Vector3;

// The offices stand in three columns; the first and the last run toward -z, the middle
// one toward +z. Distances along a column (s) are measured from its start.
constexpr float kColumnX[kOffices] = {-30.0f, 6.0f, 42.0f};
constexpr float kColumnStart[kOffices] = {107.2f, 19.2f, 107.2f};
constexpr float kColumnDirection[kOffices] = {-1.0f, 1.0f, -1.0f};
// Lane offsets across the column of each office's first, second and third station: the
// first station is on the straight middle lane, which has priority at the merge.
constexpr float kLaneOffset[kStationsPerOffice] = {0.0f, -kLaneSpacing, kLaneSpacing};
constexpr float kTurnRadius = 18.0f;
// How far the spawn area reaches ahead of the spawn point, and its size across and along
// the heading: the next car starts only once the one before has driven well clear of it.
constexpr float kSpawnReach = 2.5f;
constexpr Vector3 kSpawnArea{11.0f, 2.0f, 6.0f};

// Where the lanes fork (the last waypoint before them), the station stops, the merge.
constexpr float kForkS = 16.0f;
constexpr float kStopS = 41.0f;
constexpr float kMergeS = 88.0f;
// Lane waypoints as distance along the column and share of the lane's offset: the side
// lanes run out to their stations and come back in toward the middle lane.
constexpr float kLaneS[] = {28, 40, 50, 60, 68, 78};
constexpr float kLaneShare[] = {1, 1, 1, 4.0f / 7, 1.5f / 7, 0};

Vector3 OnColumn(int office, float s, float lateral = 0.0f) {
    return {kColumnX[office] + lateral, 0.0f, kColumnStart[office] + kColumnDirection[office] * s};
}

// Points on a circle (angles in degrees, x = cos, z = sin), after the first angle.
std::vector<Vector3> Arc(Vector3 center, float radius, float from, float to, int steps) {
    std::vector<Vector3> points;
    for (int i = 1; i <= steps; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) *
                        Engine::Mathf::Deg2Rad;
        points.push_back({center.x + radius * std::cos(a), 0.0f, center.z + radius * std::sin(a)});
    }
    return points;
}

SegmentLayout Lane(int office, int lane) {
    SegmentLayout segment;
    const int station = office * kStationsPerOffice + lane;
    segment.name = "Station " + std::to_string(station + 1);
    segment.station = station;
    for (size_t i = 0; i < std::size(kLaneS); ++i) {
        segment.waypoints.push_back(OnColumn(office, kLaneS[i], kLaneOffset[lane] * kLaneShare[i]));
    }
    return segment;
}

// From an office's merge around a U-turn to the next office's fork.
SegmentLayout UTurn(int from, float arcFrom, float arcTo) {
    SegmentLayout segment;
    segment.name = "Turn " + std::to_string(from + 1);
    const Vector3 start = OnColumn(from, kMergeS);
    segment.waypoints.push_back(start);
    const Vector3 center{(kColumnX[from] + kColumnX[from + 1]) * 0.5f, 0.0f, start.z};
    for (const Vector3& p : Arc(center, kTurnRadius, arcFrom, arcTo, 6)) {
        segment.waypoints.push_back(p);
    }
    segment.waypoints.push_back(OnColumn(from + 1, kForkS));
    return segment;
}

SlabLayout Slab(std::string name, float xMin, float zMin, float xMax, float zMax) {
    return {std::move(name),
            {(xMin + xMax) * 0.5f, -0.5f, (zMin + zMax) * 0.5f},
            {xMax - xMin, 1.0f, zMax - zMin}};
}

RoadLayout Build() {
    RoadLayout road;
    road.spawn = {-50.4f, 0.0f, 119.2f};
    road.spawnYaw = 90.0f;
    const Engine::Quaternion heading = Engine::Quaternion::Euler(0, road.spawnYaw, 0);
    road.spawnAreaCenter = heading * Vector3::Forward() * kSpawnReach + Vector3(0, 1, 0);
    const Vector3 area = heading * kSpawnArea;
    road.spawnAreaSize = {std::abs(area.x), std::abs(area.y), std::abs(area.z)};
    road.stations.resize(kStations);

    // 0: from the spawn a quarter turn of radius 12 into the first office's column.
    SegmentLayout start{"Start", {{-42.0f, 0, 119.2f}}, {1, 2, 3}};
    for (const Vector3& p : Arc({-42.0f, 0, 107.2f}, 12.0f, 90.0f, 0.0f, 3)) {
        start.waypoints.push_back(p);
    }
    start.waypoints.push_back(OnColumn(0, 4.0f));
    start.waypoints.push_back(OnColumn(0, kForkS));
    road.segments.push_back(start);

    // 1-3, 5-7, 9-11: the station lanes; 4 and 8: the U-turns between the offices.
    for (int office = 0; office < kOffices; ++office) {
        const int first = static_cast<int>(road.segments.size());
        const int after = first + kStationsPerOffice;
        for (int lane = 0; lane < kStationsPerOffice; ++lane) {
            SegmentLayout segment = Lane(office, lane);
            segment.next = {after};
            road.stations[static_cast<size_t>(segment.station)] = {
                segment.station,
                first + lane,
                OnColumn(office, kStopS, kLaneOffset[lane]),
                {0.0f, 0.0f, kColumnDirection[office]}};
            road.segments.push_back(std::move(segment));
        }
        road.turns.push_back({"Merge " + std::to_string(office + 1),
                              TurnKind::Stop,
                              OnColumn(office, 60.5f) + Vector3(0, 1, 0),
                              {5.0f, 2.0f, 36.0f},
                              {first},
                              {},
                              {}});
        if (office + 1 < kOffices) {
            // The first U-turn bends through -z (the bottom), the second through +z.
            SegmentLayout turn = office == 0 ? UTurn(0, 180.0f, 360.0f) : UTurn(1, 180.0f, 0.0f);
            turn.next = {after + 1, after + 2, after + 3};
            const Vector3 apex = turn.waypoints[3];
            road.turns.push_back({"U-turn " + std::to_string(office + 1),
                                  TurnKind::Curve,
                                  apex + Vector3(0, 1, 0),
                                  {22.0f, 2.0f, 10.0f},
                                  {},
                                  {},
                                  {}});
            road.segments.push_back(std::move(turn));
        }
    }

    // 12: past the last merge, over the crossing, through the exit; 13: the side street.
    const int exitRoad = static_cast<int>(road.segments.size());
    road.segments.push_back(
        {"Exit road",
         {OnColumn(2, kMergeS), OnColumn(2, 100), OnColumn(2, 112), OnColumn(2, 124)},
         {}});
    const Vector3 crossing = OnColumn(2, 98.0f);
    road.segments.push_back(
        {"Side street",
         {{crossing.x + 16, 0, crossing.z}, crossing, {crossing.x - 16, 0, crossing.z}},
         {},
         -1,
         false});
    road.turns.push_back(
        {"Start turn", TurnKind::Curve, {-35.5f, 1.0f, 114.0f}, {17.0f, 2.0f, 18.0f}, {}, {}, {}});
    road.turns.push_back({"Crossing",
                          TurnKind::TrafficLight,
                          crossing + Vector3(0, 1, 0),
                          {6.0f, 2.0f, 6.0f},
                          {},
                          {exitRoad},
                          {exitRoad + 1}});
    road.lamps.push_back({1, crossing + Vector3(4.5f, 0, 4.5f)});
    road.lamps.push_back({2, crossing + Vector3(-4.5f, 0, -4.5f)});
    road.exitCenter = OnColumn(2, 110.0f) + Vector3(0, 1, 0);
    road.exitSize = {8.0f, 2.0f, 4.0f};
    road.exitLabel = OnColumn(2, 110.0f, 8.0f) + Vector3(0, 3, 0);

    road.slabs = {
        Slab("Start", -56, 100, -24, 125),
        Slab("Office 1", kColumnX[0] - 12, 15, kColumnX[0] + 12, 111),
        Slab("Office 2", kColumnX[1] - 12, 15, kColumnX[1] + 12, 111),
        Slab("Office 3", kColumnX[2] - 12, -20, kColumnX[2] + 12, 111),
        Slab("U-turn 1", kColumnX[0] - 4, -3, kColumnX[1] + 4, 21),
        Slab("U-turn 2", kColumnX[1] - 4, 105, kColumnX[2] + 4, 129),
        Slab("Side street", crossing.x - 22, crossing.z - 4, crossing.x + 22, crossing.z + 4),
    };
    road.boundsMin = {-56.0f, 0.0f, -20.0f};
    road.boundsMax = {64.0f, 0.0f, 129.0f};
    return road;
}

}  // namespace

const RoadLayout& GameRoadLayout() {
    static const RoadLayout road = Build();
    return road;
}

}  // namespace TrafficSimulation
