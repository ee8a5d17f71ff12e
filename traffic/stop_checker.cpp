/*
 * Queues cars that enter the trigger and lets them go one at a time. TriggerStop appends the car
 * and sets its hasToStop; the CheckCar coroutine raises CheckStart, waits until ClearCheck has set
 * the state to END, then frees and removes the front car.
 */
#include "traffic/stop_checker.hpp"

#include "traffic/car_ai.hpp"
#include "traffic/vehicle_tag.hpp"

namespace TrafficSimulation {

using Tycoon::EStepState;

void StopChecker::OnEnable() {
    // The loop ends when the checker is hidden; a station shown again resumes its work.
    if (HasRunFirst()) {
        // OnFirstRun starts the loop the first time; without this guard two loops could work on
        // the same queue.
        StartCoroutine(CheckCar());
    }
}

void StopChecker::OnTriggerEnter(Engine::Collider& other) {
    if (IsAutonomousVehicle(other)) {
        TriggerStop(other.GetSceneObject());
    }
}

void StopChecker::OnTriggerLeave(Engine::Collider& other) {
    if (IsAutonomousVehicle(other)) {
        SetAnimatorTrigger("Close");
    }
}

void StopChecker::TriggerStop(Engine::SceneObject& vehicle) {
    if (CarAI* car = vehicle.GetComponent<CarAI>()) {
        CheckerUnit.emplace_back(car);
        car->hasToStop = true;
    }
}

void StopChecker::SetAnimatorTrigger(const char* name) {
    if (Engine::Animator* animator = _Animatior.Get()) {
        animator->SetTrigger(name);
    }
}

Engine::Coroutine StopChecker::CheckCar() {
    while (true) {
        if (CheckerUnit.empty()) {
            co_await Engine::Wait(1.0);
            continue;
        }
        // Overwrites the END left by the previous car, which would otherwise finish the wait below
        // at once.
        eStepState = EStepState::START;
        CheckStart.SetValue(true);
        co_await Engine::WaitUntil([this] { return eStepState == EStepState::END; });
        CheckStart.SetValue(false);
        if (!CheckerUnit.empty()) {
            if (CarAI* car = CheckerUnit.front().Get()) {
                car->hasToStop = false;
            }
            // Erased even when the reference is null, so a vanished car cannot block the queue.
            CheckerUnit.erase(CheckerUnit.begin());
        }
        SetAnimatorTrigger("Open");
        co_await Engine::Wait(1.0);
    }
}

}  // namespace TrafficSimulation
