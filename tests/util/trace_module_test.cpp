/*
 * Checks the component that moves its object toward a target supplied by a callback. TraceTo
 * starts the trace and reports arrival immediately if the object is close enough; otherwise the
 * frames of the scene move it, calling the update callback and finally the completion callback.
 * After completion the component leaves its object, so the tests look it up again instead of using
 * the old reference.
 */
#include "util/trace_module.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/scene.hpp"

namespace {

using Engine::Vector3;

// Hello: the object eases toward the target each frame and removes the tracer on arrival.
TEST(TraceModule, HelloTracesUntilArrived) {
    Engine::Scene scene;
    Engine::SceneObject& object = scene.CreateObject("drone");
    auto& trace = object.AddComponent<Utilities::TraceModule>();
    Vector3 target{10, 0, 0};
    int updates = 0;
    int completions = 0;
    trace.TraceTo([&] { return target; }, [&] { ++completions; }, [&] { ++updates; }, 3.0f);
    EXPECT_TRUE(trace.IsTracing);
    EXPECT_FLOAT_EQ(trace.smooth, 5.0f);
    scene.RunFrame(0.1f);
    // One frame covers smooth * frame time = 5 * 0.1 = 0.5 of the gap of 10.
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 5.0f);
    EXPECT_EQ(updates, 1);
    // The remaining gap shrinks by a fraction each frame, so the object gets near 10 without
    // having to hit it. Hence the tolerance below, and the check that completion is reported just
    // once.
    scene.RunFor(3.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.GetComponent<Utilities::TraceModule>(), nullptr);
    EXPECT_NEAR(object.GetTransform().Position().x, 10.0f, 0.1f);
}

TEST(TraceModule, AlreadyThereCompletesAtOnce) {
    Engine::Scene scene;
    Engine::SceneObject& object = scene.CreateObject("drone");
    object.GetTransform().SetPosition({1, 1, 1});
    auto& trace = object.AddComponent<Utilities::TraceModule>();
    int completions = 0;
    // A gap of 0.05 already counts as arrival, so the callback runs inside TraceTo, before any
    // frame. The component itself is looked for only after a frame has run.
    trace.TraceTo([] { return Vector3{1.05f, 1, 1}; }, [&] { ++completions; }, nullptr, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(trace.IsTracing);
    scene.RunFrame();
    EXPECT_EQ(object.GetComponent<Utilities::TraceModule>(), nullptr);
}

TEST(TraceModule, AZeroTargetEndsTheTrace) {
    Engine::Scene scene;
    Engine::SceneObject& object = scene.CreateObject("drone");
    object.GetTransform().SetPosition({5, 0, 0});
    auto& trace = object.AddComponent<Utilities::TraceModule>();
    Vector3 target{9, 0, 0};
    int completions = 0;
    trace.TraceTo([&] { return target; }, [&] { ++completions; }, nullptr, 0);
    // The target callback captures this variable by reference, so the next frame sees the zero
    // vector. The trace then completes although the object, which started at x = 5, has not
    // arrived anywhere.
    target = Vector3::Zero();
    scene.RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.GetComponent<Utilities::TraceModule>(), nullptr);
}

TEST(TraceModule, NoTargetIsAClearError) {
    Engine::Scene scene;
    auto& trace = scene.CreateObject("drone").AddComponent<Utilities::TraceModule>();
    // The target callback is required and is refused when the trace is set up, not at the first
    // frame.
    EXPECT_THROW(trace.TraceTo(nullptr, nullptr, nullptr, 0), std::invalid_argument);
}

}  // namespace
