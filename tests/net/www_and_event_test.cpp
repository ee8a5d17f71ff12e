/*
 * Tests the callback registry and the event type, first on one thread and then on four. The
 * registry tests add callbacks under keys, then look them up or call them through WWWCallbacks.
 * The event tests raise an int to handlers that write to local variables, so what was called, and
 * in which order, can be read afterwards.
 */
#include "net/event.hpp"
#include "net/www_async_process.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {
using Pellisk::Event;
using Pellisk::WWWAsyncProcess;

// Hello: register a callback under a key and find it in the registry.
TEST(WWWAsyncProcess, HelloAddAndFind) {
    WWWAsyncProcess registry;
    std::string seen;
    registry.Add("scores", [&](const Pellisk::WWWRequest& r) { seen = r.text; });
    const auto callbacks = registry.WWWCallbacks();
    ASSERT_EQ(callbacks.count("scores"), 1u);
    callbacks.at("scores")({"https://example.invalid/scores", 200, "42", ""});
    EXPECT_EQ(seen, "42");
}

TEST(WWWAsyncProcess, SecondAddOfAKeyThrowsAndKeepsTheFirst) {
    WWWAsyncProcess registry;
    int first = 0;
    registry.Add("k", [&](const Pellisk::WWWRequest&) { ++first; });
    EXPECT_THROW(registry.Add("k", [](const Pellisk::WWWRequest&) {}), std::invalid_argument);
    // Counting calls shows which callback was kept: had the refused one replaced it, first would
    // stay 0.
    registry.WWWCallbacks().at("k")({});
    EXPECT_EQ(first, 1);
}

TEST(WWWAsyncProcess, AddsFromManyThreadsAllLand) {
    WWWAsyncProcess registry;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                registry.Add(std::to_string(t) + "/" + std::to_string(i),
                             [](const Pellisk::WWWRequest&) {});
                // Reading while other threads add exercises both sides at once.
                registry.WWWCallbacks();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Keys run from 0/0 to 3/49, all different, so 4 x 50 adds must leave 200 entries.
    EXPECT_EQ(registry.WWWCallbacks().size(), 200u);
}

TEST(Event, RaiseReachesHandlersUntilRemoved) {
    Event<int> event;
    std::vector<int> seen;
    const auto a = event.Add([&](int v) { seen.push_back(v); });
    event.Add([&](int v) { seen.push_back(v * 10); });
    event.Raise(1);
    event.Remove(a);
    event.Raise(2);
    // The first raise gives 1 and 10; after the removal only the second handler is left, giving 2
    // x 10 = 20.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

TEST(Event, ConcurrentSubscriptionsAreNotLost) {
    Event<int> event;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                const auto temporary = event.Add([](int) {});
                event.Add([&](int) { ++calls; });
                event.Remove(temporary);
                event.Raise(0);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Raises inside the threads count a varying number of handlers, so start over: one raise now
    // calls each remaining handler once, 4 x 100.
    calls = 0;
    event.Raise(0);
    EXPECT_EQ(calls.load(), 400);
}

}  // namespace
