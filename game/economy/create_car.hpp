#pragma once

#include "platform/core/component.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/vector3.hpp"

namespace Tycoon {

// The car spawner at the start of the road: the hub's start button spawns the first car,
// and every car that drives out of the spawner's trigger spawns the next one.
class CreateCar : public Engine::Component {
public:
    static constexpr Engine::Vector3 kSpawnPosition{-50.4f, 0.0f, 119.2f};
    static constexpr Engine::Vector3 kSpawnEulerAngles{0.0f, 90.0f, 0.0f};

    // Takes a random car template of EffectManager.Cars out of the object pool at the
    // spawn placement. Does nothing without templates.
    void Create();

protected:
    void OnTriggerLeave(Engine::Collider& other) override;
};

}  // namespace Tycoon
