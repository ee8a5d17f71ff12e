// Turning colliders, bodies and wheels into Bullet objects when they join the world.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/masked_vehicle_raycaster.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/substepped_vehicle.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace Engine {
namespace {

// Handed to Bullet as the cap on each wheel's suspension push; it is set so high that stiffness
// and damping normally decide the force.
constexpr float kMaxSuspensionForce = 1e6f;

// Leaves out triggers, which stay objects of their own, and disabled colliders. The order returned
// becomes the order of the compound's children, which ColliderOf relies on to turn a child index
// back into a collider.
std::vector<Collider*> BodyColliders(const RigidBody& body) {
    std::vector<Collider*> parts;
    for (Collider* collider : body.GetComponents<Collider>()) {
        if (!collider->isTrigger && collider->IsActiveAndEnabled()) {
            parts.push_back(collider);
        }
    }
    return parts;
}

// The wheels sit on child objects, so the search goes down the hierarchy; the check on the
// attached body drops wheels that belong to another body nested below this one. A wheel's place in
// this list is also its index in the Bullet vehicle.
std::vector<WheelCollider*> BodyWheels(const RigidBody& body) {
    std::vector<WheelCollider*> wheels;
    for (WheelCollider* wheel : body.GetSceneObject().GetComponentsInChildren<WheelCollider>()) {
        if (wheel->IsActiveAndEnabled() && wheel->AttachedRigidBody() == &body) {
            wheels.push_back(wheel);
        }
    }
    return wheels;
}

}  // namespace

// Runs from Flush, possibly some time after the collider was queued, so it checks again that the
// collider is still enabled and has not become part of a body.
void PhysicsSystem::BuildStandalone(Collider& collider) {
    if (!collider.IsActiveAndEnabled() || collider.AttachedRigidBody() != nullptr) {
        return;
    }
    auto& own = *collider.own_;
    // A second build would list the collider twice in standalone_.
    if (own.proxy.inWorld) {
        return;
    }
    const Transform& transform = collider.GetTransform();
    // Bullet keeps only a raw pointer to the shape, so `own` has to hold the shape for as long as
    // the object uses it.
    own.shape = collider.CreateShape(transform.LossyScale());
    own.object.reset(new btCollisionObject());
    own.object->setCollisionShape(own.shape.get());
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // The centre is scaled first and then rotated: with position (10, 0, 0), no rotation, scale
    // (2, 1, 1) and centre (1, 0, 0), the object lands at (12, 0, 0). SyncBeforeStep repeats this
    // formula when the transform moves.
    own.object->setWorldTransform(ToBullet(
        position + rotation * Vector3::Scale(collider.center, transform.LossyScale()), rotation));
    own.proxy.object = own.object.get();
    own.proxy.kind = collider.isTrigger ? ProxyKind::Trigger : ProxyKind::Static;
    // Clamped to a valid table index, so layer 40 becomes 31 and layer -1 becomes 0.
    own.proxy.layer = std::clamp(collider.GetSceneObject().Layer(), 0, PhysicsLayers::Count - 1);
    own.proxy.owner = &collider;
    own.system = this;
    world_->Add(own.proxy);
    // Keeps the transform's own pose, without the centre offset, because SyncBeforeStep compares
    // it with the transform. The grid index stays -1 until RebuildStaticGrid assigns one.
    standalone_.push_back({&collider, &transform, position, rotation, -1});
    gridsStale_ = true;
    staticsStale_ = true;
}

// Either builds new Bullet objects or, when the parts and the scale are the same as last time,
// puts the old ones back into the world with a fresh pose and velocity.
void PhysicsSystem::BuildBody(RigidBody& body) {
    if (!body.IsActiveAndEnabled()) {
        return;
    }
    auto& state = *body.state_;
    if (state.proxy.inWorld) {
        // Parts changed while in the world: take it out and build it again.
        BodyDisabled(body);
    }
    const Transform& transform = body.GetTransform();
    const Vector3 scale = transform.LossyScale();
    std::vector<Collider*> colliders = BodyColliders(body);
    std::vector<WheelCollider*> wheels = BodyWheels(body);
    // The lists are compared element by element, so a different order of the same parts also
    // counts as a change.
    const bool reuse = state.body && colliders == state.colliders && wheels == state.wheels &&
                       scale == state.builtScale;
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const btTransform pose = ToBullet(position, rotation);

    if (!reuse) {
        // Users go before what they point to: the vehicle refers to the raycaster and the body,
        // the body to its shape, and a compound shape to its parts.
        state.vehicle.reset();
        state.raycaster.reset();
        state.body.reset();
        state.shape.reset();
        state.parts.clear();
        state.colliders = std::move(colliders);
        state.wheels = std::move(wheels);
        state.builtScale = scale;
        // A compound is needed as soon as there is an offset or more than one part; a body without
        // colliders gets an empty compound.
        if (state.colliders.size() == 1 && state.colliders.front()->center == Vector3::Zero()) {
            state.shape = state.colliders.front()->CreateShape(scale);
        } else {
            auto compound = std::make_unique<btCompoundShape>();
            for (Collider* collider : state.colliders) {
                // A compound does not own its children, so `parts` keeps them alive.
                state.parts.push_back(collider->CreateShape(scale));
                compound->addChildShape(
                    btTransform(btQuaternion::getIdentity(),
                                ToBullet(Vector3::Scale(collider->center, scale))),
                    state.parts.back().get());
            }
            state.shape.reset(compound.release());
        }
        // Bullet takes mass 0 to mean a body that forces cannot move. The lower bound keeps a
        // dynamic body with mass 0 or less from turning into one; it gets 0.0001 instead.
        const float mass = body.isKinematic ? 0.0f : std::max(body.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            state.shape->calculateLocalInertia(mass, inertia);
        }
        // There is no motion state, so poses pass directly through the world transform, copied by
        // SyncBeforeStep and SyncAfterStep.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, state.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        state.body.reset(new btRigidBody(info));
    }

    btRigidBody& rigid = *state.body;
    // From here on the steps serve new and reused bodies alike; a reused one still carries the
    // pose, speed and forces of its last stay in the world.
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    rigid.setDamping(std::clamp(body.drag, 0.0f, 1.0f), std::clamp(body.angularDrag, 0.0f, 1.0f));
    rigid.setLinearVelocity(ToBullet(state.pendingVelocity));
    rigid.setAngularVelocity(ToBullet(state.pendingAngularVelocity));
    rigid.setInterpolationLinearVelocity(ToBullet(state.pendingVelocity));
    rigid.setInterpolationAngularVelocity(ToBullet(state.pendingAngularVelocity));
    rigid.clearForces();
    // The pending velocities are used up by one build; the next one starts from rest unless they
    // are set again.
    state.pendingVelocity = Vector3::Zero();
    state.pendingAngularVelocity = Vector3::Zero();
    // Recording the pose keeps SyncBeforeStep from taking it for a move made from outside.
    state.writtenPosition = position;
    state.writtenRotation = rotation;

    state.proxy.object = &rigid;
    state.proxy.kind = body.isKinematic ? ProxyKind::Kinematic : ProxyKind::Dynamic;
    state.proxy.layer = std::clamp(body.GetSceneObject().Layer(), 0, PhysicsLayers::Count - 1);
    state.proxy.owner = &body;
    state.system = this;
    world_->Add(state.proxy);
    // Set after Add, because Bullet gives a body the world's gravity on joining unless the flag
    // forbids it. Both branches write flag and gravity, since a reused body may hold the opposite
    // choice.
    if (body.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(world_->Dynamics().getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    bodies_.push_back(&body);
    ++bodiesVersion_;
    gridsStale_ = true;
    BuildVehicle(body);
}

// Needs the proxy's layer and the finished body, so BuildBody calls it last. A reused body keeps
// its vehicle, and only the sub-steps and the suspension are set again.
void PhysicsSystem::BuildVehicle(RigidBody& body) {
    auto& state = *body.state_;
    if (state.wheels.empty()) {
        return;
    }
    if (!state.vehicle) {
        std::uint32_t ground = 0;
        for (const WheelCollider* wheel : state.wheels) {
            // All wheels share one raycaster, so each wheel sees the union of their layers: masks
            // 4 and 8 give 12.
            ground |= wheel->groundLayers;
        }
        // The body's own layer is taken out, or the rays, which start at the chassis, could hit
        // the car itself.
        ground &= ~PhysicsLayers::MaskOf(state.proxy.layer);
        state.raycaster.reset(new MaskedVehicleRaycaster(ground));
        btRaycastVehicle::btVehicleTuning tuning;
        state.vehicle.reset(new SubsteppedVehicle(tuning, state.body.get(), state.raycaster.get()));
        // The axis indices for right, up and forward: x, y and z.
        state.vehicle->setCoordinateSystem(0, 1, 2);
        const Transform& chassis = body.GetTransform();
        const Quaternion inverse = Quaternion::Inverse(chassis.Rotation());
        for (const WheelCollider* wheel : state.wheels) {
            // The wheel's offset turned into the chassis' axes. With an unrotated chassis at (10,
            // 0, 0), a wheel at (11, 0, 2) gives (1, 0, 2), and its positive z makes it a front
            // wheel.
            const Vector3 local = inverse * (wheel->GetTransform().Position() - chassis.Position());
            btWheelInfo& info = state.vehicle->addWheel(
                ToBullet(local), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                wheel->suspensionDistance, wheel->radius, tuning, local.z > 0);
            info.m_suspensionStiffness = wheel->suspensionStiffness;
            info.m_wheelsDampingCompression = wheel->dampingCompression;
            info.m_wheelsDampingRelaxation = wheel->dampingRelaxation;
            info.m_frictionSlip = wheel->friction;
            info.m_rollInfluence = wheel->rollInfluence;
            info.m_maxSuspensionForce = kMaxSuspensionForce;
            // Bullet wants the travel in centimetres: 0.3 becomes 30.
            info.m_maxSuspensionTravelCm = wheel->suspensionDistance * 100.0f;
            // The sum of the three lengths is the farthest the ray's end can be from the chassis'
            // centre, whatever their directions: 1.5 + 0.3 + 0.35 gives 2.15.
            state.raycaster->CoverWheel(info.m_chassisConnectionPointCS.length() +
                                        info.getSuspensionRestLength() + info.m_wheelsRadius);
        }
    }
    state.vehicle->ConfigureSubsteps(body.substeps_.speedThreshold, body.substeps_.below,
                                     body.substeps_.above);
    // Springs return to rest length first, because the wheel transforms computed next depend on
    // that length.
    state.vehicle->resetSuspension();
    for (int i = 0; i < state.vehicle->getNumWheels(); ++i) {
        state.vehicle->updateWheelTransform(i, false);
    }
}

}  // namespace Engine
