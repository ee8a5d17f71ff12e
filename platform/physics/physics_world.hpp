#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/physics_listener.hpp"
#include "platform/physics/physics_proxy.hpp"

namespace Engine {

struct PhysicsRayHit {
    PhysicsProxy* proxy = nullptr;
    btVector3 point;
    btVector3 normal;
    float distance = 0;
    // Index of the compound child that was hit, -1 for a simple shape.
    int childIndex = -1;
};

// A Bullet dynamics world with trigger volumes, layer-masked ray casts and contact events.
// Triggers only pair with moving bodies, so a trigger lying on static road pieces costs
// nothing in the broadphase.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }
    void SetListener(PhysicsListener* listener) { listener_ = listener; }
    void SetGravity(const btVector3& gravity) { dynamics_->setGravity(gravity); }

    // Adds the proxy's object; a Dynamic or Kinematic object must be a btRigidBody.
    void Add(PhysicsProxy& proxy);
    // Removes the proxy's object; open trigger contacts with it are reported as left.
    void Remove(PhysicsProxy& proxy);
    // Which layers collide with which (all pairs by default); triggers follow the same table.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // Advances by exactly one step of `seconds`, then reports trigger and contact changes.
    void Step(float seconds);

    // The closest object on `layerMask` along the ray; triggers only when `hitTriggers`.
    std::optional<PhysicsRayHit> Raycast(const btVector3& origin, const btVector3& direction,
                                         float length, std::uint32_t layerMask,
                                         bool hitTriggers = false) const;

    // Trigger contacts open now (trigger, other), for queries and tests.
    std::vector<std::pair<PhysicsProxy*, PhysicsProxy*>> OpenTriggerContacts() const;

    static PhysicsProxy* ProxyOf(const btCollisionObject* object);

private:
    using Pair = std::pair<PhysicsProxy*, PhysicsProxy*>;
    struct PairFilter;

    void CollectContacts(std::vector<Pair>& triggers, std::vector<Pair>& bodies) const;
    void Report(const std::vector<Pair>& entered, const std::vector<Pair>& left,
                const std::vector<Pair>& touched);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<PairFilter> filter_;
    PhysicsListener* listener_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    std::uint32_t layerCollisions_[32];
    std::vector<Pair> triggerContacts_;
    std::vector<Pair> bodyContacts_;
    // A step's contacts and changes, kept so that a step reuses their room.
    struct StepContacts {
        std::vector<Pair> triggers;
        std::vector<Pair> bodies;
        std::vector<Pair> entered;
        std::vector<Pair> left;
        std::vector<Pair> touched;
    };
    StepContacts step_;
};

}  // namespace Engine
