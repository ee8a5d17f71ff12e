/*
 * Checks when coroutines resume, how they nest and what ends them. The tests start sequences on
 * one component, step the scene frame by frame, and compare the frame numbers the sequences
 * recorded, or the scheduler's count of running coroutines, with the expected values. A sequence
 * that is still running goes on adding to the component's vectors until it is stopped or its
 * component goes inactive. The last test plugs an awaitable of its own into the same scheduler.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"

using Engine::Coroutine;
using Engine::Scene;

namespace {

// Records the virtual time and frame at each step of its sequences.
class Sequencer : public Engine::Component {
public:
    std::vector<double> times;
    std::vector<std::uint64_t> frames;
    bool ready = false;
    bool finished = false;

    // Marks once before each kind of wait and once after the last one, so the recorded frames show
    // how long each wait took: 0 at the start, 30 after half a second, 31 after the next frame,
    // then the frame in which ready is seen.
    Coroutine Waits() {
        Mark();
        co_await Engine::Wait(0.5);
        Mark();
        co_await Engine::NextFrame();
        Mark();
        co_await Engine::WaitUntil([this] { return ready; });
        Mark();
        finished = true;
    }

    Coroutine Child(double seconds) {
        co_await Engine::Wait(seconds);
        Mark();
    }

    // Takes no frame of its own between the children: the second child starts when the first ends,
    // and the last mark falls in the frame in which the second child ends.
    Coroutine Parent() {
        co_await Child(1.0);
        co_await Child(0.5);
        Mark();
        finished = true;
    }

    // Waits a frame before it throws, so the exception comes out of a resumed coroutine and not
    // out of the StartCoroutine call.
    Coroutine Failing() {
        co_await Engine::NextFrame();
        throw std::runtime_error("broken sequence");
    }

    Coroutine CatchesChildFailure() {
        try {
            co_await Failing();
        } catch (const std::runtime_error&) {
            finished = true;
        }
    }

    // Waits before it marks, so a run stopped before its first frame leaves no entry.
    Coroutine Forever() {
        while (true) {
            co_await Engine::NextFrame();
            Mark();
        }
    }

    void Mark() {
        times.push_back(Time().TimeSinceStart());
        frames.push_back(Time().FrameCount());
    }
};

struct CoroutineTest : ::testing::Test {
    Scene scene;
    // Initialised from scene, which must therefore stay declared above it. The scene owns the
    // component; this is only a reference.
    Sequencer& sequencer = scene.CreateObject("seq").AddComponent<Sequencer>();
};

TEST_F(CoroutineTest, WaitsFollowTheVirtualClock) {
    scene.Start();
    sequencer.StartCoroutine(sequencer.Waits());
    ASSERT_EQ(sequencer.frames, (std::vector<std::uint64_t>{0}));  // ran at once to its wait

    scene.RunFor(0.5);  // 30 frames of 1/60 s
    EXPECT_EQ(sequencer.frames, (std::vector<std::uint64_t>{0, 30}));
    scene.RunFrame();
    EXPECT_EQ(sequencer.frames, (std::vector<std::uint64_t>{0, 30, 31}));
    scene.RunFrames(10);
    EXPECT_FALSE(sequencer.finished);
    // Frame 41 has passed by now, so the condition is first seen true in frame 42.
    sequencer.ready = true;
    scene.RunFrame();
    EXPECT_TRUE(sequencer.finished);
    EXPECT_EQ(sequencer.frames.back(), 42u);
    EXPECT_EQ(scene.GetScheduler().RunningCoroutines(), 0u);
}

TEST_F(CoroutineTest, SixtySecondWaitTakesThreeThousandSixHundredFrames) {
    scene.Start();
    // The sequencer comes in as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures stay in the closure object and would dangle if that went first.
    auto wait = [](Sequencer& s) -> Coroutine {
        co_await Engine::Wait(60.0);
        s.Mark();
    };
    sequencer.StartCoroutine(wait(sequencer));
    scene.RunFrames(3599);
    EXPECT_TRUE(sequencer.frames.empty());
    scene.RunFrame();
    EXPECT_EQ(sequencer.frames, (std::vector<std::uint64_t>{3600}));
}

TEST_F(CoroutineTest, AwaitingAnotherCoroutineRunsItToItsEnd) {
    scene.Start();
    sequencer.StartCoroutine(sequencer.Parent());
    scene.RunFor(1.0);
    // The first child ends at frame 60; 30 frames later the second child and the parent both mark
    // frame 90.
    EXPECT_EQ(sequencer.frames, (std::vector<std::uint64_t>{60}));
    scene.RunFor(0.5);
    EXPECT_EQ(sequencer.frames, (std::vector<std::uint64_t>{60, 90, 90}));
    EXPECT_TRUE(sequencer.finished);
}

TEST_F(CoroutineTest, EndsWhenTheComponentIsDisabledButNotWhenReEnabled) {
    scene.Start();
    sequencer.StartCoroutine(sequencer.Forever());
    scene.RunFrames(3);
    EXPECT_EQ(sequencer.frames.size(), 3u);
    // No frame runs between the two calls, so the coroutine must be ended by the disabling itself
    // and not by a check made in the next frame.
    sequencer.SetEnabled(false);
    sequencer.SetEnabled(true);
    scene.RunFrames(3);
    EXPECT_EQ(sequencer.frames.size(), 3u);
    EXPECT_EQ(scene.GetScheduler().RunningCoroutines(), 0u);
}

TEST_F(CoroutineTest, EndsWhenTheObjectIsHiddenOrDestroyed) {
    scene.Start();
    sequencer.StartCoroutine(sequencer.Forever());
    sequencer.GetSceneObject().SetActive(false);
    scene.RunFrames(2);
    EXPECT_TRUE(sequencer.frames.empty());
    sequencer.GetSceneObject().SetActive(true);
    // Showing the object again does not revive the first coroutine, so a new one is needed to test
    // destruction.
    sequencer.StartCoroutine(sequencer.Forever());
    sequencer.GetSceneObject().Destroy();
    scene.RunFrames(2);
    EXPECT_EQ(scene.GetScheduler().RunningCoroutines(), 0u);
}

TEST_F(CoroutineTest, StopCoroutineEndsOnlyThatOne) {
    scene.Start();
    const auto first = sequencer.StartCoroutine(sequencer.Forever());
    sequencer.StartCoroutine(sequencer.Waits());
    sequencer.StopCoroutine(first);
    // Two frames are far less than the half second Waits needs, so it is the one still running.
    scene.RunFrames(2);
    EXPECT_EQ(scene.GetScheduler().RunningCoroutines(), 1u);
}

TEST_F(CoroutineTest, FailureIsLoggedAndReachesAnAwaitingCoroutine) {
    std::vector<std::string> errors;
    Engine::ScopedLogSink sink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    scene.Start();
    sequencer.StartCoroutine(sequencer.Failing());
    sequencer.StartCoroutine(sequencer.CatchesChildFailure());
    scene.RunFrames(2);
    // Both sequences fail in the same way, but only the one started directly is logged; the other
    // exception is caught by its awaiting parent.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken sequence"), std::string::npos);
    EXPECT_NE(errors[0].find("'seq'"), std::string::npos);
    EXPECT_TRUE(sequencer.finished);
}

TEST_F(CoroutineTest, InactiveComponentStartsNothing) {
    scene.Start();
    sequencer.SetEnabled(false);
    // An id of 0 means that nothing was started.
    EXPECT_EQ(sequencer.StartCoroutine(sequencer.Forever()), 0u);
    EXPECT_EQ(scene.GetScheduler().RunningCoroutines(), 0u);
}

// An awaitable of another library, built on SuspendUntilWoken.
struct Signal {
    Engine::Waker waker;
    bool fired = false;
};

struct SignalFired {
    Signal& signal;
    // Asked once per co_await: a signal that has already fired skips the suspension, but setting
    // fired later resumes nothing by itself.
    bool await_ready() const { return signal.fired; }
    void await_suspend(Engine::Coroutine::Handle h) { signal.waker = Engine::SuspendUntilWoken(h); }
    void await_resume() const {}
};

TEST_F(CoroutineTest, CustomAwaitableResumesAfterItIsWoken) {
    Signal signal;
    scene.Start();
    auto waiter = [](Sequencer& s, Signal& sig) -> Coroutine {
        co_await SignalFired{sig};
        s.Mark();
    };
    sequencer.StartCoroutine(waiter(sequencer, signal));
    scene.RunFrames(5);
    EXPECT_TRUE(sequencer.frames.empty());
    signal.fired = true;
    // Waking only makes the coroutine due. Its body goes on in the next frame, number 6 after the
    // five above.
    signal.waker.Wake();
    scene.RunFrame();
    EXPECT_EQ(sequencer.frames, (std::vector<std::uint64_t>{6}));
    signal.waker.Wake();  // after the end: harmless
    scene.RunFrame();
}

}  // namespace
