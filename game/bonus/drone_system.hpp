#pragma once

#include <vector>

#include "game/singleton_class.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/vector3.hpp"
#include "platform/path/path_follower.hpp"

namespace Tycoon {

struct DroneSystemParts {
    // Shown where the drone, or a delivery box, was tapped.
    Engine::Ref<Engine::SceneObject> _TapEffect;
    Engine::Ref<Engine::SceneObject> _SharkEffect;
    Engine::Ref<Engine::SceneObject> _DroneObject;
    Engine::Ref<Engine::PathFollower> pathFollower;
    std::vector<Engine::Ref<Engine::SceneObject>> _BoxObjects;
};

// The path-flying drone that gives a key when tapped, the effects shown where the drone
// or a delivery box was tapped, and a set of delivery boxes that turn up every two
// minutes. The drone shows itself 60 to 79 seconds after start and after every tap; until
// then it flies its path at a random slow speed, hidden.
class DroneSystem : public Utilities::SingletonClass<DroneSystem>, public DroneSystemParts {
public:
    static constexpr int kMinWaitSpeed = 1;
    static constexpr int kMaxWaitSpeed = 49;
    static constexpr float kShownSpeed = 5.0f;
    static constexpr int kMinShowDelay = 60;
    static constexpr int kMaxShowDelay = 79;
    static constexpr double kTapEffectTime = 3.0;
    static constexpr double kBoxEffectTime = 1.0;

    DroneSystem();

    void Wire(DroneSystemParts parts);

    // The drone was tapped: the tap effect where it was, the drone hidden until the next
    // ShowDrone.
    void HideDrone();
    // A box was tapped at `pos`: its effect there for a second.
    void ShowSharkEffect(Engine::Vector3 pos);
    void ShowDrone();
    void HideEffect();
    void HideSharkEffect();
    void ShowBox();
    void PositionChange();

protected:
    void OnFirstRun() override;

private:
    void SetPathSpeed(float speed);
    void DrawWaitSpeed();
    void ScheduleShowDrone();
};

}  // namespace Tycoon
