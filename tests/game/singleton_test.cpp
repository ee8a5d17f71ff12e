/*
 * Checks the two singleton base classes through small component types placed in scenes. An
 * instance registers when it is added to an object, and a later one of the same type destroys its
 * own object instead. The slot belongs to the type and not to a scene, so each test relies on the
 * previous scene having emptied it.
 */
#include <gtest/gtest.h>

#include "game/singleton_class.hpp"
#include "game/singleton_class_without_dont_destroy.hpp"
#include "platform/core/scene.hpp"

namespace Utilities {
namespace {

class Manager : public SingletonClass<Manager> {
public:
    int created = 0;

protected:
    void OnCreate() override {
        // The base call registers the instance or destroys the duplicate's object. Destroying only
        // marks it, so the count goes up either way.
        SingletonClass::OnCreate();
        ++created;
    }
};

class SceneBound : public SingletonClassWithoutDontDestroy<SceneBound> {};

// Hello: the first instance registers; a second one destroys its own object.
TEST(Singleton, HelloTheFirstInstanceServesAndADuplicateGoes) {
    Engine::Scene scene;
    auto& first = scene.CreateObject("first").AddComponent<Manager>();
    auto& duplicateObject = scene.CreateObject("second");
    auto& duplicate = duplicateObject.AddComponent<Manager>();

    EXPECT_EQ(Manager::s_Instance(), &first);
    EXPECT_TRUE(duplicateObject.IsDestroyed());
    EXPECT_EQ(duplicate.created, 1) << "the derived creation work runs in the duplicate too";
    scene.Start();
    // Removal happens here; until then the references to the duplicate stay usable.
    scene.RunFrame();
    EXPECT_EQ(scene.Find("second"), nullptr);
    EXPECT_EQ(Manager::s_Instance(), &first);
}

TEST(Singleton, DestroyingTheInstanceEmptiesTheSlot) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("manager");
    object.AddComponent<Manager>();
    scene.Start();
    object.Destroy();
    // The slot is empty right after Destroy, before the frame removes the object, so a successor
    // could register at once.
    EXPECT_FALSE(Manager::s_InstanceExists());
    scene.RunFrame();
    EXPECT_EQ(Manager::s_Instance(), nullptr);

    auto& later = scene.CreateObject("later").AddComponent<Manager>();
    EXPECT_EQ(Manager::s_Instance(), &later);
}

TEST(Singleton, InstanceSetIsRaisedForEachRegistration) {
    int raised = 0;
    Engine::Subscription subscription = Manager::SubscribeInstanceSet([&] { ++raised; });
    {
        Engine::Scene scene;
        scene.CreateObject("a").AddComponent<Manager>();
        scene.CreateObject("b").AddComponent<Manager>();
    }
    EXPECT_EQ(raised, 1) << "a duplicate registers nothing";
    // The scene above is gone and the slot empty, so "c" does register; raised stays at 1 only
    // because the subscription has ended.
    subscription.Unsubscribe();
    Engine::Scene scene;
    scene.CreateObject("c").AddComponent<Manager>();
    EXPECT_EQ(raised, 1);
}

TEST(Singleton, EachTypeHasItsOwnSlotAndOnlySingletonClassSurvivesLoads) {
    Engine::Scene scene;
    auto& manager = scene.CreateObject("manager").AddComponent<Manager>();
    auto& bound = scene.CreateObject("bound").AddComponent<SceneBound>();
    EXPECT_EQ(Manager::s_Instance(), &manager);
    EXPECT_EQ(SceneBound::s_Instance(), &bound);
    EXPECT_TRUE(manager.GetSceneObject().SurvivesLoad());
    EXPECT_FALSE(bound.GetSceneObject().SurvivesLoad());
}

}  // namespace
}  // namespace Utilities
