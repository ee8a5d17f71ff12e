/*
 * Pins down how the object pool prepares, hands out, takes back and destroys copies of a template.
 * Spawn moves a copy from the pooled side to the spawned side and Recycle moves it back, so the
 * tests largely follow those two counts. The pool is a component that belongs to a scene, but it
 * is reached through static functions and also has static settings, which the fixture resets
 * around each test. Destroyed objects leave the scene only when a frame runs, so tests that depend
 * on their removal run one first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene.hpp"
#include "platform/core/template_registry.hpp"
#include "tests/support/statics.hpp"
#include "util/master_pool.hpp"
#include "util/master_pool_extensions.hpp"

namespace {

using Engine::Quaternion;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Vector3;
using Utilities::MasterPool;
using Utilities::MasterPoolExtensions;

// Points at a child of its own object, so a copy must point at the copy's child.
class Marker : public Engine::Component {
public:
    Ref<SceneObject> part;
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// A template used only as a model: inactive, with a child the marker points to.
SceneObject& Template(Scene& scene, const char* name = "car") {
    SceneObject& prefab = scene.CreateObject(name);
    prefab.SetActive(false);
    SceneObject& part = scene.CreateObject("wheel", &prefab);
    prefab.AddComponent<Marker>().part = &part;
    return prefab;
}

// Static state such as NEW_CREATE, which one test turns off, outlives the scene, so it is reset on
// both sides of each test. TearDown runs while the scene member still exists.
class MasterPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Testing::ResetStatics(); }
    void TearDown() override { Engine::Testing::ResetStatics(); }
    Scene scene;
};

// Hello: the first Spawn of a template prepares five copies and hands out one.
TEST_F(MasterPoolTest, HelloFirstSpawnPreparesFiveCopies) {
    SceneObject& prefab = Template(scene);
    SceneObject* car = MasterPool::Spawn(&prefab);
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car, &prefab);
    EXPECT_TRUE(car->ActiveSelf());
    EXPECT_TRUE(MasterPool::IsSpawned(car));
    // Five copies are prepared and one is out, which leaves four.
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 4);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 1);
    EXPECT_EQ(MasterPool::CountAllPooled(scene), 4);

    // Waiting copies are switched off and kept under the pool's own object.
    for (SceneObject* pooled : MasterPool::GetPooled(&prefab)) {
        EXPECT_FALSE(pooled->ActiveSelf());
        EXPECT_EQ(pooled->GetTransform().Parent(), &MasterPool::instance(scene).GetTransform());
    }
    // The copy is a deep copy whose inner references point into the copy.
    Marker* marker = car->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->part.Get(), &car->GetTransform().GetChild(0).GetSceneObject());
    // Exactly one enable: the copy was not enabled while it was being prepared, only when it was
    // handed out.
    EXPECT_EQ(marker->enables, 1);
}

TEST_F(MasterPoolTest, InstanceFindsTheScenePoolOrMakesOne) {
    MasterPool& made = MasterPool::instance(scene);
    // The scene has no pool yet, so the first call makes one and the second must find that same
    // one.
    EXPECT_EQ(made.GetSceneObject().Name(), "MasterPool");
    EXPECT_EQ(&MasterPool::instance(scene), &made);

    Scene other;
    // Each scene has its own pool, and one already placed there is used whatever its object is
    // called.
    auto& placed = other.CreateObject("pool object").AddComponent<MasterPool>();
    EXPECT_EQ(&MasterPool::instance(other), &placed);
}

TEST_F(MasterPoolTest, InstanceCopiesTheScenePoolTemplateWhenThereIsOne) {
    SceneObject& model = scene.CreateObject("pool model");
    // The model is switched off, so it serves as something to copy and is not taken for the
    // scene's pool itself.
    model.SetActive(false);
    SceneObject& prefab = Template(scene);
    auto& configured = model.AddComponent<MasterPool>();
    configured.startupPools.push_back({"cars", &prefab, 3});
    scene.SetService<Engine::TemplateRegistry>().Add("Prefab/Global/MasterPool", model);
    scene.Start();

    MasterPool& pool = MasterPool::instance(scene);
    EXPECT_NE(&pool, &configured);
    EXPECT_EQ(pool.GetSceneObject().Name(), "MasterPool");
    EXPECT_TRUE(pool.GetSceneObject().ActiveInHierarchy());
    ASSERT_EQ(pool.startupPools.size(), 1U);
    // The car template lies outside the copied model, so the copy's entry must still point to the
    // original template, not to a duplicate.
    EXPECT_EQ(pool.startupPools[0].prefab, &prefab);
    EXPECT_EQ(&MasterPool::instance(scene), &pool);
    // The copy is made after the scene has started, so its startup pools are checked after a frame
    // has let it start.
    scene.RunFrame();
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 3);
}

TEST_F(MasterPoolTest, TemplatesAreKeyedByIdentityNotByName) {
    SceneObject& first = Template(scene, "car");
    SceneObject& second = Template(scene, "car");
    MasterPool::Spawn(&first);
    EXPECT_EQ(MasterPool::CountPooled(&first), 4);
    // Both templates are called "car"; a pool keyed by name would report four here as well.
    EXPECT_EQ(MasterPool::CountPooled(&second), 0);
    EXPECT_EQ(MasterPool::CountSpawned(&second), 0);
}

TEST_F(MasterPoolTest, RecycledCopiesAreHandedOutAgainBeforeNewOnes) {
    SceneObject& prefab = Template(scene);
    SceneObject* first = MasterPool::Spawn(&prefab);
    MasterPool::Recycle(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(MasterPool::IsSpawned(first));
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 5);

    // Four older copies come first, then the recycled one, with no new object made.
    const std::size_t objects = scene.ObjectCount();
    std::vector<SceneObject*> handed;
    handed.reserve(5);
    for (int i = 0; i < 5; ++i) {
        handed.push_back(MasterPool::Spawn(&prefab));
    }
    // The pool is a queue: a recycled copy joins at the back and comes out after the four that
    // were already waiting.
    EXPECT_EQ(handed.back(), first);
    EXPECT_EQ(scene.ObjectCount(), objects);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 5);
}

TEST_F(MasterPoolTest, AnEmptyPoolMakesANewCopyOnlyWhenAllowed) {
    SceneObject& prefab = Template(scene);
    // Uses up the five copies that the first Spawn prepares, so the next call meets an empty pool.
    for (int i = 0; i < 5; ++i) {
        MasterPool::Spawn(&prefab);
    }
    ASSERT_EQ(MasterPool::CountPooled(&prefab), 0);

    SceneObject* extra = MasterPool::Spawn(&prefab, Vector3{1, 2, 3});
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 6);
    // A new copy keeps the template's own active state.
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_EQ(extra->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));

    // With creation turned off, an empty pool gives a null pointer and the counts stay as they
    // are, so callers must be ready for null.
    MasterPool::NEW_CREATE = false;
    EXPECT_EQ(MasterPool::Spawn(&prefab), nullptr);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 6);
}

TEST_F(MasterPoolTest, SpawnFormsPlaceTheCopy) {
    SceneObject& prefab = Template(scene);
    SceneObject& parent = scene.CreateObject("parent");
    // Moved away from the origin so that local and world positions differ: a copy at local (1, 2,
    // 3) sits at world (11, 2, 3), and the cases below expect the local one.
    parent.GetTransform().SetPosition({10, 0, 0});
    const Vector3 at{1, 2, 3};
    const Quaternion turn = Quaternion::Euler({0, 90, 0});
    // One copy for each of the six cases. With the usual five, the sixth Spawn would make a new
    // copy that keeps the template's inactive state, and the ActiveSelf check would fail.
    MasterPool::CreatePool(&prefab, 6);

    struct Case {
        SceneObject* copy;
        Engine::Transform* parent;
        Vector3 position;
        Quaternion rotation;
    };
    const Case cases[] = {
        {MasterPool::Spawn(&prefab), nullptr, Vector3::Zero(), Quaternion::Identity()},
        {MasterPool::Spawn(&prefab, &parent.GetTransform()), &parent.GetTransform(),
         Vector3::Zero(), Quaternion::Identity()},
        {MasterPool::Spawn(&prefab, &parent.GetTransform(), at), &parent.GetTransform(), at,
         Quaternion::Identity()},
        {MasterPool::Spawn(&prefab, &parent.GetTransform(), at, turn), &parent.GetTransform(), at,
         turn},
        {MasterPool::Spawn(&prefab, at), nullptr, at, Quaternion::Identity()},
        {MasterPoolExtensions::Spawn(&prefab, at, turn), nullptr, at, turn},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.copy, nullptr);
        const auto& transform = c.copy->GetTransform();
        EXPECT_EQ(transform.Parent(), c.parent);
        EXPECT_LT(Vector3::Distance(transform.LocalPosition(), c.position), 1e-5f);
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped.
        EXPECT_GT(std::abs(Quaternion::Dot(transform.LocalRotation(), c.rotation)), 0.9999f);
        EXPECT_TRUE(c.copy->ActiveSelf());
    }
}

TEST_F(MasterPoolTest, RecycleOfAStrangerDestroysIt) {
    SceneObject& stranger = scene.CreateObject("stranger");
    // After the frame the object is gone and must not be touched through the plain reference; the
    // Ref can still be asked.
    Ref<SceneObject> ref(stranger);
    MasterPool::Recycle(&stranger);
    // Destruction is marked at once, while the Ref turns empty only after the frame.
    EXPECT_TRUE(stranger.IsDestroyed());
    scene.RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(MasterPoolTest, RecycleRestoresTheTemplateScale) {
    SceneObject& prefab = Template(scene);
    // A scale other than 1 tells a return to the template's scale apart from a plain reset to (1,
    // 1, 1).
    prefab.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* copy = MasterPool::Spawn(&prefab);
    copy->GetTransform().SetLocalScale({5, 1, 0.5f});
    MasterPool::Recycle(copy);
    EXPECT_EQ(copy->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(MasterPoolTest, RecycleIntoAPoolThatIsAlreadyHoldingTheCopyKeepsOneEntry) {
    SceneObject& prefab = Template(scene);
    SceneObject* copy = MasterPool::Spawn(&prefab);
    MasterPool::Recycle(copy, &prefab);
    // The copy is already waiting in the pool, so the second call must add nothing: 4 + 1 stays 5.
    // A double entry would later hand the same object to two users.
    MasterPool::Recycle(copy, &prefab);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 5);
}

TEST_F(MasterPoolTest, GetSpawnedAppendsOrReplaces) {
    SceneObject& prefab = Template(scene);
    SceneObject* a = MasterPool::Spawn(&prefab);
    SceneObject* b = MasterPool::Spawn(&prefab);
    SceneObject& earlier = scene.CreateObject("earlier");

    MasterPool::ObjectList list{&earlier};
    // True keeps what the list already holds and adds the copies behind it in the order they were
    // handed out; false empties the list first.
    MasterPool::GetSpawned(&prefab, &list, true);
    EXPECT_EQ(list, (MasterPool::ObjectList{&earlier, a, b}));
    MasterPool::GetSpawned(&prefab, &list, false);
    EXPECT_EQ(list, (MasterPool::ObjectList{a, b}));
    EXPECT_EQ(MasterPoolExtensions::GetSpawned(&prefab), (MasterPool::ObjectList{a, b}));
    EXPECT_EQ(MasterPoolExtensions::GetPooled(&prefab).size(), 3u);
}

TEST_F(MasterPoolTest, RecycleAllByTemplateOrEverything) {
    SceneObject& cars = Template(scene, "car");
    SceneObject& boxes = Template(scene, "box");
    MasterPool::Spawn(&cars);
    MasterPool::Spawn(&cars);
    MasterPool::Spawn(&boxes);

    MasterPool::RecycleAll(&cars);
    EXPECT_EQ(MasterPool::CountSpawned(&cars), 0);
    EXPECT_EQ(MasterPool::CountPooled(&cars), 5);
    // Recycling by template leaves the other template's copies out.
    EXPECT_EQ(MasterPool::CountSpawned(&boxes), 1);

    MasterPool::RecycleAll(scene);
    EXPECT_EQ(MasterPool::CountSpawned(&boxes), 0);
    // Each template had five copies prepared, and all ten are waiting again.
    EXPECT_EQ(MasterPool::CountAllPooled(scene), 10);
}

TEST_F(MasterPoolTest, DestroyedPooledCopiesAreSkipped) {
    SceneObject& prefab = Template(scene);
    MasterPool::CreatePool(&prefab, 3);
    // This list is the test's own, so it still shows which copy was third after the pool has
    // changed. The first two entries must not be used once the frame has removed them.
    MasterPool::ObjectList pooled = MasterPool::GetPooled(&prefab);
    pooled[0]->Destroy();
    pooled[1]->Destroy();
    scene.RunFrame();
    // Spawn passes over the two removed copies and hands out the third, which leaves nothing
    // waiting.
    EXPECT_EQ(MasterPool::Spawn(&prefab), pooled[2]);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);
}

// A handed-out copy destroyed instead of recycled counts until it is removed at the end of
// the frame, and no longer after; the others keep counting.
TEST_F(MasterPoolTest, DestroyedSpawnedCopiesStopCountingOnceRemoved) {
    SceneObject& prefab = Template(scene);
    SceneObject* first = MasterPool::Spawn(&prefab);
    SceneObject* second = MasterPool::Spawn(&prefab);
    MasterPool::Spawn(&prefab);
    scene.RunFrame();
    first->Destroy();
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 3);
    scene.RunFrame();
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 2);
    EXPECT_EQ(MasterPool::GetSpawned(&prefab).size(), 2u);

    // Recycling takes one of the two remaining copies off the spawned side, and the next Spawn
    // brings the count back to 2.
    MasterPool::Recycle(second);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 1);
    ASSERT_NE(MasterPool::Spawn(&prefab), nullptr);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 2);
    MasterPool::RecycleAll(&prefab);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 0);
}

TEST_F(MasterPoolTest, DestroyPooledAndDestroyAll) {
    SceneObject& prefab = Template(scene);
    SceneObject* out = MasterPool::Spawn(&prefab);
    // Only waiting copies are destroyed; the one already handed out lives on.
    MasterPool::DestroyPooled(&prefab);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);
    EXPECT_FALSE(out->IsDestroyed());
    // The template keeps its (empty) pool: the next Spawn makes one new copy, not five.
    const std::size_t before = scene.ObjectCount();
    scene.RunFrame();
    ASSERT_NE(MasterPool::Spawn(&prefab), nullptr);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);

    // Unlike DestroyPooled, this also destroys the copies that are in use.
    MasterPool::DestroyAll(&prefab);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 0);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);
    EXPECT_TRUE(out->IsDestroyed());
    scene.RunFrame();
    EXPECT_LT(scene.ObjectCount(), before);
}

TEST_F(MasterPoolTest, CreatePoolRefillTopsUpAnExistingPool) {
    SceneObject& prefab = Template(scene);
    // Refilling needs an existing pool; for a template without one it does nothing.
    MasterPool::CreatePoolRefill(&prefab, 3);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);
    // Without a size the pool is created empty. It now exists, so the CreatePool call for ten
    // copies is ignored.
    MasterPoolExtensions::CreatePool(&prefab);
    MasterPool::CreatePool(&prefab, 10);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);
    MasterPool::CreatePoolRefill(&prefab, 3);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 3);
    // The number is a minimum to fill up to, so a smaller one removes nothing.
    MasterPool::CreatePoolRefill(&prefab, 2);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 3);
}

TEST_F(MasterPoolTest, StartupPoolsFollowTheirMode) {
    SceneObject& prefab = Template(scene);
    auto& pool = scene.CreateObject("pool").AddComponent<MasterPool>();
    // In this mode starting the scene fills nothing; the pools wait for an explicit
    // CreateStartupPools.
    pool.startupPoolMode = Utilities::StartupPoolMode::CallManually;
    pool.startupPools.push_back({"cars", &prefab, 3});
    scene.Start();
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 0);

    MasterPool::CreateStartupPools(scene);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 3);
    // A repeated call must not add a second set of three.
    MasterPool::CreateStartupPools(scene);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 3);

    SceneObject* out = MasterPool::Spawn(&prefab);
    // Waiting copies go and the pools with them, so the startup pools can be made afresh, but
    // copies in use stay known as spawned.
    MasterPool::DestroyPoolAll(scene);
    EXPECT_EQ(MasterPool::CountAllPooled(scene), 0);
    EXPECT_FALSE(out->IsDestroyed());
    EXPECT_TRUE(MasterPool::IsSpawned(out));
    MasterPool::CreateStartupPools(scene);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 3);
    // A copy handed out before still goes back to its template's pool.
    MasterPool::Recycle(out);
    EXPECT_FALSE(out->IsDestroyed());
    // Three new copies plus the returned one.
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 4);
}

TEST_F(MasterPoolTest, StartupPoolsOnFirstRunAndCheckRefill) {
    Scene fresh;
    SceneObject& prefab = Template(fresh);
    auto& pool = fresh.CreateObject("pool").AddComponent<MasterPool>();
    // Here Start itself fills the pools, before a frame is run.
    pool.startupPoolMode = Utilities::StartupPoolMode::OnFirstRun;
    pool.startupPools.push_back({"cars", &prefab, 2});
    fresh.Start();
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 2);

    MasterPool::Spawn(&prefab);
    MasterPool::Spawn(&prefab);
    // Only two copies were prepared, so this third Spawn makes a new one.
    MasterPool::Spawn(&prefab);
    // Brings the copies in use back first. The pool then holds three, more than the two it was set
    // up with, and the extra one is kept.
    MasterPool::CheckRefillPool(fresh);
    EXPECT_EQ(MasterPool::CountSpawned(&prefab), 0);
    EXPECT_EQ(MasterPool::CountPooled(&prefab), 3);
}

TEST_F(MasterPoolTest, ComponentFormsActOnTheComponentsObject) {
    SceneObject& prefab = Template(scene);
    Marker* model = prefab.GetComponent<Marker>();
    // Passing a component spawns its whole object and returns the matching component on the copy;
    // the counts still belong to the template object.
    Marker* copy = MasterPool::Spawn(model);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, model);
    EXPECT_EQ(MasterPool::CountSpawned(model), 1);
    EXPECT_EQ(MasterPool::GetSpawned(model), (std::vector<Marker*>{copy}));
    EXPECT_EQ(MasterPoolExtensions::CountPooled(model), 4);

    MasterPoolExtensions::Recycle(copy);
    EXPECT_EQ(MasterPool::CountPooled(model), 5);
    EXPECT_EQ(MasterPool::GetPooled(model).size(), 5u);
    MasterPoolExtensions::DestroyAll(model);
    EXPECT_EQ(MasterPool::CountPooled(model), 0);
}

}  // namespace
