/*
 * Sets and clears the stop flag of cars as their colliders enter and leave the trigger volume.
 * Both trigger callbacks ignore colliders that fail IsAutonomousVehicle, then pass the vehicle to
 * the enter or exit method of the configured kind. The stop and light kinds share vehiclesQueue,
 * while the curve kind keeps its own list, and all of them hold cars in arrival order. Stop and
 * curve let the next car go when another leaves; the light does it from a timer, some time after
 * the red group has changed.
 */
#include "traffic/intersection.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/segment.hpp"
#include "traffic/vehicle_tag.hpp"

namespace TrafficSimulation {
namespace {

template <class T>
void RemoveFirst(std::vector<Engine::Ref<T>>& list, const T* item) {
    // Erasing in place keeps the arrival order of the rest, which decides who is released next; an
    // absent item changes nothing.
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

bool ContainsSegment(const std::vector<Engine::Ref<Segment>>& segments, std::int32_t id) {
    // An empty reference is skipped before its id is read.
    return std::any_of(segments.begin(), segments.end(),
                       [id](const Engine::Ref<Segment>& s) { return s && s->id == id; });
}

void SetStopFlag(Engine::SceneObject* vehicle, bool stop) {
    if (vehicle == nullptr) {
        return;
    }
    if (CarAI* car = vehicle->GetComponent<CarAI>()) {
        car->hasToStop = stop;
    }
}

}  // namespace

Intersection::Intersection() {
    // The timers look these methods up by name, so the strings must match those given to
    // InvokeRepeating and Invoke.
    RegisterOperation("SwitchLights", &Intersection::SwitchLights);
    RegisterOperation("MoveVehiclesQueue", &Intersection::MoveVehiclesQueue);
}

void Intersection::OnFirstRun() {
    vehiclesInIntersection.clear();
    carAIs.clear();
    vehiclesQueue.clear();
    if (intersectionType == IntersectionType::TRAFFIC_LIGHT) {
        // The first switch comes after one full lightsDuration, so the starting red group gets a
        // whole phase.
        InvokeRepeating("SwitchLights", lightsDuration, lightsDuration);
    }
}

void Intersection::OnTriggerEnter(Engine::Collider& other) {
    if (!IsAutonomousVehicle(other)) {
        return;
    }
    Engine::SceneObject& vehicle = other.GetSceneObject();
    switch (intersectionType) {
        case IntersectionType::STOP:
            TriggerStop(vehicle);
            break;
        case IntersectionType::TRAFFIC_LIGHT:
            TriggerLight(vehicle);
            break;
        case IntersectionType::Curve:
            TriggerCurveAdd(vehicle);
            break;
    }
}

void Intersection::OnTriggerLeave(Engine::Collider& other) {
    if (!IsAutonomousVehicle(other)) {
        return;
    }
    Engine::SceneObject& vehicle = other.GetSceneObject();
    switch (intersectionType) {
        case IntersectionType::STOP:
            ExitStop(vehicle);
            break;
        case IntersectionType::TRAFFIC_LIGHT:
            ExitLight(vehicle);
            break;
        case IntersectionType::Curve:
            TriggerCurveDelete(vehicle);
            break;
    }
}

bool Intersection::IsOnPrioritySegment(const CarAI& car) const {
    return ContainsSegment(prioritySegments, car.curSeg);
}

bool Intersection::IsRedLightSegment(std::int32_t segmentId) const {
    return ContainsSegment(curLightRed == 1 ? lightsNbr1 : lightsNbr2, segmentId);
}

void Intersection::TriggerStop(Engine::SceneObject& vehicle) {
    Engine::Log::Debug("Intersection");
    const CarAI* car = vehicle.GetComponent<CarAI>();
    // Priority cars enter without looking at the queue, but they are listed as inside, so waiting
    // cars stay held until they have left.
    if (car != nullptr && IsOnPrioritySegment(*car)) {
        vehiclesInIntersection.emplace_back(vehicle);
        return;
    }
    // Both lists must be empty: a released car is still in the queue while it crosses, so checking
    // only the cars inside would let a newcomer in beside it.
    if (vehiclesQueue.empty() && vehiclesInIntersection.empty()) {
        vehiclesInIntersection.emplace_back(vehicle);
        return;
    }
    SetStopFlag(&vehicle, true);
    vehiclesQueue.emplace_back(vehicle);
}

void Intersection::ExitStop(Engine::SceneObject& vehicle) {
    RemoveFirst(vehiclesInIntersection, &vehicle);
    RemoveFirst(vehiclesQueue, &vehicle);
    if (!vehiclesQueue.empty() && vehiclesInIntersection.empty()) {
        // The released car stays at the front until its own exit removes it. With A inside and B,
        // C queued, A's exit frees B, and B's exit removes B and frees C.
        SetStopFlag(vehiclesQueue.front().Get(), false);
    }
}

void Intersection::TriggerLight(Engine::SceneObject& vehicle) {
    const CarAI* car = vehicle.GetComponent<CarAI>();
    if (car != nullptr && IsRedLightSegment(car->curSeg)) {
        SetStopFlag(&vehicle, true);
        vehiclesQueue.emplace_back(vehicle);
    }
}

void Intersection::ExitLight(Engine::SceneObject& vehicle) {
    SetStopFlag(&vehicle, false);
}

void Intersection::SwitchLights() {
    if (curLightRed == 1) {
        curLightRed = 2;
    } else if (curLightRed == 2) {
        curLightRed = 1;
    }
    // The red group has already changed here, so cars arriving on the newly green segments pass at
    // once, while the queued ones wait for the delay. With the defaults, the first switch at 8 s
    // frees group 1's queue at 10 s.
    Invoke("MoveVehiclesQueue", orangeLightDuration);
}

void Intersection::MoveVehiclesQueue() {
    // Cars that must go on waiting are collected in a new list, in their old order, so nothing is
    // erased from the queue while it is being walked.
    Vehicles waiting;
    for (const Engine::Ref<Engine::SceneObject>& vehicle : vehiclesQueue) {
        if (!vehicle) {
            continue;  // removed from the scene while it waited
        }
        const CarAI* car = vehicle->GetComponent<CarAI>();
        if (car != nullptr && !IsRedLightSegment(car->curSeg)) {
            SetStopFlag(vehicle.Get(), false);
        } else {
            waiting.push_back(vehicle);
        }
    }
    vehiclesQueue = std::move(waiting);
}

void Intersection::TriggerCurveAdd(Engine::SceneObject& vehicle) {
    Engine::Log::Debug("TriggerCurveAdd");
    CarAI* car = vehicle.GetComponent<CarAI>();
    if (car == nullptr) {
        return;
    }
    carAIs.emplace_back(car);
    // The size already includes this car, so the first one in drives on and every later one is
    // stopped.
    if (carAIs.size() > 1) {
        car->hasToStop = true;
    }
}

void Intersection::TriggerCurveDelete(Engine::SceneObject& vehicle) {
    Engine::Log::Debug("TriggerCurveDelete");
    RemoveFirst(carAIs, vehicle.GetComponent<CarAI>());
    // The front car is freed whichever car left; if it was already driving, clearing its flag
    // again changes nothing.
    if (!carAIs.empty()) {
        if (CarAI* first = carAIs.front().Get()) {
            first->hasToStop = false;
        }
    }
}

}  // namespace TrafficSimulation
