/*
 * Follows each car of one test road after every frame and turns what it sees into running
 * statistics. New cars are picked up from the pool when the spawner's trip count has changed, then
 * every tracked car is compared with its previous sample to detect progress and ended trips. The
 * stations are watched separately for held cars that creep. Contacts arrive on their own through a
 * physics callback, and PrintSummary writes out the totals.
 */
#include "traffic/road_kit/road_monitor.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "platform/core/scene.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traffic/segment.hpp"
#include "util/master_pool.hpp"

namespace TrafficSimulation {

using Utilities::MasterPool;

namespace {

// Slower than this, a car counts as stopped.
constexpr float kStoppedSpeed = 0.1f;
// A held car may settle on its springs, but not move along the road.
constexpr float kHeldTolerance = 0.05f;

// Leaves out the height, so a car bobbing on its springs has not moved.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void RoadMonitor::OnFirstRun() {
    touches = Engine::PhysicsSystem::Of(GetScene())
                  .OnBodiesTouched([this](Engine::Collider& a, Engine::Collider& b) {
                      // The touching collider may sit on a child object, so the car is searched
                      // for up the parents.
                      const CarAI* first = a.GetSceneObject().GetComponentInParents<CarAI>();
                      const CarAI* second = b.GetSceneObject().GetComponentInParents<CarAI>();
                      // Both sides must be cars, which leaves out ground contacts, but one of them
                      // on this road is enough.
                      if (first != nullptr && second != nullptr &&
                          (first->trafficSystem == road.traffic ||
                           second->trafficSystem == road.traffic)) {
                          ++stats.contacts;
                      }
                  });
}

void RoadMonitor::OnAfterFrame() {
    const double now = Time().TimeSinceStart();
    // A new car can only have come with a new trip.
    if (road.spawner->TripsStarted() != stats.tripsStarted) {
        for (Engine::SceneObject* object : MasterPool::GetSpawned(road.carTemplate)) {
            CarAI* car = object->GetComponent<CarAI>();
            // The pool hands the same objects out again, so a car returning for another trip keeps
            // its one entry.
            const bool known = std::any_of(cars.begin(), cars.end(),
                                           [car](const Tracked& t) { return t.car == car; });
            if (car != nullptr && !known) {
                // Entered as not on the road, so the first Sample treats the car as just arrived
                // and starts its progress clock.
                cars.push_back({car, car->curSeg, car->CurrentWaypoint(), now, false});
            }
        }
    }
    // These two are counted afresh every frame, unlike the totals that only grow.
    stats.carsOnRoad = 0;
    stats.carsStopped = 0;
    for (Tracked& tracked : cars) {
        Sample(tracked, now);
    }
    WatchStations();
    // Must come after the scan above, which compares this value with the spawner's count to notice
    // new trips.
    stats.tripsStarted = road.spawner->TripsStarted();
    for (int lane = 0; lane < 3; ++lane) {
        // Relies on the three station segments having consecutive indices, in the order left,
        // main, right.
        stats.stationCounts[lane] = road.segments[kStationLeft + lane]->CurrentCount;
        stats.stationsProcessed[lane] = road.stations[lane]->CarsProcessed();
    }
}

void RoadMonitor::Sample(Tracked& tracked, double now) {
    CarAI* car = tracked.car.Get();
    // Pooled copies are inactive; a car handed out is active until it goes back.
    const bool onRoad = car != nullptr && car->GetSceneObject().ActiveInHierarchy();
    if (!onRoad) {
        if (tracked.onRoad) {
            // The segment from the last sample tells how the trip ended, because the car itself
            // may be gone or reset by now.
            ++(tracked.segment == kExitSegment ? stats.tripsCompleted : stats.tripsLost);
            tracked.onRoad = false;
        }
        return;
    }
    // A car that went back to the pool during the physics of a frame may be handed out
    // again before the frame ends: it is back at the start on the road.
    if (tracked.onRoad && tracked.segment != kStartSegment && car->curSeg == kStartSegment) {
        ++(tracked.segment == kExitSegment ? stats.tripsCompleted : stats.tripsLost);
    }
    // Compared before the fields below are overwritten; a new arrival, segment or waypoint
    // restarts the clock. A car that last progressed at 12.0 s has stalled for 3.5 s at 15.5 s.
    if (!tracked.onRoad || car->curSeg != tracked.segment ||
        car->CurrentWaypoint() != tracked.waypoint) {
        tracked.progressAt = now;
    }
    tracked.onRoad = true;
    tracked.segment = car->curSeg;
    tracked.waypoint = car->CurrentWaypoint();
    stats.longestStall = std::max(stats.longestStall, now - tracked.progressAt);

    ++stats.carsOnRoad;
    const Engine::Transform& transform = car->GetTransform();
    // Measured from the road's root, so the figures hold for a road placed at any height.
    const float height = transform.Position().y - road.root->GetTransform().Position().y;
    stats.highestBody = std::max(stats.highestBody, height);
    stats.lowestBody = std::min(stats.lowestBody, height);
    stats.leastUpright = std::min(stats.leastUpright, transform.Up().y);
    const Engine::RigidBody* body = car->GetComponent<Engine::RigidBody>();
    if (body != nullptr && body->Speed() < kStoppedSpeed) {
        ++stats.carsStopped;
    }
}

void RoadMonitor::WatchStations() {
    for (int lane = 0; lane < 3; ++lane) {
        const StopChecker& checker = *road.checkers[lane];
        Hold& hold = holds[lane];
        // Just the first car in the checker's list is watched, and only while CheckStart is set.
        CarAI* head = checker.CheckStart.Value() && !checker.CheckerUnit.empty()
                          ? checker.CheckerUnit.front().Get()
                          : nullptr;
        if (head == nullptr) {
            // Forgetting the car makes its next hold start from a new reference position.
            hold.car.Reset();
            continue;
        }
        const Engine::Vector3 position = head->GetTransform().Position();
        if (hold.car != head) {
            hold = {head, position};
        } else if (FlatDistance(position, hold.position) > kHeldTolerance) {
            ++stats.heldCarMoved;
            // The reference moves along only when a move is counted, so slow creep adds up: at
            // 0.02 per frame the third frame reaches 0.06, above the 0.05 tolerance, and counts
            // once.
            hold.position = position;
        }
    }
}

void RoadMonitor::PrintSummary(std::ostream& out) const {
    // The precision set below would stay on the caller's stream, so the old value is saved here
    // and restored at the end.
    const auto precision = out.precision();
    out << std::fixed << std::setprecision(2);
    out << "trips completed: " << stats.tripsCompleted << " (started " << stats.tripsStarted
        << ", ended early " << stats.tripsLost << ")\n";
    out << "cars on the road: " << stats.carsOnRoad << " (stopped " << stats.carsStopped << ")\n";
    out << "contacts between cars: " << stats.contacts << "\n";
    out << "body height: lowest " << stats.lowestBody << " m, highest " << stats.highestBody
        << " m (least upright " << stats.leastUpright << ")\n";
    out << "station segments: left " << stats.stationCounts[0] << ", main "
        << stats.stationCounts[1] << ", right " << stats.stationCounts[2] << " cars (processed "
        << stats.stationsProcessed[0] << ", " << stats.stationsProcessed[1] << ", "
        << stats.stationsProcessed[2] << ")\n";
    out.unsetf(std::ios::fixed);
    out.precision(precision);
}

}  // namespace TrafficSimulation
