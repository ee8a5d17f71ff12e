/*
 * Runs PhysicsWorld on real Bullet objects and checks the events it reports and the objects its
 * rays hit. MakeBox builds a box with its proxy, the fixture's Add registers that proxy, and
 * stepping or removing makes the world call the Recorder, which turns each callback into a line of
 * text. Tests compare those lines in order, so an extra or repeated event fails as surely as an
 * absent one. Proxies point back at their fixtures, so they must leave the world before the
 * fixtures are freed.
 */
#include "platform/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

// A Bullet object with its proxy, owned by the test.
struct BodyFixture {
    // Declared before the object so that it is destroyed after it: the Bullet object keeps only a
    // raw pointer to its shape.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    PhysicsProxy proxy;
    std::string name;
};

// Sizes are half extents, so 0.5 on each axis gives a unit cube. Only a Dynamic box is a
// btRigidBody; the tests' casts to that type are valid for no other kind.
std::unique_ptr<BodyFixture> MakeBox(std::string name, ProxyKind kind, btVector3 halfExtents,
                                     btVector3 position, int layer = 0) {
    auto body = std::make_unique<BodyFixture>();
    body->name = std::move(name);
    body->shape = std::make_unique<btBoxShape>(halfExtents);
    const btTransform placement(btQuaternion::getIdentity(), position);
    if (kind == ProxyKind::Dynamic) {
        btVector3 inertia;
        // Fills in the inertia for a mass of 1; btVector3's default constructor leaves its values
        // unset.
        body->shape->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, body->shape.get(), inertia);
        // With no motion state, Bullet takes the starting pose from here.
        info.m_startWorldTransform = placement;
        body->object = std::make_unique<btRigidBody>(info);
    } else {
        body->object = std::make_unique<btCollisionObject>();
        body->object->setCollisionShape(body->shape.get());
        body->object->setWorldTransform(placement);
    }
    body->proxy.object = body->object.get();
    body->proxy.kind = kind;
    body->proxy.layer = layer;
    // The fixture lives on the heap, so this pointer and the proxy's address survive moves of the
    // unique_ptr.
    body->proxy.owner = body.get();
    return body;
}

const std::string& NameOf(const PhysicsProxy& proxy) {
    return static_cast<BodyFixture*>(proxy.owner)->name;
}

struct Recorder : PhysicsListener {
    void TriggerEntered(PhysicsProxy& trigger, PhysicsProxy& other) override {
        events.push_back("enter " + NameOf(trigger) + " " + NameOf(other));
    }
    void TriggerLeft(PhysicsProxy& trigger, PhysicsProxy& other) override {
        events.push_back("leave " + NameOf(trigger) + " " + NameOf(other));
    }
    void BodiesTouched(PhysicsProxy& a, PhysicsProxy& b) override {
        events.push_back("touch " + NameOf(a) + " " + NameOf(b));
    }
    std::vector<std::string> events;
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsWorldTest() { world.SetListener(&recorder); }
    // Runs while the recorder is still alive, so a leave reported during removal has somewhere to
    // go. The boxes are freed only after this body ends.
    ~PhysicsWorldTest() override {
        for (auto& body : bodies) {
            world.Remove(body->proxy);
        }
    }

    BodyFixture& Add(std::unique_ptr<BodyFixture> body) {
        world.Add(body->proxy);
        bodies.push_back(std::move(body));
        return *bodies.back();
    }

    void Run(float seconds) {
        // Two seconds make about 100 steps; rounding in the float sum can add one more.
        for (float t = 0; t < seconds; t += 0.02f) {
            world.Step(0.02f);
        }
    }

    PhysicsWorld world;
    Recorder recorder;
    std::vector<std::unique_ptr<BodyFixture>> bodies;
};

TEST_F(PhysicsWorldTest, FallingBodyEntersAndLeavesATriggerLyingOnTheGround) {
    Add(MakeBox("ground", ProxyKind::Static, {20, 0.5f, 20}, {0, -0.5f, 0}));
    Add(MakeBox("zone", ProxyKind::Trigger, {2, 2, 2}, {0, 1, 0}));
    BodyFixture& crate = Add(MakeBox("crate", ProxyKind::Dynamic, {0.5f, 0.5f, 0.5f}, {0, 6, 0}));

    // The crate's underside starts at 5.5 and the zone's top is at 3, so it falls 2.5 before
    // entering. Landing on the static ground must add no touch event.
    Run(2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"enter zone crate"}));

    // Pushed sideways out of the zone: the leave comes once it is clear.
    static_cast<btRigidBody*>(crate.object.get())->setLinearVelocity({10, 0, 0});
    world.Dynamics().setGravity({0, 0, 0});
    // The crate is clear once its centre passes x = 2 + 0.5, about a quarter of a second at speed
    // 10.
    Run(1);
    EXPECT_EQ(recorder.events.back(), "leave zone crate");
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(PhysicsWorldTest, RemovingABodyInsideATriggerReportsTheLeave) {
    Add(MakeBox("zone", ProxyKind::Trigger, {2, 2, 2}, {0, 0, 0}));
    BodyFixture& crate = Add(MakeBox("crate", ProxyKind::Dynamic, {0.5f, 0.5f, 0.5f}, {0, 0, 0}));
    world.Dynamics().setGravity({0, 0, 0});
    world.Step(0.02f);
    ASSERT_EQ(recorder.events, (std::vector<std::string>{"enter zone crate"}));

    // The leave must come from Remove itself, as no step runs before the check. The fixture's
    // destructor removes this proxy again, so Remove has to accept one that is already out.
    world.Remove(crate.proxy);
    EXPECT_EQ(recorder.events.back(), "leave zone crate");
    EXPECT_TRUE(world.OpenTriggerContacts().empty());
    world.Step(0.02f);
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(PhysicsWorldTest, TriggersIgnoreStaticBodiesAndOtherTriggers) {
    Add(MakeBox("ground", ProxyKind::Static, {20, 0.5f, 20}, {0, 0, 0}));
    Add(MakeBox("zone", ProxyKind::Trigger, {2, 2, 2}, {0, 0, 0}));
    Add(MakeBox("other zone", ProxyKind::Trigger, {2, 2, 2}, {1, 0, 0}));
    world.Step(0.02f);
    EXPECT_TRUE(recorder.events.empty());
    // All three boxes overlap, so a count of zero shows the pairs are filtered out in the
    // broadphase, before any contact is computed.
    EXPECT_EQ(world.Dynamics().getPairCache()->getNumOverlappingPairs(), 0);
}

TEST_F(PhysicsWorldTest, TwoBodiesMeetingReportOneTouch) {
    world.Dynamics().setGravity({0, 0, 0});
    BodyFixture& left = Add(MakeBox("left", ProxyKind::Dynamic, {0.5f, 0.5f, 0.5f}, {-3, 0, 0}));
    BodyFixture& right = Add(MakeBox("right", ProxyKind::Dynamic, {0.5f, 0.5f, 0.5f}, {3, 0, 0}));
    static_cast<btRigidBody*>(left.object.get())->setLinearVelocity({5, 0, 0});
    static_cast<btRigidBody*>(right.object.get())->setLinearVelocity({-5, 0, 0});
    // The faces are 5 apart and close at 10 per second, so they meet after half a second and the
    // run goes on past the contact.
    Run(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"touch left right"}));
}

TEST_F(PhysicsWorldTest, LayerTableKeepsLayersApart) {
    world.Dynamics().setGravity({0, 0, 0});
    world.SetLayersCollide(3, 4, false);
    BodyFixture& left = Add(MakeBox("left", ProxyKind::Dynamic, {0.5f, 0.5f, 0.5f}, {-3, 0, 0}, 3));
    Add(MakeBox("right", ProxyKind::Dynamic, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, 4));
    static_cast<btRigidBody*>(left.object.get())->setLinearVelocity({5, 0, 0});
    Run(1.5f);
    EXPECT_TRUE(recorder.events.empty());
    // A blocked box would stop near x = -1; unhindered it travels 7.5, to about 4.5.
    EXPECT_GT(left.object->getWorldTransform().getOrigin().x(), 2.0f);
}

struct RayCase {
    const char* label;
    // Bit n selects layer n, so 1u << 2 means layer 2 alone.
    std::uint32_t mask;
    bool hitTriggers;
    const char* expected;  // nullptr: no hit
    float distance;
};

class PhysicsRaycastTest : public PhysicsWorldTest,
                           public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRaycastTest, HitsTheClosestObjectOnTheMask) {
    // Along +z from the origin: a trigger at 3, a layer-1 box at 5, a layer-2 box at 8.
    Add(MakeBox("zone", ProxyKind::Trigger, {1, 1, 0.5f}, {0, 0, 3.5f}, 1));
    Add(MakeBox("near", ProxyKind::Static, {1, 1, 0.5f}, {0, 0, 5.5f}, 1));
    Add(MakeBox("far", ProxyKind::Static, {1, 1, 0.5f}, {0, 0, 8.5f}, 2));

    const RayCase& c = GetParam();
    // The direction has length 2 on purpose: the near box is expected at 5, not 2.5, so distances
    // are in world units whatever the direction's length.
    const auto hit = world.Raycast({0, 0, 0}, {0, 0, 2}, 10, c.mask, c.hitTriggers);
    if (c.expected == nullptr) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(NameOf(*hit->proxy), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3);
    EXPECT_NEAR(hit->normal.z(), -1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Masks, PhysicsRaycastTest,
                         ::testing::Values(RayCase{"all", ~0u, false, "near", 5},
                                           RayCase{"layer2", 1u << 2, false, "far", 8},
                                           RayCase{"triggers", 1u << 1, true, "zone", 3},
                                           RayCase{"nothing", 1u << 5, false, nullptr, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(PhysicsWorldTest, RayShorterThanTheDistanceMisses) {
    Add(MakeBox("wall", ProxyKind::Static, {1, 1, 0.5f}, {0, 0, 5.5f}));
    // The wall's near face is at 5.5 - 0.5 = 5, between the two ray lengths.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.9f, ~0u).has_value());
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 5.1f, ~0u).has_value());
}

}  // namespace
}  // namespace Engine
