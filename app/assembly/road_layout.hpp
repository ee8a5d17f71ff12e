#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/vector3.hpp"

namespace Tycoon::Scene {

// The road of the game as plain numbers, in world metres on the ground plane (y = 0): the
// start at the spawn placement, a quarter turn into the first office's column, three
// offices (each a fork into three parallel station lanes and a merge) linked by U-turns,
// a traffic-light crossing with a side street, and the exit. The road builder turns it
// into segments, triggers and slabs; the looks draw it.

inline constexpr int kOffices = 3;
inline constexpr int kStationsPerOffice = 3;
inline constexpr int kStations = kOffices * kStationsPerOffice;
inline constexpr float kLaneSpacing = 7.0f;

enum class TurnKind { Stop, TrafficLight, Curve };

struct SegmentLayout {
    std::string name;
    std::vector<Engine::Vector3> waypoints;
    // Followers by id, in preference order; empty at the end of the road.
    std::vector<int> next;
    // The station (0..8) whose lane this is, or -1.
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

struct LampLayout {
    int group = 1;
    Engine::Vector3 position;
};

// An axis-aligned slab of drivable ground; its top face is at y = 0.
struct SlabLayout {
    std::string name;
    Engine::Vector3 center;
    Engine::Vector3 size;
};

struct RoadLayout {
    std::vector<SegmentLayout> segments;
    std::array<StationLayout, kStations> stations{};
    std::vector<TurnLayout> turns;
    std::vector<LampLayout> lamps;
    std::vector<SlabLayout> slabs;
    Engine::Vector3 spawn;
    // Heading of a spawned car in degrees about the vertical axis.
    float spawnYaw = 90.0f;
    Engine::Vector3 exitCenter;
    Engine::Vector3 exitSize;
    // Where the exit's payout label floats.
    Engine::Vector3 exitLabel;
    // The ground the road covers, for the camera's bounds.
    Engine::Vector3 boundsMin;
    Engine::Vector3 boundsMax;
};

// The road of the game; the same on every call.
const RoadLayout& GameRoadLayout();

}  // namespace Tycoon::Scene
