#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/coroutine.hpp"
#include "platform/core/object.hpp"
#include "platform/reactive/observable_value.hpp"
#include "platform/render/animator.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/step_enums.hpp"

namespace TrafficSimulation {

// A station's trigger across its segment: stops every car driving in and holds it, first
// come first served, until the owning station declares it done (ClearCheck). CheckStart
// is true while a car is being processed.
class StopChecker : public Engine::Component {
public:
    // Scene wiring
    // The station this checker belongs to (a label; the checker does not use it).
    Tycoon::EStepMode _EStep = Tycoon::EStepMode::STEP01;
    // Gets "Open" when a car is released and "Close" when a car leaves the trigger.
    Engine::Ref<Engine::Animator> _Animatior;
    // Processing time of one car, in seconds; set by the owning station.
    float StopTime = 30.0f;

    // The held cars in arrival order; the first is being processed.
    std::vector<Engine::Ref<CarAI>> CheckerUnit;
    Engine::ObservableBool CheckStart{false};

    // The owning station's processing time is up.
    void ClearCheck() { eStepState = Tycoon::EStepState::END; }
    void TriggerStop(Engine::SceneObject& vehicle);
    Tycoon::EStepState State() const { return eStepState; }

protected:
    void OnFirstRun() override { StartCoroutine(CheckCar()); }
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerLeave(Engine::Collider& other) override;

private:
    // The processing loop: wait for a car, process it, release it, rest a second.
    Engine::Coroutine CheckCar();
    void SetAnimatorTrigger(const char* name);

    Tycoon::EStepState eStepState = Tycoon::EStepState::WAIT;
};

}  // namespace TrafficSimulation
