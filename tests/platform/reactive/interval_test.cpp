/*
 * Drives timer streams with a scene's own clock, so seconds pass as frames of 1/60 s without real
 * waiting. The Every tests record the frame number of each tick, which fixes the timing exactly.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/reactive/interval.hpp"

using Engine::Scene;

namespace {

TEST(Interval, EveryTicksOnTheVirtualClock) {
    Scene scene;
    std::vector<std::pair<std::int64_t, std::uint64_t>> ticks;
    auto subscription = Engine::Every(scene, 1.0).Subscribe([&](const std::int64_t& n) {
        ticks.emplace_back(n, scene.Time().FrameCount());
    });
    scene.RunFor(3.0);
    // The count starts at 0, and the first tick comes after a full period, at frame 60.
    EXPECT_EQ(ticks,
              (std::vector<std::pair<std::int64_t, std::uint64_t>>{{0, 60}, {1, 120}, {2, 180}}));
    subscription.Unsubscribe();
    scene.RunFor(2.0);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(Interval, EachSubscriptionHasItsOwnTimer) {
    Scene scene;
    auto every = Engine::Every(scene, 0.5);
    std::vector<std::uint64_t> early, late;
    auto a =
        every.Subscribe([&](const std::int64_t&) { early.push_back(scene.Time().FrameCount()); });
    scene.RunFor(0.25);
    auto b =
        every.Subscribe([&](const std::int64_t&) { late.push_back(scene.Time().FrameCount()); });
    scene.RunFor(0.75);
    EXPECT_EQ(early, (std::vector<std::uint64_t>{30, 60}));
    // This subscription starts at frame 15, so its first tick is at 15 + 30 = 45; the next would
    // be at 75, past the end at 60.
    EXPECT_EQ(late, (std::vector<std::uint64_t>{45}));
}

TEST(Interval, AfterDeliversOnce) {
    Scene scene;
    int calls = 0;
    auto subscription = Engine::After(scene, 0.5).Subscribe([&] { ++calls; });
    // Runs four times the delay, long enough for a repeat to show.
    scene.RunFor(2.0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
