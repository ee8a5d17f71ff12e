/*
 * Tests small components that act on an object after a delay or on activation: calling a named
 * operation, destroying, or hiding. Each test sets the public fields first, then runs the scene to
 * just before and just after the expected moment, or activates an object by hand. Greeter and
 * Listener are the receivers; they register their methods under a string so that they can be
 * called by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "util/delay_destroy.hpp"
#include "util/delay_hide.hpp"
#include "util/destroy_at_enable.hpp"
#include "util/invoker.hpp"

namespace {

using Engine::Scene;
using Engine::SceneObject;

// An invoker with one operation to call.
class Greeter : public Utilities::Invoker {
public:
    Greeter() { RegisterOperation("Greet", &Greeter::Greet); }
    void Greet() { greetedAt = GetScene().Time().TimeSinceStart(); }
    // Negative means not called yet, since 0 could be a real game time.
    double greetedAt = -1.0;
};

// Receives the destroy callback by message.
class Listener : public Engine::Component {
public:
    Listener() { RegisterOperation("OnTargetGone", &Listener::OnTargetGone); }
    void OnTargetGone() { ++calls; }
    int calls = 0;
};

// Hello: an invoker calls its named operation once, after its delay.
TEST(DelayedActions, HelloInvoker) {
    Scene scene;
    auto& greeter = scene.CreateObject("greeter").AddComponent<Greeter>();
    greeter.MethodName = "Greet";
    greeter.Time = 0.5f;
    scene.Start();
    scene.RunFor(1.0);
    EXPECT_NEAR(greeter.greetedAt, 0.5, 1.0 / 60.0 + 1e-9);
}

TEST(DelayedActions, DelayDestroyRemovesItsTargetAndCallsBack) {
    Scene scene;
    SceneObject& holder = scene.CreateObject("holder");
    SceneObject& target = scene.CreateObject("target");
    auto& listener = scene.CreateObject("listener").AddComponent<Listener>();
    auto& delay = holder.AddComponent<Utilities::DelayDestroy>();
    delay.DestroyTime = 1.0f;
    delay.DestroyTarget = &target;
    delay.DestroyCallbackTarget = &listener.GetSceneObject();
    delay.DestroyCallbackMethod = "OnTargetGone";
    // The Ref turns false once the object is destroyed, so it can still be tested when the plain
    // reference target no longer may be used.
    Engine::Ref<SceneObject> targetRef(target);
    scene.Start();
    scene.RunFor(0.9);
    EXPECT_TRUE(targetRef);
    scene.RunFor(0.2);
    EXPECT_FALSE(targetRef);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_NE(scene.Find("holder"), nullptr) << "only the target goes";
    scene.RunFor(2.0);
    EXPECT_EQ(listener.calls, 1);
}

TEST(DelayedActions, DelayDestroyWithoutTargetRemovesItsOwnObject) {
    Scene scene;
    scene.CreateObject("self").AddComponent<Utilities::DelayDestroy>().DestroyTime = 0.25f;
    scene.RunFor(0.5);
    EXPECT_EQ(scene.Find("self"), nullptr);
}

TEST(DelayedActions, DelayHideDeactivatesAfterEachActivation) {
    Scene scene;
    SceneObject& object = scene.CreateObject("banner");
    object.AddComponent<Utilities::DelayHide>().DestroyTime = 2.0f;
    scene.RunFor(1.9);
    EXPECT_TRUE(object.ActiveSelf());
    scene.RunFor(0.2);
    EXPECT_FALSE(object.ActiveSelf());
    scene.RunFor(1.0);
    // The delay starts afresh here: reactivated at 3.1 s, the object should hide at 5.1 s, and the
    // checks fall at 5.0 s and 5.2 s.
    object.SetActive(true);
    scene.RunFor(1.9);
    EXPECT_TRUE(object.ActiveSelf());
    scene.RunFor(0.2);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(DelayedActions, DestroyAtEnableOnlyTheFirstTime) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    // Deactivated before the component is added, so that the SetActive(true) below is its first
    // enabling.
    child.SetActive(false);
    auto& destroyer = child.AddComponent<Utilities::DestroyAtEnable>();
    destroyer.Parent = &parent;
    scene.RunFrame();
    EXPECT_NE(scene.Find("parent"), nullptr);
    child.SetActive(true);
    // Read before the next frame, because the flag is set during activation while the objects go
    // by the end of that frame, taking destroyer with them.
    EXPECT_TRUE(destroyer.IsDestroy);
    scene.RunFrame();
    EXPECT_EQ(scene.Find("parent"), nullptr);
    EXPECT_EQ(scene.Find("child"), nullptr);
}

TEST(DelayedActions, DestroyAtEnableDoesNothingOnceDone) {
    Scene scene;
    SceneObject& object = scene.CreateObject("keep");
    object.SetActive(false);
    auto& destroyer = object.AddComponent<Utilities::DestroyAtEnable>();
    // Set while the object is inactive, so the activation that follows finds the work already
    // marked as done and leaves the object alone.
    destroyer.IsDestroy = true;
    object.SetActive(true);
    scene.RunFrame();
    EXPECT_NE(scene.Find("keep"), nullptr);
}

}  // namespace
