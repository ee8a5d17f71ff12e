/*
 * Drives one car along the segments of a road. Drive runs each frame and before each extra physics
 * step: it advances the waypoint, derives a speed cap from the cars ahead, then hands steering and
 * cap to the vehicle physics. The agent's wanted direction is cached for the length of such a
 * pass. A car that has stopped is put to rest, and later passes return early until StillHeld
 * notices a change. Cars enter themselves in a shared registry, which turns an object hit by a ray
 * back into the car whose cap is to be followed.
 */
#include "traffic/car_ai.hpp"

#include <algorithm>

#include "platform/core/mathf.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traffic/car_registry.hpp"
#include "traffic/segment.hpp"
#include "traffic/traffic_system.hpp"
#include "traffic/vehicle_physics.hpp"
#include "traffic/vehicle_tag.hpp"
#include "traffic/waypoint.hpp"
#include "util/master_pool.hpp"

namespace TrafficSimulation {

using Engine::Vector3;

namespace {

// A follower holding this many cars is never picked.
constexpr std::int32_t kSegmentCapacity = 100;
// Steering beyond this counts as a curve and slows the car.
constexpr float kCurveSteering = 0.2f;
// A left turn slows the car only when its previous cap was above this.
constexpr float kLeftTurnSlowCap = 15.0f;
// A car closer than this ahead stops this one.
constexpr float kStopDistance = 2.0f;
// Taken off the cap of the car ahead, so a follower stays a trace slower: behind a cap of 10 it
// gets 9.995.
constexpr float kFollowMargin = 0.005f;

// The layer is looked up on the first call only; later ray queries reuse the mask.
std::uint32_t CarLayerMask() {
    static const std::uint32_t mask =
        Engine::PhysicsLayers::MaskOf(Engine::PhysicsLayers::Define(kAutonomousVehicle));
    return mask;
}

}  // namespace

void CarAI::OnCreate() {
    // GetCarSpeed and CastRay use cars_ without a null check, so this has to run before either.
    cars_ = &CarRegistry::Of(GetScene());
    cars_->Add(*this, GetSceneObject());
}

void CarAI::OnDestroy() {
    // Looks the registry up again instead of using cars_, so a scene that no longer has one is
    // tolerated.
    if (CarRegistry* registry = GetScene().GetService<CarRegistry>()) {
        registry->Remove(GetSceneObject());
    }
}

void CarAI::OnFirstRun() {
    carController = GetComponent<VehiclePhysics>();
    // Drawn once per car; it is the cap the car returns to whenever its rays meet no other car.
    initialTopSpeed = Random().Range(minTopSpeed, maxTopSpeed);
    if (carController) {
        carController->Topspeed = initialTopSpeed;
    }
    // The agent sits on a child object so that Drive can shift it to the front wheels without
    // moving the car. Until it exists, Drive does nothing.
    Engine::SceneObject& holder = GetScene().CreateObject("NavmeshAgent", &GetSceneObject());
    holder.GetTransform().SetLocalPosition(Vector3::Zero());
    auto& navAgent = holder.AddComponent<Engine::NavMeshAgent>();
    navAgent.radius = 1.0f;
    navAgent.height = 1.0f;
    navAgent.speed = 1.0f;
    agent = &navAgent;
    if (trafficSystem) {
        curSeg = 0;
    }
}

void CarAI::OnEnable() {
    curSeg = 0;
    held_ = false;
    // The trip remembers the road that was told of the start, so OnDisable reports the end to that
    // same road even if trafficSystem has been changed since.
    if (trafficSystem) {
        *trip_ = trafficSystem;
        trafficSystem->TripStarted();
        reachedRoadEnd_ = false;
    }
    *extraSteps = Physics().BeforeExtraStep([this] { Drive(); });
}

void CarAI::OnDisable() {
    // The callback captures this, so it must not stay subscribed while the car is disabled.
    extraSteps->Unsubscribe();
    held_ = false;
    if (TrafficSystem* road = trip_->Get()) {
        road->TripEnded(reachedRoadEnd_);
    }
    // Cleared so that a further disable without a new start does not end the trip twice.
    trip_->Reset();
}

void CarAI::OnFrame() {
    Drive();
}

void CarAI::Drive() {
    // StillHeld comes last because it has side effects: when a hold ends, it wakes the body before
    // the pass goes on.
    if (!trafficSystem || !agent || StillHeld()) {
        return;
    }
    float front = 0.0f;
    if (carController && !carController->MotorWheels.empty() &&
        carController->MotorWheels.front()) {
        front = carController->MotorWheels.front()->GetTransform().LocalPosition().z;
    }
    // The agent's object is the car's child: at the car's position + forward x front.
    const float scale = GetTransform().LocalScale().z;
    // A child's position is multiplied by its parent's scale, so the offset is divided by it
    // first: front 3 at scale 2 gives 1.5 locally and 3 in the world. A scale of 0 skips the
    // division.
    const Vector3 local{0.0f, 0.0f, scale != 0.0f ? front / scale : front};
    Engine::Transform& holder = agent->GetTransform();
    if (!(holder.LocalPosition() == local)) {
        holder.SetLocalPosition(local);
    }
    const std::int32_t segment = curSeg;
    const std::int32_t waypoint = curWp;
    // Goes first because it sets the agent's destination, on which the direction fetched next
    // depends. When it reaches a waypoint, the destination moves on only in the next pass.
    WaypointChecker();
    // The agent's direction stays the same for the rest of this pass: ask for it once.
    driveDirection_ = agent->DesiredVelocity();
    MoveVehicle(GetCarSpeed());
    // Dropped so that Steering, when called outside a pass, asks the agent afresh.
    driveDirection_.reset();
    // Standing where this pass found nothing to do, the next passes would do the same.
    if (carController && carController->Topspeed <= 0 && curSeg == segment && curWp == waypoint &&
        IsActiveAndEnabled()) {
        // Reached only if the car is still active, since WaypointChecker may have recycled it
        // during this pass.
        HoldStill();
    }
}

void CarAI::HoldStill() {
    Engine::RigidBody* body = carController->Body();
    if (body == nullptr) {
        return;
    }
    body->Rest();
    held_ = true;
    heldByFlag_ = hasToStop;
    heldSegment_ = curSeg;
    // The same point from which GetCarSpeed casts its rays; the two must agree, or Unchanged would
    // watch the wrong area.
    heldAnchor_ =
        raycastAnchor ? raycastAnchor->Position() : GetTransform().Position() + Vector3::Up();
    heldBodies_ = Physics().BodiesVersion();
}

bool CarAI::StillHeld() {
    if (!held_) {
        return false;
    }
    Engine::RigidBody* body = carController ? carController->Body() : nullptr;
    // A body that something else has woken ends the hold, even if all the noted values still
    // match.
    if (body != nullptr && body->Resting() && Unchanged()) {
        return true;
    }
    held_ = false;
    if (body != nullptr) {
        body->Wake();
    }
    return false;
}

bool CarAI::Unchanged() {
    if (curSeg != heldSegment_) {
        return false;
    }
    // While the flag is set the cap is 0 whatever the rays see.
    if (hasToStop) {
        return true;
    }
    // The stop came from the flag, so no rays were cast then and the noted values say nothing
    // about cars ahead. With the flag now clear, a full pass has to decide.
    if (heldByFlag_) {
        return false;
    }
    Engine::PhysicsSystem& physics = Physics();
    // A new bodies version, or a moving body of the car layer within ray length, may change what
    // the rays would hit.
    return physics.BodiesVersion() == heldBodies_ &&
           !physics.AnyMovingBodyNear(heldAnchor_, raycastLength, CarLayerMask());
}

Engine::PhysicsSystem& CarAI::Physics() {
    if (physics_ == nullptr) {
        physics_ = &Engine::PhysicsSystem::Of(GetScene());
    }
    return *physics_;
}

Vector3 CarAI::DesiredDirection() const {
    if (driveDirection_) {
        return *driveDirection_;
    }
    // Without an agent the zero vector yields a steering of 0.
    return agent ? agent->DesiredVelocity() : Vector3::Zero();
}

void CarAI::WaypointChecker() {
    const Segment* segment = trafficSystem->SegmentAt(curSeg);
    if (segment == nullptr || curWp < 0 ||
        curWp >= static_cast<std::int32_t>(segment->waypoints.size()) ||
        !segment->waypoints[curWp]) {
        return;
    }
    const Engine::Transform& transform = GetTransform();
    const Vector3 target = segment->waypoints[curWp]->GetTransform().Position();
    const Vector3 position = transform.Position();
    // Height is left out, so a waypoint 3 to the side and 4 ahead is 5 away however high it lies,
    // and is reached with a threshold of 6.
    const Vector3 local =
        transform.InverseTransformDirection({target.x - position.x, 0.0f, target.z - position.z});
    agent->SetDestination(target);
    if (local.Magnitude() < static_cast<float>(waypointThresh)) {
        ++curWp;
        if (curWp >= static_cast<std::int32_t>(segment->waypoints.size())) {
            curSeg = GetNextSegmentId();
            // Id 0 means there is no way on: the road ended, it led back to its start, or no
            // follower was open with room. GetNextSegmentId has by then set reachedRoadEnd_, which
            // OnDisable passes on to the road.
            if (curSeg == 0) {
                Utilities::MasterPool::Recycle(&GetSceneObject());
            }
            curWp = 0;
        }
    }
}

std::int32_t CarAI::GetNextSegmentId() {
    Segment* current = trafficSystem->SegmentAt(curSeg);
    if (current == nullptr) {
        return 0;
    }
    // OnEnable counts no car into segment 0, so the check keeps the count from falling below zero.
    if (current->CurrentCount >= 1) {
        --current->CurrentCount;
    }
    if (current->nextSegments.empty()) {
        reachedRoadEnd_ = true;
        return 0;
    }
    std::int32_t result = 0;
    Segment* chosen = nullptr;
    std::int32_t least = kSegmentCapacity;
    for (const Engine::Ref<Segment>& next : current->nextSegments) {
        // The strict comparison keeps the first of equals: counts 4, 2 and 2 pick the second
        // follower. If all hold 100 or more, none is chosen and the result is 0.
        if (next && next->Open && next->CurrentCount < least) {
            least = next->CurrentCount;
            result = next->id;
            chosen = next.Get();
        }
    }
    if (chosen != nullptr) {
        // Counted in at once, so the next car to choose already sees this one.
        ++chosen->CurrentCount;
    }
    // A road that leads back to its start ends there too; no open follower is no end.
    reachedRoadEnd_ = chosen != nullptr && result == 0;
    return result;
}

float CarAI::Steering() {
    const Vector3 desired = DesiredDirection();
    return Engine::Mathf::Clamp(GetTransform().InverseTransformDirection(desired).x, -1.0f, 1.0f);
}

bool CarAI::IsCurrentCurve() {
    const float steering = Steering();
    return steering > kCurveSteering || steering < -kCurveSteering;
}

float CarAI::GetCarSpeed() {
    if (hasToStop) {
        return 0.0f;
    }
    const Vector3 anchor =
        raycastAnchor ? raycastAnchor->Position() : GetTransform().Position() + Vector3::Up();
    float speed = initialTopSpeed;
    const std::vector<Engine::Quaternion>& turns = FanTurns(IsCurrentCurve());
    // Every ray of the fan starts at the anchor: gather what they can reach once.
    const Engine::RayTargets& targets =
        Physics().RayTargetsNear(anchor, raycastLength, CarLayerMask());
    if (targets.Empty()) {
        return speed;
    }
    const Vector3 direction = DesiredDirection();
    fanDirections_.resize(turns.size());
    fanHits_.resize(turns.size());
    for (std::size_t ray = 0; ray < turns.size(); ++ray) {
        const Vector3 turned = turns[ray] * direction;
        // A zero direction has no length to divide by and is passed on as it is.
        fanDirections_[ray] = turned == Vector3::Zero() ? turned : turned.Normalized();
    }
    targets.RaycastFan(anchor, fanDirections_, raycastLength, fanHits_);
    for (const Engine::RaycastHit& hit : fanHits_) {
        const CarAI* car = hit.object != nullptr ? cars_->Find(*hit.object) : nullptr;
        if (car != nullptr && car->carController) {
            // Ends the search at once: a car 1.5 ahead gives 0 whatever the remaining rays have
            // met.
            if (hit.distance < kStopDistance) {
                return 0.0f;
            }
            speed = std::max(car->carController->Topspeed - kFollowMargin, 0.0f);
        }
    }
    return speed;
}

const std::vector<Engine::Quaternion>& CarAI::FanTurns(bool curve) {
    if (fan_.raysNumber != raysNumber || fan_.raySpacing != raySpacing) {
        // Rebuilt only when a setting changes. With raysNumber 6 and raySpacing 2, the straight
        // fan runs from -6 to 6 degrees in 7 rays and the curve fan from -24 to 24 in 25.
        fan_ = {raysNumber, raySpacing, {}, {}};
        const float spacing = static_cast<float>(raySpacing);
        const auto turns = [spacing](float half, std::vector<Engine::Quaternion>& out) {
            for (float angle = -half; angle <= half; angle += spacing) {
                out.push_back(Engine::Quaternion::AngleAxis(angle, Vector3::Up()));
            }
        };
        turns(static_cast<float>(raysNumber) * 0.5f * spacing, fan_.straight);
        turns(static_cast<float>(raysNumber) * spacing * 2.0f, fan_.curve);
        // Room for the larger fan, so switching between the two does not reallocate the buffers.
        const std::size_t rays = std::max(fan_.straight.size(), fan_.curve.size());
        fanDirections_.reserve(rays);
        fanHits_.reserve(rays);
    }
    return curve ? fan_.curve : fan_.straight;
}

CarAI::RayHit CarAI::CastRay(Vector3 anchor, float angle, Vector3 direction, float length) {
    const Engine::RayTargets& targets = Physics().RayTargetsNear(anchor, length, CarLayerMask());
    const Vector3 turned = Engine::Quaternion::AngleAxis(angle, Vector3::Up()) * direction;
    Engine::RaycastHit hit;
    if (!targets.Raycast(anchor, turned, length, hit) || hit.object == nullptr) {
        return {};
    }
    // The car is looked up in the registry, while the distance is returned for whatever object was
    // hit.
    return {cars_->Find(*hit.object), hit.distance};
}

void CarAI::MoveVehicle(float topSpeed) {
    if (!carController) {
        return;
    }
    const float steering = Steering();
    // Topspeed still holds the previous pass's cap here, as it is overwritten only below. A right
    // curve with an initial top speed of 20 sets 10, but a cap of 0 stays 0, so a curve never sets
    // a stopped car going.
    if (steering > kCurveSteering ||
        (steering < -kCurveSteering && carController->Topspeed > kLeftTurnSlowCap)) {
        topSpeed = topSpeed > 0 ? initialTopSpeed * 0.5f : 0.0f;
    }
    carController->Topspeed = topSpeed;
    // The last two arguments never vary, so Topspeed is this class's only means of slowing or
    // stopping the car.
    carController->Move(steering, 1.0f, 0.0f);
}

}  // namespace TrafficSimulation
