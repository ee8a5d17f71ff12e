#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/subscription.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/vector3.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/physics/fresh_on_copy.hpp"
#include "platform/physics/physics_system.hpp"
#include "traffic/traffic_system.hpp"
#include "traffic/vehicle_physics.hpp"

namespace TrafficSimulation {

class CarRegistry;

// Drives a car along the road: steers toward the current waypoint along the navigation
// mesh, picks the next segment at the end of each one, keeps its distance to the car ahead
// with a fan of rays, honours the stop flag and returns the car to the pool at the end of
// the road. It drives every frame, and again before each further physics step of a long
// frame, so it sees and reacts at least as often as the car moves whatever the frame rate.
// A car whose cap is 0 stands still (its body rests) and costs nothing until its stop flag
// clears or something within its rays' reach moves.
class CarAI : public Engine::Component {
public:
    // What a distance ray found.
    struct RayHit {
        CarAI* car = nullptr;
        float distance = -1.0f;
    };

    // Scene wiring
    Engine::Ref<TrafficSystem> trafficSystem;
    // Horizontal distance at which a waypoint counts as reached.
    std::int32_t waypointThresh = 6;
    // Origin of the distance rays; the car's position raised by 1 when unset.
    Engine::Ref<Engine::Transform> raycastAnchor;
    float raycastLength = 5.0f;
    // Degrees between neighbouring rays; must be positive.
    std::int32_t raySpacing = 2;
    std::int32_t raysNumber = 6;
    // The car's own top speed is drawn from this range (unit of VehiclePhysics::Topspeed).
    float minTopSpeed = 0.0f;
    float maxTopSpeed = 0.0f;

    // The stop flag: while set the speed cap is 0.
    bool hasToStop = false;
    // Id of the segment the car is on.
    std::int32_t curSeg = 0;
    Engine::Ref<VehiclePhysics> carController;

    // The fork choice at the end of the current segment: the open follower with the fewest
    // cars (the first listed on a tie, never one with 100 or more); 0 ends the trip.
    std::int32_t GetNextSegmentId();
    // The speed cap for this frame from the stop flag and the cars ahead.
    float GetCarSpeed();
    void MoveVehicle(float topSpeed);
    bool IsCurrentCurve();
    void WaypointChecker();
    RayHit CastRay(Engine::Vector3 anchor, float angle, Engine::Vector3 direction, float length);

    std::int32_t CurrentWaypoint() const { return curWp; }
    float InitialTopSpeed() const { return initialTopSpeed; }
    Engine::NavMeshAgent* Agent() const { return agent.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstRun() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // One pass of the driver: waypoints, the speed cap from the stop flag and the rays, the
    // drive.
    void Drive();
    // The turns of the fan's rays, from -half upward, for a curve or a straight; worked out
    // once for the ray settings.
    const std::vector<Engine::Quaternion>& FanTurns(bool curve);
    // Whether the car still stands as it did: cap 0, its body resting and nothing that its
    // rays could see changed since. When not, it lets go of its body.
    bool StillHeld();
    // Whether what held the car still holds it: its flag, or the cars its rays saw, on the
    // same segment.
    bool Unchanged();
    void HoldStill();
    // The agent's desired velocity (as of the start of the pass while driving).
    Engine::Vector3 DesiredDirection() const;
    // The x component of the agent's desired velocity in the car's frame, in [-1, 1].
    float Steering();

    // The scene's physics, looked up on first use.
    Engine::PhysicsSystem& Physics();

    // The scene's physics and its cars, kept so that a pass looks neither up.
    Engine::PhysicsSystem* physics_ = nullptr;
    CarRegistry* cars_ = nullptr;
    Engine::Ref<Engine::NavMeshAgent> agent;
    std::int32_t curWp = 0;
    float initialTopSpeed = 0.0f;
    Engine::FreshOnCopy<Engine::Subscription> extraSteps;
    // The road told of this trip, and whether the last fork choice ended it at the road's end.
    Engine::FreshOnCopy<Engine::Ref<TrafficSystem>> trip_;
    bool reachedRoadEnd_ = false;
    std::optional<Engine::Vector3> driveDirection_;
    struct Fan {
        std::int32_t raysNumber = 0;
        std::int32_t raySpacing = 0;
        std::vector<Engine::Quaternion> straight;
        std::vector<Engine::Quaternion> curve;
    };
    Fan fan_;
    std::vector<Engine::Vector3> fanDirections_;
    std::vector<Engine::RaycastHit> fanHits_;
    bool held_ = false;
    bool heldByFlag_ = false;
    std::int32_t heldSegment_ = 0;
    Engine::Vector3 heldAnchor_;
    std::uint64_t heldBodies_ = 0;
};

}  // namespace TrafficSimulation
