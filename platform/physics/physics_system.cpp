/*
 * Runs a Bullet world in fixed steps and keeps it matched to the scene's components. Enabling a
 * collider or body only queues it; Flush builds the queue before a step or a query, while
 * disabling takes effect at once. Each step in Advance flushes, copies transforms into Bullet,
 * runs the vehicles, steps the world and copies poses and wheel contacts back. Nearby-object
 * queries go through two grids, one for bodies and one for static colliders, which are rebuilt on
 * demand when their stale flags are set. Grid indices are positions in bodies_ and gridStatics_,
 * so a change to the underlying lists must mark the grids stale.
 */
#include "platform/physics/physics_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/masked_vehicle_raycaster.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/substepped_vehicle.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace Engine {
namespace {

// Also tells what the proxy's untyped owner is: a RigidBody for these two kinds, a Collider for
// the others.
bool IsBody(const PhysicsProxy& proxy) {
    return proxy.kind == ProxyKind::Dynamic || proxy.kind == ProxyKind::Kinematic;
}

// Keeps the order of the remaining entries and does nothing when the value is absent.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Keeps an object that is queued several times before a Flush from being built several times.
template <class T>
void AddOnce(std::vector<T*>& list, T* value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

}  // namespace

// Creates the system on the first request, so a scene has no physics until something asks for it.
PhysicsSystem& PhysicsSystem::Of(Scene& scene) {
    if (PhysicsSystem* existing = scene.GetService<PhysicsSystem>()) {
        return *existing;
    }
    return scene.SetService<PhysicsSystem>(scene);
}

PhysicsSystem::PhysicsSystem(Scene& scene)
    : scene_(scene), world_(std::make_unique<PhysicsWorld>()) {
    world_->SetListener(this);
    // The loop includes the layer itself, so editor-only objects do not collide with each other
    // either.
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer) {
        world_->SetLayersCollide(PhysicsLayers::EditorOnly, layer, false);
    }
    hook_ = scene_.AddFrameHook(FramePhase::Physics, [this](float seconds) { Advance(seconds); });
}

// Components may outlive the system, so those built into this world lose their pointer to it.
// Queued ones need nothing, as the pointer is set only when they are built.
PhysicsSystem::~PhysicsSystem() {
    world_->SetListener(nullptr);
    for (const Placed& placed : standalone_) {
        placed.collider->own_->system = nullptr;
    }
    for (RigidBody* body : bodies_) {
        body->state_->system = nullptr;
    }
}

void PhysicsSystem::SetLayersCollide(int layerA, int layerB, bool collide) {
    world_->SetLayersCollide(layerA, layerB, collide);
}

void PhysicsSystem::SetFixedStep(float seconds) {
    // Ignores zero, negative and NaN values; with a step of zero Advance would use up no time.
    if (seconds > 0) {
        fixedStep_ = seconds;
    }
}

// Saves up frame time and spends it in whole steps: with a step of 0.02, a frame of 0.05 takes two
// steps and leaves 0.01 for the next frame. The tolerance lets a sum that rounding left just short
// of a step still count, so the remainder can be slightly negative.
void PhysicsSystem::Advance(float seconds) {
    constexpr float kTolerance = 1e-6f;
    accumulator_ += seconds;
    int taken = 0;
    while (accumulator_ + kTolerance >= fixedStep_ && taken < maxStepsPerFrame) {
        // Comes before Flush, so whatever the listeners enable is built in time for this step.
        if (taken > 0) {
            extraStepListeners_->Notify(Unit{});
        }
        Flush();
        SyncBeforeStep();
        UpdateVehicles();
        world_->Step(fixedStep_);
        SyncAfterStep();
        // The step moved bodies, so their bounds in the grid are out of date. The static grid is
        // marked separately, when a collider moves or the list changes.
        gridsStale_ = true;
        accumulator_ -= fixedStep_;
        ++taken;
        ++steps_;
    }
    if (taken == maxStepsPerFrame) {
        // At the limit the whole steps still owed are dropped and only the fraction is kept, so a
        // slow frame does not burden the next ones: with 0.05 left and a step of 0.02, 0.01
        // remains.
        accumulator_ = std::fmod(accumulator_, fixedStep_);
    }
}

void PhysicsSystem::Flush() {
    // Building may enable nothing new, but a reaction elsewhere may add to the lists.
    while (!pendingBodies_.empty() || !pendingColliders_.empty()) {
        // The queue is swapped into a local list because BuildBody may call BodyDisabled, which
        // erases from pendingBodies_ and would invalidate a loop over it.
        std::vector<RigidBody*> bodies;
        bodies.swap(pendingBodies_);
        for (RigidBody* body : bodies) {
            BuildBody(*body);
        }
        std::vector<Collider*> colliders;
        colliders.swap(pendingColliders_);
        for (Collider* collider : colliders) {
            BuildStandalone(*collider);
        }
    }
}

// Builds queued objects first, so one enabled a moment ago can be hit. Transforms moved since the
// last step are not copied over here; the ray meets those objects where Bullet last had them. On a
// miss `hit` is left untouched.
bool PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float length,
                            std::uint32_t layerMask, RaycastHit& hit, bool hitTriggers) {
    Flush();
    const auto found =
        world_->Raycast(ToBullet(origin), ToBullet(direction), length, layerMask, hitTriggers);
    if (!found) {
        return false;
    }
    hit.collider = ColliderOf(*found->proxy, found->childIndex);
    // A body without colliders can leave no collider to name, and then the object is null as well.
    hit.object = hit.collider != nullptr ? &hit.collider->GetSceneObject() : nullptr;
    hit.distance = found->distance;
    hit.point = FromBullet(found->point);
    hit.normal = FromBullet(found->normal);
    return true;
}

// The result is a shared buffer that the next gathering overwrites, including the one made for
// each vehicle during a step.
const RayTargets& PhysicsSystem::RayTargetsNear(Vector3 center, float radius,
                                                std::uint32_t layerMask) {
    Flush();
    return GatherRayTargets(center, radius, layerMask);
}

// Does not flush, since UpdateVehicles calls it while looping over bodies_, which a build would
// change. The search area is a cube around the centre, so targets in its corners may lie farther
// away than `radius`.
const RayTargets& PhysicsSystem::GatherRayTargets(Vector3 center, float radius,
                                                  std::uint32_t layerMask) {
    RefreshGrids();
    rayTargets_.Clear();
    const Vector3 reach(radius, radius, radius);
    // Wheels ask for the ground only: no moving body is on those layers, so skip the grid.
    if ((layerMask & bodyLayers_) != 0) {
        bodyGrid_.Query(center - reach, center + reach, gridHits_);
        for (int index : gridHits_) {
            const RigidBody& body = *bodies_[index];
            // bodyLayers_ only says that some body is on a wanted layer, so each one found is
            // still checked.
            if ((layerMask & PhysicsLayers::MaskOf(body.state_->proxy.layer)) != 0) {
                rayTargets_.AddObject(*body.state_->body, body.Colliders());
            }
        }
    }
    if ((layerMask & staticLayers_) == 0) {
        return rayTargets_;
    }
    staticGrid_.Query(center - reach, center + reach, gridHits_);
    for (int index : gridHits_) {
        Collider* collider = gridStatics_[index];
        if ((layerMask & PhysicsLayers::MaskOf(collider->own_->proxy.layer)) != 0) {
            // A standalone collider is its own single part, so it goes in as a list of one where a
            // body passes all its colliders.
            Collider* self[] = {collider};
            rayTargets_.AddObject(*collider->own_->object, self);
        }
    }
    return rayTargets_;
}

// Tests bounds against a cube of half-width `radius`, not exact distance, so a body slightly
// farther away can count. Resting bodies do not.
bool PhysicsSystem::AnyMovingBodyNear(Vector3 center, float radius, std::uint32_t layerMask) {
    Flush();
    RefreshGrids();
    if ((layerMask & bodyLayers_) == 0) {
        return false;
    }
    const Vector3 reach(radius, radius, radius);
    bodyGrid_.Query(center - reach, center + reach, gridHits_);
    for (int index : gridHits_) {
        const RigidBody& body = *bodies_[index];
        if ((layerMask & PhysicsLayers::MaskOf(body.state_->proxy.layer)) != 0 && !body.Resting()) {
            return true;
        }
    }
    return false;
}

namespace {

// The grid numbers boxes in order of insertion, so callers must insert in the order of the list
// they later index.
void InsertBounds(const btCollisionObject& object, BodyGrid& grid) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    grid.Insert(FromBullet(min), FromBullet(max));
}

// A compound counts once per child, so a body of three colliders adds 3 and an empty compound 0.
std::size_t ShapeCount(const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    return shape.isCompound() ? static_cast<std::size_t>(
                                    static_cast<const btCompoundShape&>(shape).getNumChildShapes())
                              : 1;
}

}  // namespace

// Must run before a grid is queried. The two flags are separate so that a step, which moves
// bodies, does not force the static colliders to be entered again.
void PhysicsSystem::RefreshGrids() {
    if (!gridsStale_ && !staticsStale_) {
        return;
    }
    if (gridsStale_) {
        RebuildBodyGrid();
    }
    if (staticsStale_) {
        RebuildStaticGrid();
    }
    // Room for the most a gathering finds, so that asking for targets allocates nothing
    // while the bodies are no more than before.
    gridHits_.reserve(BodyGrid::MostFound(std::max(bodies_.size(), gridStatics_.size())));
    // Sized for the case in which one gathering finds every shape of both grids.
    rayTargets_.Reserve(bodyShapes_ + staticShapes_);
}

// Every body gets a box, so box i belongs to bodies_[i]. The layer mask starts from zero each
// time, so layers no longer in use drop out; bodies on layers 2 and 5 give 4 + 32 = 36.
void PhysicsSystem::RebuildBodyGrid() {
    bodyGrid_.Clear();
    bodyGrid_.Reserve(bodies_.size());
    bodyLayers_ = 0;
    bodyShapes_ = 0;
    for (const RigidBody* body : bodies_) {
        InsertBounds(*body->state_->body, bodyGrid_);
        bodyShapes_ += ShapeCount(*body->state_->body);
        bodyLayers_ |= PhysicsLayers::MaskOf(body->state_->proxy.layer);
    }
    bodyGrid_.Finish();
    gridsStale_ = false;
}

// Triggers are skipped, so grid numbers differ from positions in standalone_: a trigger followed
// by two solid colliders gets -1, 0 and 1. gridStatics_ maps the numbers back to colliders.
void PhysicsSystem::RebuildStaticGrid() {
    staticGrid_.Clear();
    staticGrid_.Reserve(standalone_.size());
    gridStatics_.clear();
    staticShapes_ = 0;
    staticLayers_ = 0;
    for (Placed& placed : standalone_) {
        Collider* collider = placed.collider;
        placed.gridIndex = -1;
        if (collider->own_->proxy.kind == ProxyKind::Static) {
            InsertBounds(*collider->own_->object, staticGrid_);
            placed.gridIndex = static_cast<int>(gridStatics_.size());
            gridStatics_.push_back(collider);
            staticShapes_ += ShapeCount(*collider->own_->object);
            staticLayers_ |= PhysicsLayers::MaskOf(collider->own_->proxy.layer);
        }
    }
    staticGrid_.Finish();
    staticsStale_ = false;
}

// Tries to update one box in place instead of rebuilding the grid. When the grid is already stale
// the stored index may no longer fit it, so the rebuild is left to do the work. The object's new
// transform must be set beforehand, as the bounds are computed from it.
void PhysicsSystem::StaticMoved(const Placed& placed) {
    if (staticsStale_ || placed.gridIndex < 0) {
        staticsStale_ = true;
        return;
    }
    const btCollisionObject& object = *placed.collider->own_->object;
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    staticsStale_ = !staticGrid_.Move(placed.gridIndex, FromBullet(min), FromBullet(max));
}

Subscription PhysicsSystem::OnBodiesTouched(std::function<void(Collider&, Collider&)> listener) {
    // Function objects cannot be compared, so the id is what finds the entry again when the
    // subscription ends.
    const std::uint64_t id = nextListenerId_++;
    touchListeners_.push_back({id, std::move(listener)});
    return Subscription([this, id] {
        std::erase_if(touchListeners_, [id](const TouchListener& l) { return l.id == id; });
    });
}

Subscription PhysicsSystem::BeforeExtraStep(std::function<void()> listener) {
    return extraStepListeners_->Add([call = std::move(listener)](const Unit&) { call(); });
}

// A collider on a body causes that body to be rebuilt; any other is queued to become an object of
// its own.
void PhysicsSystem::ColliderEnabled(Collider& collider) {
    if (RigidBody* body = collider.AttachedRigidBody()) {
        BodyPartsChanged(*body);
        return;
    }
    AddOnce(pendingColliders_, &collider);
}

// Handles whichever state the collider is in: still queued, in the world on its own, or part of a
// body, which is then rebuilt without it.
void PhysicsSystem::ColliderDisabled(Collider& collider) {
    EraseValue(pendingColliders_, &collider);
    if (collider.own_->proxy.inWorld) {
        std::erase_if(standalone_,
                      [&collider](const Placed& placed) { return placed.collider == &collider; });
        gridsStale_ = true;
        staticsStale_ = true;
        collider.own_->system = nullptr;
        world_->Remove(collider.own_->proxy);
    }
    if (RigidBody* body = collider.AttachedRigidBody()) {
        BodyPartsChanged(*body);
    }
}

// Only queues, so colliders and wheels enabled before the next Flush are all picked up by a single
// build.
void PhysicsSystem::BodyEnabled(RigidBody& body) {
    AddOnce(pendingBodies_, &body);
}

// Also the first half of a rebuild in BuildBody. The Bullet objects stay in the body's state, so
// it can return to the world without making them again.
void PhysicsSystem::BodyDisabled(RigidBody& body) {
    EraseValue(pendingBodies_, &body);
    auto& state = *body.state_;
    if (!state.proxy.inWorld) {
        return;
    }
    EraseValue(bodies_, &body);
    ++bodiesVersion_;
    gridsStale_ = true;
    state.system = nullptr;
    state.resting = false;
    world_->Remove(state.proxy);
}

void PhysicsSystem::BodyPartsChanged(RigidBody& body) {
    // A body not in the world picks up its parts when it is built.
    if (body.InWorld()) {
        AddOnce(pendingBodies_, &body);
    }
}

// Transforms win over Bullet only where something else changed them: a pose that differs from the
// one last written was set from outside. Kinematic bodies are copied on every step.
void PhysicsSystem::SyncBeforeStep() {
    for (RigidBody* body : bodies_) {
        auto& state = *body->state_;
        const Transform& transform = body->GetTransform();
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        if (body->isKinematic || !(position == state.writtenPosition) ||
            !(rotation == state.writtenRotation)) {
            body->Wake();
            const btTransform pose = ToBullet(position, rotation);
            state.body->setWorldTransform(pose);
            // The interpolation pose moves along, which leaves no gap between the two that Bullet
            // could read as motion.
            state.body->setInterpolationWorldTransform(pose);
            world_->Dynamics().updateSingleAabb(state.body.get());
            state.writtenPosition = position;
            state.writtenRotation = rotation;
        }
        // Steering, drive and brake values set on a sleeping car reach Bullet only once it is
        // awake.
        if (!state.vehicle || !state.body->isActive()) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(state.wheels.size()); ++i) {
            const WheelCollider& wheel = *state.wheels[i];
            // Torque becomes force at the tyre by dividing by the radius: 300 over 0.3 gives 1000.
            // The lower bound prevents a division by zero.
            const float radius = std::max(wheel.radius, 0.01f);
            state.vehicle->setSteeringValue(wheel.steerAngle * Mathf::Deg2Rad, i);
            state.vehicle->applyEngineForce(wheel.motorTorque / radius, i);
            state.vehicle->SetBrakeForce(i, std::max(wheel.brakeTorque, 0.0f) / radius);
        }
    }
    for (Placed& placed : standalone_) {
        const Vector3 position = placed.transform->Position();
        const Quaternion rotation = placed.transform->Rotation();
        if (!(position == placed.position) || !(rotation == placed.rotation)) {
            const Collider& collider = *placed.collider;
            btCollisionObject& object = *collider.own_->object;
            // Must match the placement in BuildStandalone, or the collider would shift on its
            // first move.
            object.setWorldTransform(ToBullet(
                position +
                    rotation * Vector3::Scale(collider.center, placed.transform->LossyScale()),
                rotation));
            world_->Dynamics().updateSingleAabb(&object);
            // Only solid colliders are in a grid; one that moved within its cells stays.
            if (collider.own_->proxy.kind == ProxyKind::Static) {
                StaticMoved(placed);
            }
            placed.position = position;
            placed.rotation = rotation;
        }
    }
}

void PhysicsSystem::UpdateVehicles() {
    // Wheels act before the step, as forces would: Bullet runs its actions after the bodies
    // have moved, so a velocity set between steps (a car held still) would otherwise wipe
    // out the suspension's push and let the body sink through its springs.
    for (RigidBody* body : bodies_) {
        SubsteppedVehicle* vehicle = body->state_->vehicle.get();
        if (vehicle != nullptr && body->state_->body->isActive()) {
            MaskedVehicleRaycaster& raycaster = *body->state_->raycaster;
            const Vector3 chassis = FromBullet(body->state_->body->getWorldTransform().getOrigin());
            // The raycaster keeps a pointer to the shared target buffer, so each car has to finish
            // its update before the next car gathers. The chassis position comes from Bullet,
            // which SyncBeforeStep has just brought up to date.
            raycaster.NewStep(GatherRayTargets(chassis, raycaster.Reach(), raycaster.GroundMask()));
            vehicle->updateAction(&world_->Dynamics(), fixedStep_);
        }
    }
}

// Copies the results to the transforms and remembers the written pose, which is what lets
// SyncBeforeStep recognise changes made from outside.
void PhysicsSystem::SyncAfterStep() {
    for (RigidBody* body : bodies_) {
        auto& state = *body->state_;
        // Kinematic bodies follow their transforms; sleeping ones did not move.
        if (body->isKinematic || !state.body->isActive()) {
            continue;
        }
        const btTransform& pose = state.body->getWorldTransform();
        state.writtenPosition = FromBullet(pose.getOrigin());
        state.writtenRotation = FromBullet(pose.getRotation());
        body->GetTransform().SetPositionAndRotation(state.writtenPosition, state.writtenRotation);
        // The transform may round what it was given; compare against what it now holds.
        state.writtenPosition = body->GetTransform().Position();
        state.writtenRotation = body->GetTransform().Rotation();
        if (!state.vehicle) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(state.wheels.size()); ++i) {
            const btWheelInfo& info = state.vehicle->getWheelInfo(i);
            auto& wheel = *state.wheels[i]->state_;
            wheel.rotationDegrees = info.m_rotation * Mathf::Rad2Deg;
            if (!info.m_raycastInfo.m_isInContact) {
                // A wheel in the air gets an empty hit, so its last contact does not linger.
                wheel.hit = WheelHit{};
                continue;
            }
            wheel.hit.point = FromBullet(info.m_raycastInfo.m_contactPointWS);
            wheel.hit.normal = FromBullet(info.m_raycastInfo.m_contactNormalWS);
            wheel.hit.force = info.m_wheelsSuspensionForce;
            // Bullet's skid value is 1 at full grip and falls as the wheel slides, so 0.75 becomes
            // a slip of 0.25, or -0.25 when the engine force is negative.
            const float slide = 1.0f - info.m_skidInfo;
            wheel.hit.forwardSlip = info.m_engineForce < 0 ? -slide : slide;
        }
    }
}

// The kind must be checked before the cast, as the owner pointer carries no type. An index outside
// the parts, as for a body with one plain shape, falls back to the first collider.
Collider* PhysicsSystem::ColliderOf(const PhysicsProxy& proxy, int childIndex) const {
    if (!IsBody(proxy)) {
        return static_cast<Collider*>(proxy.owner);
    }
    const auto& parts = static_cast<RigidBody*>(proxy.owner)->Colliders();
    if (parts.empty()) {
        return nullptr;
    }
    if (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) {
        return parts[childIndex];
    }
    return parts.front();
}

void PhysicsSystem::TriggerEntered(PhysicsProxy& trigger, PhysicsProxy& other) {
    Collider* zone = ColliderOf(trigger);
    Collider* visitor = ColliderOf(other);
    if (zone == nullptr || visitor == nullptr) {
        return;
    }
    zone->GetSceneObject().NotifyTriggerEnter(*visitor);
    // The zone's reaction may have removed either object, in which case the visitor is not told.
    if (trigger.inWorld && other.inWorld) {
        visitor->GetSceneObject().NotifyTriggerEnter(*zone);
    }
}

void PhysicsSystem::TriggerLeft(PhysicsProxy& trigger, PhysicsProxy& other) {
    Collider* zone = ColliderOf(trigger);
    Collider* visitor = ColliderOf(other);
    if (zone == nullptr || visitor == nullptr) {
        return;
    }
    // When one side has just left the world only the other side hears about it.
    if (trigger.inWorld) {
        zone->GetSceneObject().NotifyTriggerLeave(*visitor);
    }
    // Read only after the zone has reacted, so a visitor removed by that reaction hears nothing.
    if (other.inWorld) {
        visitor->GetSceneObject().NotifyTriggerLeave(*zone);
    }
}

void PhysicsSystem::BodiesTouched(PhysicsProxy& a, PhysicsProxy& b) {
    Collider* first = ColliderOf(a);
    Collider* second = ColliderOf(b);
    if (first == nullptr || second == nullptr) {
        return;
    }
    // Works on a copy because a listener may subscribe or unsubscribe during the calls; one
    // removed midway still gets this touch.
    const auto listeners = touchListeners_;
    for (const TouchListener& listener : listeners) {
        listener.call(*first, *second);
    }
}

}  // namespace Engine
