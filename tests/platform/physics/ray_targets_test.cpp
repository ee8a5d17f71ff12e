/*
 * Checks the faster routes to nearby colliders against simpler ones that must agree with them.
 * Targets gathered around a point are compared with the physics system's own raycast, a fan of
 * rays with the same rays cast singly, and BodyGrid queries with a plain loop over all boxes. The
 * scene tests share one set of shapes and run a frame before querying, both after building the
 * scene and after moving something. Random inputs come from fixed seeds, so a failing ray or query
 * number can be reproduced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/quaternion.hpp"
#include "platform/core/random_source.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/body_grid.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/masked_vehicle_raycaster.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigid_body.hpp"

namespace Engine {
namespace {

// Picks a point in a cube, not a ball, so it can lie up to about 1.73 times the extent from the
// centre. Braces evaluate left to right, which keeps the draws in x, y, z order for a given seed.
Vector3 RandomPoint(RandomSource& random, float extent) {
    return {random.Range(-extent, extent), random.Range(-extent, extent),
            random.Range(-extent, extent)};
}

SceneObject& Placed(Scene& scene, const char* name, int layer, Vector3 position,
                    Quaternion rotation) {
    SceneObject& object = scene.CreateObject(name);
    object.SetLayer(layer);
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return object;
}

// Turned boxes and spheres, standing alone and as parts of bodies (one with its box off
// centre), a trigger and an object on another layer: the shapes a ray can meet.
class RayTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const int other = PhysicsLayers::Define("RayTargetsOther");
        auto& wall = Placed(scene, "wall", layer, {0, 0, 6}, Quaternion::Euler(10, 35, 0))
                         .AddComponent<BoxCollider>();
        wall.size = {4, 2, 1};
        Placed(scene, "ball", layer, {-4, 1, 2}, Quaternion::Identity())
            .AddComponent<SphereCollider>()
            .radius = 1.5f;
        SceneObject& car = Placed(scene, "car", layer, {4, 0, -3}, Quaternion::Euler(0, -60, 5));
        auto& body = car.AddComponent<RigidBody>();
        body.useGravity = false;
        auto& shell = car.AddComponent<BoxCollider>();
        shell.size = {1.8f, 1.0f, 4.2f};
        // In the car's own axes the box spans y from 0.1 to 1.1, so the sphere of radius 0.7 added
        // below sticks out underneath it. Rays can meet either part of the one body.
        shell.center = {0, 0.6f, 0};
        car.AddComponent<SphereCollider>().radius = 0.7f;
        SceneObject& lift = Placed(scene, "lift", layer, {0, -3, -5}, Quaternion::Euler(0, 20, 0));
        lift.AddComponent<RigidBody>().isKinematic = true;
        lift.AddComponent<BoxCollider>().size = {3, 0.5f, 3};
        auto& zone = Placed(scene, "zone", layer, {0, 0, 0}, Quaternion::Identity())
                         .AddComponent<BoxCollider>();
        // Reaches from -10 to 10 on each axis, so the random ray origins, at most 9 out, all start
        // inside this trigger. Queries must look straight through it.
        zone.size = {20, 20, 20};
        zone.isTrigger = true;
        Placed(scene, "elsewhere", other, {0, 0, -8}, Quaternion::Identity())
            .AddComponent<BoxCollider>()
            .size = {6, 6, 1};
        scene.RunFrame();
    }

    Scene scene;
    // A new fixture is built for each test, so this name is defined repeatedly. The tests count on
    // a repeated name giving back the same layer.
    const int layer = PhysicsLayers::Define("RayTargets");
};

TEST_F(RayTargetsTest, RaysAgainstTheGatheredTargetsMatchTheWorldsRaycast) {
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    const std::uint32_t mask = PhysicsLayers::MaskOf(layer);
    RandomSource random(11);
    // Most rays are aimed near a shape, so that they graze edges and corners too.
    const Vector3 aims[] = {{0, 0, 6}, {-4, 1, 2}, {4, 0, -3}, {0, -3, -5}, {0, 0, -8}};
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 origin = RandomPoint(random, 9);
        // Left at its natural length; both raycasts have to measure the ray's length in world
        // units regardless.
        const Vector3 direction = aims[i % 5] + RandomPoint(random, 2.5f) - origin;
        const float length = random.Range(1.0f, 12.0f);
        RaycastHit expected;
        const bool world = physics.Raycast(origin, direction, length, mask, expected);
        const RayTargets& targets = physics.RayTargetsNear(origin, length, mask);
        RaycastHit found;
        const bool gathered = targets.Raycast(origin, direction, length, found);
        // Whether there is a hit must agree for every ray, with no tolerance. Stopping here also
        // keeps the comparisons below from reading a result that was not filled in.
        ASSERT_EQ(gathered, world) << "ray " << i;
        if (!world) {
            continue;
        }
        ++hits;
        // Bullet's convex cast stops up to a centimetre off the surface, which a grazing ray
        // meets much earlier along its length; the targets' tests are exact.
        EXPECT_EQ(found.collider, expected.collider) << "ray " << i;
        EXPECT_EQ(found.object, expected.object) << "ray " << i;
        // Compares only the offset along the surface normal. Two points may lie well apart along a
        // grazed face and still be on the same surface.
        EXPECT_NEAR(Vector3::Dot(found.point - expected.point, found.normal), 0, 1e-2f)
            << "ray " << i;
        // The distance must lead back to the reported point along the unit direction, which ties
        // the two fields of the result together.
        EXPECT_NEAR((origin + direction.Normalized() * found.distance - found.point).Magnitude(), 0,
                    1e-4f)
            << "ray " << i;
    }
    // Keeps the test from passing on misses alone, where none of the comparisons above would run.
    EXPECT_GT(hits, 150);
}

TEST_F(RayTargetsTest, AFanOfRaysHitsExactlyWhatEachRayHitsAlone) {
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    const std::uint32_t mask = PhysicsLayers::MaskOf(layer);
    RandomSource random(12);
    int hits = 0;
    for (int fan = 0; fan < 200; ++fan) {
        const Vector3 origin = RandomPoint(random, 9);
        const float length = random.Range(1.0f, 12.0f);
        const Vector3 ahead = RandomPoint(random, 6) - origin;
        std::vector<Vector3> directions;
        // Thirteen directions from -24 to 24 degrees about the vertical, followed by a zero one,
        // make fourteen rays per fan.
        for (float angle = -24; angle <= 24; angle += 4) {
            directions.push_back(Quaternion::AngleAxis(angle, Vector3::Up()) * ahead);
        }
        directions.push_back(Vector3::Zero());
        std::vector<Vector3> units;
        units.reserve(directions.size());
        for (const Vector3& direction : directions) {
            // The fan is given unit directions, while the single raycast below gets the raw ones.
            // A zero vector has no direction to normalise, so it is handed over as it is.
            units.push_back(direction == Vector3::Zero() ? direction : direction.Normalized());
        }
        std::vector<RaycastHit> found(directions.size());
        const RayTargets& targets = physics.RayTargetsNear(origin, length, mask);
        targets.RaycastFan(origin, units, length, found);
        for (std::size_t ray = 0; ray < directions.size(); ++ray) {
            RaycastHit alone;
            if (!targets.Raycast(origin, directions[ray], length, alone)) {
                // The fan has no return value for each ray, so a miss is marked in its slot by a
                // null collider and a distance of -1.
                EXPECT_EQ(found[ray].collider, nullptr) << fan << "/" << ray;
                EXPECT_EQ(found[ray].distance, -1.0f) << fan << "/" << ray;
                continue;
            }
            ++hits;
            EXPECT_EQ(found[ray].collider, alone.collider) << fan << "/" << ray;
            EXPECT_EQ(found[ray].object, alone.object) << fan << "/" << ray;
            // Distances are compared for equality without a tolerance, so the fan may not trade
            // precision for speed.
            EXPECT_EQ(found[ray].distance, alone.distance) << fan << "/" << ray;
            EXPECT_EQ(found[ray].point, alone.point) << fan << "/" << ray;
            EXPECT_EQ(found[ray].normal, alone.normal) << fan << "/" << ray;
        }
    }
    EXPECT_GT(hits, 150);
}

TEST_F(RayTargetsTest, OnlySolidCollidersOnTheLayersWithinReachAreGathered) {
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    // Around the wall only; the trigger and the other layer's box are never gathered.
    EXPECT_EQ(physics.RayTargetsNear({0, 0, 6}, 1, PhysicsLayers::MaskOf(layer)).Size(), 1u);
    // Everything on the layer: wall, ball, the car's two parts and the lift.
    EXPECT_EQ(physics.RayTargetsNear({0, 0, 0}, 30, PhysicsLayers::MaskOf(layer)).Size(), 5u);
    EXPECT_TRUE(physics.RayTargetsNear({0, 40, 0}, 5, PhysicsLayers::AllLayers).Empty());
    // A layer that holds no moving body, as the wheels' ground.
    const std::uint32_t other = PhysicsLayers::MaskOf(PhysicsLayers::Define("RayTargetsOther"));
    EXPECT_EQ(physics.RayTargetsNear({0, 0, -8}, 1, other).Size(), 1u);
    // The car stands at this spot but on the first layer, so the mask alone must keep it out.
    EXPECT_TRUE(physics.RayTargetsNear({4, 0, -3}, 1, other).Empty());
}

TEST_F(RayTargetsTest, ASolidColliderThatMovesIsGatheredWhereItIsNow) {
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    const std::uint32_t mask = PhysicsLayers::MaskOf(layer);
    Transform& ball = scene.Find("ball")->GetTransform();
    // A step within the ball's grid cells, then one far away, as a flying drone goes.
    for (const Vector3 to : {Vector3(-4.2f, 1, 2.1f), Vector3(-60, 1, 70)}) {
        ball.SetPosition(to);
        scene.RunFrame();
        RaycastHit hit;
        // Starting 5 behind the centre of a ball of radius 1.5, the ray meets it at 3.5.
        const Vector3 from = to + Vector3(0, 0, -5);
        ASSERT_TRUE(physics.RayTargetsNear(from, 6, mask).Raycast(from, {0, 0, 1}, 6, hit)) << to;
        EXPECT_EQ(hit.object, scene.Find("ball"));
        EXPECT_NEAR(hit.distance, 3.5f, 1e-4);
    }
    // A stale entry left at the ball's starting place would be gathered here.
    EXPECT_TRUE(physics.RayTargetsNear({-4, 1, 2}, 1.6f, mask).Empty());
}

TEST_F(RayTargetsTest, WheelRaysHitTheGatheredGroundAndRememberTheirResults) {
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    MaskedVehicleRaycaster wheelRays(PhysicsLayers::MaskOf(layer));
    // The length has to be announced before Reach is read, because the targets are gathered once
    // for the step and must cover the whole ray from y = -1 to -5.
    wheelRays.CoverWheel(4);
    wheelRays.NewStep(
        physics.RayTargetsNear({0, -1, -5}, wheelRays.Reach(), wheelRays.GroundMask()));
    btVehicleRaycaster::btVehicleRaycasterResult result;
    // Straight down onto the lift's top at y = -2.75.
    void* hit = wheelRays.castRay({0, -1, -5}, {0, -5, -5}, result);
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(result.m_hitPointInWorld.y(), -2.75f, 1e-4);
    EXPECT_NEAR(result.m_hitNormalInWorld.y(), 1, 1e-4);
    EXPECT_NEAR(result.m_distFraction, 1.75f / 4, 1e-4);
    btVehicleRaycaster::btVehicleRaycasterResult again;
    // The same ray into a fresh result must return the same pointer and fill in the same fraction.
    EXPECT_EQ(wheelRays.castRay({0, -1, -5}, {0, -5, -5}, again), hit);
    EXPECT_EQ(again.m_distFraction, result.m_distFraction);
    // The lift's half width is 1.5, so a ray at x = 20 passes it by, and the remembered hit must
    // not be returned for it.
    EXPECT_EQ(wheelRays.castRay({20, -1, -5}, {20, -5, -5}, result), nullptr);
}

// The two cell sizes exercise different cases: with cells of 1, most boxes span several cells,
// while with cells of 8 many boxes share one.
TEST(BodyGridTest, QueriesFindExactlyTheOverlappingBoxes) {
    RandomSource random(5);
    for (float cell : {1.0f, 8.0f}) {
        BodyGrid grid(cell);
        // Filled twice, as the physics refills it after every step.
        for (int fill = 0; fill < 2; ++fill) {
            grid.Clear();
            std::vector<std::pair<Vector3, Vector3>> boxes;
            for (int i = 0; i < 300; ++i) {
                const Vector3 min = RandomPoint(random, 60);
                // Mostly car-sized, a few much larger than a cell.
                const float size = i % 50 == 0 ? 40.0f : 4.0f;
                const Vector3 max =
                    min + Vector3(random.Range(0.0f, size), random.Range(0.0f, size),
                                  random.Range(0.0f, size));
                boxes.emplace_back(min, max);
                // Boxes are numbered in order of insertion, starting again from 0 after Clear.
                // Queries report these numbers, so they must match positions in the list kept
                // here.
                EXPECT_EQ(grid.Insert(min, max), i);
            }
            grid.Finish();
            // Every box moves, by a little (within its cells) or a lot; one that leaves its
            // cells stays where it was.
            for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
                const Vector3 by = RandomPoint(random, i % 3 == 0 ? 20.0f : 0.3f);
                auto& [min, max] = boxes[static_cast<std::size_t>(i)];
                // The list follows the grid's answer: after a refused move the old bounds remain
                // the ones queries are checked against.
                if (grid.Move(i, min + by, max + by)) {
                    min = min + by;
                    max = max + by;
                }
            }
            std::vector<int> found;
            for (int q = 0; q < 200; ++q) {
                const Vector3 center = RandomPoint(random, 70);
                const float reach = q % 20 == 0 ? 50.0f : random.Range(0.0f, 10.0f);
                const Vector3 low = center - Vector3(reach, reach, reach);
                const Vector3 high = center + Vector3(reach, reach, reach);
                std::vector<int> expected;
                for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
                    const auto& [min, max] = boxes[i];
                    // Bounds are inclusive, so boxes that merely touch the query count as
                    // overlapping.
                    if (min.x <= high.x && low.x <= max.x && min.y <= high.y && low.y <= max.y &&
                        min.z <= high.z && low.z <= max.z) {
                        expected.push_back(i);
                    }
                }
                grid.Query(low, high, found);
                // Comparing whole lists also demands ascending order and no repeats, even for a
                // box that lies in many of the cells searched.
                EXPECT_EQ(found, expected)
                    << "cell " << cell << ", fill " << fill << ", query " << q;
            }
        }
    }
}

TEST(BodyGridTest, AnEmptyGridFindsNothing) {
    BodyGrid grid(16.0f);
    // Starts with a leftover value to show that a query replaces the caller's list instead of
    // adding to it.
    std::vector<int> found{7};
    grid.Finish();
    grid.Query({-100, -100, -100}, {100, 100, 100}, found);
    EXPECT_TRUE(found.empty());
    grid.Insert({0, 0, 0}, {1, 1, 1});
    grid.Finish();
    // Clear must also drop what Finish prepared, since the query follows with no second Finish.
    grid.Clear();
    grid.Query({-1, -1, -1}, {1, 1, 1}, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace Engine
