#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/subscriber_list.hpp"
#include "platform/core/subscription.hpp"
#include "platform/core/vector3.hpp"
#include "platform/physics/body_grid.hpp"
#include "platform/physics/physics_listener.hpp"
#include "platform/physics/physics_proxy.hpp"
#include "platform/physics/ray_targets.hpp"
#include "platform/reactive/stream.hpp"

namespace Engine {

class Collider;
class PhysicsWorld;
class RigidBody;
class Scene;
class SceneObject;
class Transform;
class WheelCollider;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

// The physics of one scene (a scene service). In the physics phase of every frame it runs
// fixed steps from an accumulator, at most `maxStepsPerFrame` (the rest of a slow frame is
// dropped), and delivers trigger enter and leave to the objects' components.
//
// The components' frame step runs after the physics phase, so every step is preceded by
// one, except the further steps of a long frame. Controllers that must act before every
// step (a driver that keeps its distance) listen for those with BeforeExtraStep.
class PhysicsSystem : private PhysicsListener {
public:
    static constexpr float DefaultFixedStep = 1.0f / 50.0f;
    // Enough steps for the longest frame the clock lets through, so physics keeps up with
    // the game's time; the clock's clamp is what keeps a slow frame from spiralling.
    static constexpr int DefaultMaxStepsPerFrame = 13;

    // The scene's physics, created on first use.
    static PhysicsSystem& Of(Scene& scene);

    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    float FixedStep() const { return fixedStep_; }
    // Steps of zero or less are refused.
    void SetFixedStep(float seconds);
    int maxStepsPerFrame = DefaultMaxStepsPerFrame;
    std::uint64_t StepCount() const { return steps_; }

    PhysicsWorld& World() { return *world_; }
    void SetLayersCollide(int layerA, int layerB, bool collide);

    // The frame hook: fixed steps for `seconds` of frame time.
    void Advance(float seconds);
    // Brings newly enabled colliders and bodies into the world now.
    void Flush();

    // The closest solid collider on the layers along the ray (triggers when asked).
    bool Raycast(Vector3 origin, Vector3 direction, float length, std::uint32_t layerMask,
                 RaycastHit& hit, bool hitTriggers = false);

    // The solid colliders on the layers that a ray of up to `radius` from `center` can
    // reach, for casting many rays from there (RayTargets::Raycast). Moving bodies are
    // found through a grid rebuilt once per step. Valid until the next call.
    const RayTargets& RayTargetsNear(Vector3 center, float radius, std::uint32_t layerMask);

    // Whether some body on the layers within `radius` of `center` (by its bounds) moves:
    // one not held still (RigidBody::Rest). As of the last step.
    bool AnyMovingBodyNear(Vector3 center, float radius, std::uint32_t layerMask);
    // Counts the bodies that came into the world or left it.
    std::uint64_t BodiesVersion() const { return bodiesVersion_; }

    // Called before each step of a frame after its first, in the order of subscribing; one
    // subscribed while they run is first called before the next step.
    Subscription BeforeExtraStep(std::function<void()> listener);

    // Called once whenever two moving bodies start touching.
    Subscription OnBodiesTouched(std::function<void(Collider&, Collider&)> listener);

private:
    friend class Collider;
    friend class RigidBody;
    friend class WheelCollider;

    void ColliderEnabled(Collider& collider);
    void ColliderDisabled(Collider& collider);
    void BodyEnabled(RigidBody& body);
    void BodyDisabled(RigidBody& body);
    void BodyPartsChanged(RigidBody& body);

    void BuildStandalone(Collider& collider);
    void BuildBody(RigidBody& body);
    void BuildVehicle(RigidBody& body);
    void SyncBeforeStep();
    void UpdateVehicles();
    void SyncAfterStep();
    Collider* ColliderOf(const PhysicsProxy& proxy, int childIndex = -1) const;
    const RayTargets& GatherRayTargets(Vector3 center, float radius, std::uint32_t layerMask);
    struct Placed;
    // Rebuilds what is stale of the grids: the bodies' after each step, the standalone
    // colliders' when one comes, goes or leaves its cells.
    void RefreshGrids();
    void RebuildBodyGrid();
    void RebuildStaticGrid();
    void StaticMoved(const Placed& placed);

    void TriggerEntered(PhysicsProxy& trigger, PhysicsProxy& other) override;
    void TriggerLeft(PhysicsProxy& trigger, PhysicsProxy& other) override;
    void BodiesTouched(PhysicsProxy& a, PhysicsProxy& b) override;

    struct TouchListener {
        std::uint64_t id;
        std::function<void(Collider&, Collider&)> call;
    };
    Scene& scene_;
    std::unique_ptr<PhysicsWorld> world_;
    float fixedStep_ = DefaultFixedStep;
    float accumulator_ = 0.0f;
    std::uint64_t steps_ = 0;
    std::vector<Collider*> pendingColliders_;
    std::vector<RigidBody*> pendingBodies_;
    // A standalone collider and the placement last written to the world, side by side, so
    // that looking for moved ones in each step reads only these and the transforms.
    struct Placed {
        Collider* collider;
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        // Its place in the grid of solid standalone colliders; -1 when not there.
        int gridIndex = -1;
    };
    std::vector<Placed> standalone_;
    std::vector<RigidBody*> bodies_;
    std::uint64_t bodiesVersion_ = 0;
    std::vector<TouchListener> touchListeners_;
    std::shared_ptr<Detail::SubscriberList<Unit>> extraStepListeners_ =
        std::make_shared<Detail::SubscriberList<Unit>>();
    std::uint64_t nextListenerId_ = 1;
    // The bounds of `bodies_` (rebuilt after each step) and of the solid standalone
    // colliders (rebuilt when one comes, goes or leaves its cells), for RayTargetsNear.
    BodyGrid bodyGrid_{16.0f};
    std::uint32_t bodyLayers_ = 0;
    std::size_t bodyShapes_ = 0;
    // Road pieces are large: coarser cells keep them in the grid.
    BodyGrid staticGrid_{64.0f};
    std::uint32_t staticLayers_ = 0;
    std::vector<Collider*> gridStatics_;
    std::size_t staticShapes_ = 0;
    bool gridsStale_ = true;
    bool staticsStale_ = true;
    std::vector<int> gridHits_;
    RayTargets rayTargets_;
    Subscription hook_;
};

static_assert(PhysicsSystem::DefaultMaxStepsPerFrame * PhysicsSystem::DefaultFixedStep >=
              Clock::DefaultMaxDeltaTime);

}  // namespace Engine
