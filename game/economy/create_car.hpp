#pragma once

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

namespace Tycoon {

// The car spawner at the start of the road: the hub's start button spawns the first car,
// and every car that drives out of the spawner's trigger spawns the next one.
class CreateCar : public Engine::Component {
public:
    // Takes a random car template of EffectManager.Cars out of the object pool at the game
    // road's spawn placement. Does nothing without templates.
    void Create();

protected:
    void OnTriggerLeave(Engine::Collider& other) override;
};

}  // namespace Tycoon
