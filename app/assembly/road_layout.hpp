#pragma once

#include "traffic/road_kit/game_road_layout.hpp"

// The game's road layout under the names the scene assembly uses.
namespace Tycoon::Scene {

using TrafficSimulation::GameRoadLayout;
using TrafficSimulation::kLaneSpacing;
using TrafficSimulation::kOffices;
using TrafficSimulation::kStations;
using TrafficSimulation::kStationsPerOffice;
using TrafficSimulation::LampLayout;
using TrafficSimulation::RoadLayout;
using TrafficSimulation::SegmentLayout;
using TrafficSimulation::SlabLayout;
using TrafficSimulation::StationLayout;
using TrafficSimulation::TurnKind;
using TrafficSimulation::TurnLayout;

}  // namespace Tycoon::Scene
