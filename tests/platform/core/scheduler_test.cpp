/*
 * Checks when callbacks scheduled on a scene's frame loop run, and what stops them. Each test
 * schedules through the scene's scheduler, steps the scene by seconds or frames, and then compares
 * what the callbacks recorded. The returned subscription owns the timer, so a test has to hold it
 * for as long as the callback should fire.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

using Engine::Scene;

namespace {

TEST(Scheduler, DelaysAndRepeatsRunOnTheFrameLoop) {
    Scene scene;
    std::vector<std::uint64_t> once, every;
    auto delay =
        scene.GetScheduler().Delay(1.0, [&] { once.push_back(scene.Time().FrameCount()); });
    auto repeat =
        scene.GetScheduler().Repeat(0.5, 0.5, [&] { every.push_back(scene.Time().FrameCount()); });
    scene.RunFor(2.0);
    // Sixty frames make a second here, so 1.0 s falls on frame 60 and 0.5 s on every 30th.
    EXPECT_EQ(once, (std::vector<std::uint64_t>{60}));
    EXPECT_EQ(every, (std::vector<std::uint64_t>{30, 60, 90, 120}));
    repeat.Unsubscribe();
    scene.RunFor(1.0);
    EXPECT_EQ(every.size(), 4u);
}

TEST(Scheduler, DroppedSubscriptionCancelsTheTimer) {
    Scene scene;
    int calls = 0;
    {
        auto delay = scene.GetScheduler().Delay(0.1, [&] { ++calls; });
    }
    scene.RunFor(1.0);
    EXPECT_EQ(calls, 0);
}

TEST(Scheduler, RepeatingTimerCatchesUpWithinALongFrame) {
    Scene scene;
    int ticks = 0;
    auto repeat = scene.GetScheduler().Repeat(0.1, 0.1, [&] { ++ticks; });
    // One 0.25 s frame passes the due times 0.1 and 0.2 but not 0.3.
    scene.RunFrame(0.25f);
    EXPECT_EQ(ticks, 2);
}

TEST(Scheduler, WorkScheduledDuringTheStepWaitsForTheNextFrame) {
    Scene scene;
    std::vector<std::uint64_t> frames;
    std::function<void()> again;
    std::vector<Engine::Subscription> keep;
    again = [&] {
        frames.push_back(scene.Time().FrameCount());
        if (frames.size() < 3) {
            // Storing the subscription matters: a discarded one would cancel the delay.
            keep.push_back(scene.GetScheduler().Delay(0.0, again));
        }
    };
    keep.push_back(scene.GetScheduler().Delay(0.0, again));
    scene.RunFrames(5);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST(Scheduler, ZeroPeriodRepeatsEveryFrame) {
    Scene scene;
    int ticks = 0;
    auto repeat = scene.GetScheduler().Repeat(0.0, 0.0, [&] { ++ticks; });
    scene.RunFrames(4);
    EXPECT_EQ(ticks, 4);
}

}  // namespace
