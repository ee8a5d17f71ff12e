/*
 * Runs a Bullet world one step at a time and turns its contacts into events. Add gives a proxy its
 * serial and sets its Bullet flags by kind, and the pair filter then decides by kind and layer
 * which objects may meet. After each step the touching pairs are gathered, sorted by serial and
 * compared with those kept from the step before, and the differences go to the listener. Remove
 * also drops a proxy's contacts from the kept lists. Proxies are not owned here and are found
 * again through Bullet's user pointer.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

bool IsMoving(const PhysicsProxy& proxy) {
    return proxy.kind == ProxyKind::Dynamic || proxy.kind == ProxyKind::Kinematic;
}

// Orders pairs by the proxies' insertion serials so that events come out the same way in
// every run, whatever the addresses.
bool SerialLess(const std::pair<PhysicsProxy*, PhysicsProxy*>& a,
                const std::pair<PhysicsProxy*, PhysicsProxy*>& b) {
    if (a.first->serial != b.first->serial) {
        return a.first->serial < b.first->serial;
    }
    return a.second->serial < b.second->serial;
}

// Bullet keeps a manifold for a pair that is merely close, with positive distances at its points.
// Only a point at zero or below counts as touching, so a gap of 0.01 is no contact.
bool ManifoldTouches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0) {
            return true;
        }
    }
    return false;
}

struct MaskedClosestRay : btCollisionWorld::ClosestRayResultCallback {
    MaskedClosestRay(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

    // Takes the place of Bullet's own group and mask test. Bit n of the mask stands for layer n,
    // so a mask of 8 admits layer 3 alone; objects without a proxy are passed over.
    bool needsCollision(btBroadphaseProxy* handle) const override {
        const auto* object = static_cast<const btCollisionObject*>(handle->m_clientObject);
        const PhysicsProxy* proxy = PhysicsWorld::ProxyOf(object);
        if (proxy == nullptr || (layerMask & (1u << proxy->layer)) == 0) {
            return false;
        }
        return hitTriggers || proxy->kind != ProxyKind::Trigger;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        // Bullet calls this for each closer hit it finds. Clearing the index first keeps a nearer
        // simple shape from inheriting the child of a compound hit farther off.
        childIndex = -1;
        if (result.m_localShapeInfo != nullptr &&
            result.m_collisionObject->getCollisionShape()->isCompound()) {
            childIndex = result.m_localShapeInfo->m_triangleIndex;
        }
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }

    std::uint32_t layerMask;
    bool hitTriggers;
    int childIndex = -1;
};

// A moving body's bounds are widened ahead of it by this share of their half size, so
// that a car re-enters the broadphase's tree (and searches it for new pairs) every few
// steps rather than every step. Pairs only start the narrow phase; contacts are the same.
constexpr float kBoundsPrediction = 0.5f;

std::unique_ptr<btBroadphaseInterface> MakeBroadphase() {
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    broadphase->setVelocityPrediction(kBoundsPrediction);
    return broadphase;
}

}  // namespace

struct PhysicsWorld::PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& owner) : world(owner) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const PhysicsProxy* pa = ProxyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const PhysicsProxy* pb = ProxyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        if (pa == nullptr || pb == nullptr) {
            return false;
        }
        // A trigger pairs with moving bodies only; two static things never pair.
        const bool aTrigger = pa->kind == ProxyKind::Trigger;
        const bool bTrigger = pb->kind == ProxyKind::Trigger;
        if (aTrigger || bTrigger) {
            if (aTrigger && bTrigger) {
                return false;
            }
            // Exactly one of the two is a trigger here, and the other must move: a trigger on a
            // static road is refused, while one met by a kinematic body goes on to the layer test.
            if (!IsMoving(aTrigger ? *pb : *pa)) {
                return false;
            }
        } else if (!IsMoving(*pa) && !IsMoving(*pb)) {
            return false;
        }
        return world.LayersCollide(pa->layer, pb->layer);
    }

    const PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())),
      filter_(std::make_unique<PairFilter>(*this)) {
    std::fill(std::begin(layerCollisions_), std::end(layerCollisions_), ~0u);
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(btVector3(0, -9.81f, 0));
    // Static objects keep their bounds (they sleep, see Add); whoever moves one refreshes them.
    dynamics_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Goes from the last object down because Bullet fills a removed slot with the last entry,
    // which would make an upward loop skip objects.
    for (int i = dynamics_->getNumCollisionObjects() - 1; i >= 0; --i) {
        btCollisionObject* object = dynamics_->getCollisionObjectArray()[i];
        if (PhysicsProxy* proxy = ProxyOf(object)) {
            proxy->inWorld = false;
        }
        dynamics_->removeCollisionObject(object);
    }
}

PhysicsProxy* PhysicsWorld::ProxyOf(const btCollisionObject* object) {
    return object == nullptr ? nullptr : static_cast<PhysicsProxy*>(object->getUserPointer());
}

void PhysicsWorld::Add(PhysicsProxy& proxy) {
    if (proxy.inWorld || proxy.object == nullptr) {
        return;
    }
    // A proxy that comes back gets a new serial. A serial must not change while kept pairs name
    // its proxy, or the sorted lists would fall out of order; Remove erases those pairs first.
    proxy.serial = nextSerial_++;
    // Set before the object goes in, since the broadphase may ask the pair filter about it during
    // the add, and the filter refuses an object without a proxy.
    proxy.object->setUserPointer(&proxy);
    int flags = proxy.object->getCollisionFlags();
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    switch (proxy.kind) {
        case ProxyKind::Static:
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            break;
        case ProxyKind::Trigger:
            flags |=
                btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
            break;
        case ProxyKind::Kinematic:
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            break;
        case ProxyKind::Dynamic:
            break;
    }
    proxy.object->setCollisionFlags(flags);
    if (IsMoving(proxy)) {
        proxy.object->setActivationState(DISABLE_DEACTIVATION);
        dynamics_->addRigidBody(static_cast<btRigidBody*>(proxy.object));
    } else {
        // Bullet refreshes the bounds of every awake object in each step, and an object whose
        // bounds were refreshed stays among the broadphase's moving ones. Asleep, a static
        // object joins the broadphase's tree of fixed objects; whoever moves one refreshes it.
        proxy.object->forceActivationState(ISLAND_SLEEPING);
        dynamics_->addCollisionObject(proxy.object);
    }
    proxy.inWorld = true;
}

void PhysicsWorld::Remove(PhysicsProxy& proxy) {
    if (!proxy.inWorld) {
        return;
    }
    proxy.inWorld = false;
    std::vector<Pair> left;
    auto involves = [&proxy](const Pair& p) { return p.first == &proxy || p.second == &proxy; };
    // The ended pairs are copied out, then dropped from both lists; otherwise the next step would
    // compare against a proxy that may no longer exist. Erasing keeps the order of the rest, so
    // the lists stay sorted.
    std::copy_if(triggerContacts_.begin(), triggerContacts_.end(), std::back_inserter(left),
                 involves);
    std::erase_if(triggerContacts_, involves);
    std::erase_if(bodyContacts_, involves);
    if (IsMoving(proxy)) {
        dynamics_->removeRigidBody(static_cast<btRigidBody*>(proxy.object));
    } else {
        dynamics_->removeCollisionObject(proxy.object);
    }
    // Only the side that stays in the world hears that the contact ended.
    if (listener_ != nullptr) {
        for (const Pair& pair : left) {
            if (pair.first->inWorld || pair.second->inWorld) {
                listener_->TriggerLeft(*pair.first, *pair.second);
            }
        }
    }
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Both rows are written so that the table reads the same either way round: parting layers 2
    // and 5 clears bit 5 of row 2 and bit 2 of row 5.
    const auto set = [collide](std::uint32_t& row, int bit) {
        row = collide ? (row | (1u << bit)) : (row & ~(1u << bit));
    };
    set(layerCollisions_[layerA], layerB);
    set(layerCollisions_[layerB], layerA);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    // Layers must lie between 0 and 31, since each serves both as a row of the table and as a bit
    // in a 32-bit word.
    return (layerCollisions_[layerA] & (1u << layerB)) != 0;
}

void PhysicsWorld::Step(float seconds) {
    // With zero substeps allowed, Bullet simulates the given time as one step, without its own
    // accumulator, so the caller decides the step length.
    dynamics_->stepSimulation(seconds, 0, seconds);

    StepContacts& now = step_;
    now.triggers.clear();
    now.bodies.clear();
    now.entered.clear();
    now.left.clear();
    now.touched.clear();
    CollectContacts(now.triggers, now.bodies);
    // Both lists must be sorted and free of repeats for this. If trigger T held A and now holds A
    // and B, T-B has entered and nothing has left; if it then holds only B, T-A has left.
    std::set_difference(now.triggers.begin(), now.triggers.end(), triggerContacts_.begin(),
                        triggerContacts_.end(), std::back_inserter(now.entered), SerialLess);
    std::set_difference(triggerContacts_.begin(), triggerContacts_.end(), now.triggers.begin(),
                        now.triggers.end(), std::back_inserter(now.left), SerialLess);
    std::set_difference(now.bodies.begin(), now.bodies.end(), bodyContacts_.begin(),
                        bodyContacts_.end(), std::back_inserter(now.touched), SerialLess);
    // The new contacts are put in place before anyone is told, since a reaction may call Remove,
    // which works on these lists. A reaction must not call Step, which would clear the lists being
    // reported.
    triggerContacts_.swap(now.triggers);
    bodyContacts_.swap(now.bodies);
    Report(now.entered, now.left, now.touched);
}

void PhysicsWorld::CollectContacts(std::vector<Pair>& triggers, std::vector<Pair>& bodies) const {
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        if (!ManifoldTouches(*manifold)) {
            continue;
        }
        PhysicsProxy* a = ProxyOf(manifold->getBody0());
        PhysicsProxy* b = ProxyOf(manifold->getBody1());
        if (a == nullptr || b == nullptr) {
            continue;
        }
        if (b->kind == ProxyKind::Trigger) {
            std::swap(a, b);
        }
        if (a->kind == ProxyKind::Trigger) {
            triggers.emplace_back(a, b);
        } else if (a->kind == ProxyKind::Dynamic && b->kind == ProxyKind::Dynamic) {
            // Bullet may name the two bodies in either order, so the pair is stored with the lower
            // serial first; A-B and B-A then count as one contact from step to step. Kinematic
            // bodies can enter triggers but are not counted here.
            bodies.emplace_back(a->serial < b->serial ? Pair(a, b) : Pair(b, a));
        }
    }
    std::sort(triggers.begin(), triggers.end(), SerialLess);
    // One pair can have several manifolds, for instance when several children of a compound touch.
    // Sorting brings the repeats together, so that a pair is reported once.
    triggers.erase(std::unique(triggers.begin(), triggers.end()), triggers.end());
    std::sort(bodies.begin(), bodies.end(), SerialLess);
    bodies.erase(std::unique(bodies.begin(), bodies.end()), bodies.end());
}

void PhysicsWorld::Report(const std::vector<Pair>& entered, const std::vector<Pair>& left,
                          const std::vector<Pair>& touched) {
    if (listener_ == nullptr) {
        return;
    }
    // A reaction may take an object out of the world; later events about it are dropped.
    const auto live = [](const Pair& p) { return p.first->inWorld && p.second->inWorld; };
    // Leaving goes out before entering, so a body that crosses from one trigger to the next in a
    // single step is out of the first before it is in the second. Proxies must outlive the report,
    // as their flags are read here.
    for (const Pair& pair : left) {
        if (live(pair)) {
            listener_->TriggerLeft(*pair.first, *pair.second);
        }
    }
    for (const Pair& pair : entered) {
        if (live(pair)) {
            listener_->TriggerEntered(*pair.first, *pair.second);
        }
    }
    for (const Pair& pair : touched) {
        if (live(pair)) {
            listener_->BodiesTouched(*pair.first, *pair.second);
        }
    }
}

std::optional<PhysicsRayHit> PhysicsWorld::Raycast(const btVector3& origin,
                                                   const btVector3& direction, float length,
                                                   std::uint32_t layerMask,
                                                   bool hitTriggers) const {
    if (length <= 0 || direction.fuzzyZero()) {
        return std::nullopt;
    }
    const btVector3 to = origin + direction.normalized() * length;
    MaskedClosestRay ray(origin, to, layerMask, hitTriggers);
    dynamics_->rayTest(origin, to, ray);
    if (!ray.hasHit()) {
        return std::nullopt;
    }
    PhysicsRayHit hit;
    hit.proxy = ProxyOf(ray.m_collisionObject);
    hit.point = ray.m_hitPointWorld;
    hit.normal = ray.m_hitNormalWorld;
    // The fraction runs from 0 at the origin to 1 at the end. With a length of 10, a hit at 0.25
    // lies 2.5 away, however long the given direction was.
    hit.distance = ray.m_closestHitFraction * length;
    hit.childIndex = ray.childIndex;
    return hit;
}

std::vector<std::pair<PhysicsProxy*, PhysicsProxy*>> PhysicsWorld::OpenTriggerContacts() const {
    return triggerContacts_;
}

}  // namespace Engine
