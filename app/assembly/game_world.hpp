#pragma once

#include <array>

#include "app/assembly/drone_looks.hpp"
#include "app/assembly/game_road.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/station_looks.hpp"

namespace Engine {
class Camera;
}

namespace Tycoon {
class UiManager;
class BonusManager;
class OfficeUi;
class DroneSystem;
class StepTitleSlot;
class ScrollAndPinch;
}  // namespace Tycoon

namespace Tycoon::Scene {

// The whole game in one scene: the save owner and the managers, the road with its nine
// stations in three offices, the world's looks, the drones and parcels, every screen, and
// the touch control on `camera`, all wired as the economy expects.
struct GameWorld {
    GameRoad road;
    std::array<StationLooks, kStations> stations{};
    std::array<StepTitleSlot*, kStations> slots{};
    DroneLooks drones;
    GameScreens screens;
    UiManager* hub = nullptr;
    BonusManager* bonus = nullptr;
    OfficeUi* offices = nullptr;
    DroneSystem* droneSystem = nullptr;
    ScrollAndPinch* touch = nullptr;
};

GameWorld BuildGame(Engine::Scene& scene, Engine::Camera& camera);

}  // namespace Tycoon::Scene
