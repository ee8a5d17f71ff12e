#pragma once

#include "traffic/road_kit/road_layout.hpp"

namespace TrafficSimulation {

// The road of the game: the start at the spawn placement, a quarter turn into the first
// office's column, three offices (each a fork into three parallel station lanes and a
// merge) linked by U-turns, a traffic-light crossing with a side street, and the exit.

inline constexpr int kOffices = 3;
inline constexpr int kStationsPerOffice = 3;
inline constexpr int kStations = kOffices * kStationsPerOffice;
inline constexpr float kLaneSpacing = 7.0f;

// The same on every call.
const RoadLayout& GameRoadLayout();

}  // namespace TrafficSimulation
