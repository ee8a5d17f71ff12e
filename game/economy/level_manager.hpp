#pragma once

#include "game/singleton_class.hpp"
#include "traffic/traffic_system.hpp"

namespace Tycoon {

// Holds the road's traffic system for the run; it has no behaviour of its own.
class LevelManager : public Utilities::SingletonClass<LevelManager> {
public:
    // Scene wiring
    Engine::Ref<TrafficSimulation::TrafficSystem> _TrafficSystem;

    // Does nothing: the road is laid out in the scene.
    void InitRoad() {}
};

}  // namespace Tycoon
