#pragma once

#include <string>
#include <vector>

#include "platform/core/vector3.hpp"

namespace TrafficSimulation {

// A road as plain numbers, in world metres with the ground at y = 0: its segments with
// their waypoints and followers, a stop across each station lane, the intersections and
// lamps, the drivable slabs, the spawn point with its area and the exit. BuildRoad turns it
// into scene objects; the game's road and the sample road are two of them.

enum class TurnKind { Stop, TrafficLight, Curve };

struct SegmentLayout {
    std::string name;
    std::vector<Engine::Vector3> waypoints;
    // Followers by id, in preference order; empty at the end of the road.
    std::vector<int> next;
    // The station whose lane this is, or -1.
    int station = -1;
    bool open = true;
};

struct StationLayout {
    int station = 0;
    int segment = 0;
    // The middle of the stop across its lane, and the lane's driving direction.
    Engine::Vector3 stop;
    Engine::Vector3 direction;
};

struct TurnLayout {
    std::string name;
    TurnKind kind = TurnKind::Stop;
    Engine::Vector3 center;
    Engine::Vector3 size;
    std::vector<int> priority;
    std::vector<int> lightGroup1;
    std::vector<int> lightGroup2;
};

// A lamp of the traffic-light crossing, with the light it casts from above its head.
struct LampLayout {
    int group = 1;
    Engine::Vector3 position;
    float bulbHeight = 3.3f;
    float range = 7.0f;
    float intensity = 1.5f;
};

// An axis-aligned slab of drivable ground; its top face is at y = 0.
struct SlabLayout {
    std::string name;
    Engine::Vector3 center;
    Engine::Vector3 size;
};

struct RoadLayout {
    std::string name = "Road";
    std::vector<SegmentLayout> segments;
    std::vector<StationLayout> stations;
    std::vector<TurnLayout> turns;
    std::vector<LampLayout> lamps;
    std::vector<SlabLayout> slabs;
    // Where cars start, and their heading in degrees about the vertical axis.
    Engine::Vector3 spawn;
    float spawnYaw = 0.0f;
    // The spawn area, a box along the world axes around a point relative to the spawn: the
    // next car starts once the one before has left it.
    Engine::Vector3 spawnAreaCenter;
    Engine::Vector3 spawnAreaSize;
    // The exit trigger; a road without one (size zero) ends where its last segment does.
    Engine::Vector3 exitCenter;
    Engine::Vector3 exitSize;
    // Where the exit's payout label floats.
    Engine::Vector3 exitLabel;
    // The ground the road covers, for a camera's bounds.
    Engine::Vector3 boundsMin;
    Engine::Vector3 boundsMax;
};

}  // namespace TrafficSimulation
