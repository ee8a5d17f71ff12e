/*
 * Runs an animator on a small lid controller and checks its state and the rotation it gives the
 * object. Triggers and state changes requested by a test are looked at after the scene has run,
 * because transitions are taken as frames pass. The controller has a timed clip between two
 * resting poses, so both kinds of transition occur: those on a trigger and those at the end of a
 * clip.
 */
#include "platform/render/animator.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::Vector3;

// A box lid: closed, opening on "Open" (0.5 s, then open), closing on "Close".
std::shared_ptr<AnimatorController> LidController() {
    auto opening = std::make_shared<AnimationClip>(AnimationClip{
        "Opening",
        0.5f,
        false,
        {{AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {-100, 0, 0}}}}}});
    // A single key holds one pose for the whole clip, so the resting states do not move.
    auto closed = std::make_shared<AnimationClip>(
        AnimationClip{"Closed", 1, true, {{AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}}}}});
    auto open = std::make_shared<AnimationClip>(AnimationClip{
        "Open", 1, true, {{AnimatedProperty::LocalEulerAngles, {{0, {-100, 0, 0}}}}}});
    auto c = std::make_shared<AnimatorController>();
    // The order matters: the first state is the one an animator starts in when Play has not been
    // called.
    c->states = {{"Closed", closed}, {"Opening", opening}, {"Open", open}};
    // Each row reads from-state, trigger, to-state. The empty trigger in the second row moves on
    // by itself once the clip is over, and "Any" lets "Close" work whatever the current state is.
    c->transitions = {
        {"Closed", "Open", "Opening"}, {"Opening", "", "Open"}, {"Any", "Close", "Closed"}};
    return c;
}

TEST(Animator, TriggersMoveBetweenStatesAndClipsDriveTheTransform) {
    Engine::Scene scene;
    auto& lid = scene.CreateObject("Lid");
    auto& animator = lid.AddComponent<Animator>();
    animator.controller = LidController();
    animator.Play("Closed");
    scene.RunFrame();
    EXPECT_EQ(animator.CurrentState(), "Closed");

    animator.SetTrigger("Open");
    scene.RunFrame();
    EXPECT_EQ(animator.CurrentState(), "Opening");
    // Taking the transition uses the trigger up.
    EXPECT_FALSE(animator.IsTriggerSet("Open"));
    scene.RunFor(0.25);
    // Halfway through the 0.5 s clip the lid is at -50 degrees, which reads back as 310. It turns
    // 200 degrees a second, so the tolerance of 4 allows for 0.02 s of frame timing.
    EXPECT_NEAR(lid.GetTransform().LocalRotation().EulerAngles().x, 360 - 50, 4);
    // Makes 0.55 s in all, just past the end of the 0.5 s clip.
    scene.RunFor(0.3);
    EXPECT_EQ(animator.CurrentState(), "Open");

    animator.SetTrigger("Close");
    scene.RunFrame();
    EXPECT_EQ(animator.CurrentState(), "Closed");
    EXPECT_TRUE(Engine::Quaternion::Approximately(lid.GetTransform().LocalRotation(),
                                                  Engine::Quaternion::Identity()));
}

TEST(Animator, ATriggerWithoutATransitionWaitsForAStateThatUsesIt) {
    Engine::Scene scene;
    auto& animator = scene.CreateObject("Lid").AddComponent<Animator>();
    animator.controller = LidController();
    scene.RunFrame();
    EXPECT_EQ(animator.CurrentState(), "Closed");  // the first state is the default
    animator.SetTrigger("Open");
    animator.SetTrigger("Open");
    scene.RunFrame();
    scene.RunFor(0.6);
    EXPECT_EQ(animator.CurrentState(), "Open");
    // An unknown state name leaves the current state as it is.
    animator.Play("Nowhere");
    EXPECT_EQ(animator.CurrentState(), "Open");
}

}  // namespace
