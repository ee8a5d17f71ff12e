/*
 * Checks how observable values notify their subscribers: at once with the current value, and then
 * on each change. The tests collect what handlers receive and compare it after setting, copying or
 * destroying the value. A subscription lasts as long as its handle, or until Unsubscribe.
 */
#include <gtest/gtest.h>

#include "platform/reactive/observable_value.hpp"

using Engine::ObservableBool;
using Engine::ObservableInt;

namespace {

TEST(ObservableValue, SubscribeDeliversTheCurrentValueThenEveryChange) {
    ObservableInt coins(250);
    std::vector<int> seen;
    auto subscription = coins.Subscribe([&](int v) { seen.push_back(v); });
    coins.SetValue(300);
    coins.SetValue(300);  // equal: nobody hears it
    coins.SetValue(0);
    EXPECT_EQ(seen, (std::vector<int>{250, 300, 0}));
    EXPECT_EQ(coins.Value(), 0);
}

TEST(ObservableValue, EndedSubscriptionHearsNothingMore) {
    ObservableBool open;
    int calls = 0;
    auto subscription = open.Subscribe([&](bool) { ++calls; });
    subscription.Unsubscribe();
    open.SetValue(true);
    // The one call is the delivery made on subscribing.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(open.SubscriberCount(), 0u);
    {
        auto scoped = open.Subscribe([&](bool) { ++calls; });
    }
    open.SetValue(false);
    // The second call is again the delivery on subscribing. The scoped handle has ended by the
    // time the value changes.
    EXPECT_EQ(calls, 2);
}

TEST(ObservableValue, HandlersMaySubscribeAndUnsubscribeWhileNotified) {
    ObservableInt level(-1);
    std::vector<std::string> seen;
    Engine::Subscription second;
    Engine::Subscription first = level.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        // The first delivery, with -1, runs inside Subscribe, before its result is stored in
        // first. The handle is therefore touched only on a later call.
        if (v == 1) {
            first.Unsubscribe();
            second = level.Subscribe([&](int w) { seen.push_back("second " + std::to_string(w)); });
        }
    });
    level.SetValue(1);
    level.SetValue(2);
    // The new handler gets 1 once, from its own Subscribe; the round in progress must not deliver
    // it again.
    EXPECT_EQ(seen, (std::vector<std::string>{"first -1", "first 1", "second 1", "second 2"}));
}

TEST(ObservableValue, CopiesCarryTheValueButNotTheSubscribers) {
    ObservableInt original(5);
    std::vector<int> seen;
    auto subscription = original.Subscribe([&](int v) { seen.push_back(v); });
    ObservableInt copy = original;
    copy.SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{5}));
    original = copy;  // assignment sets the value and notifies the target's subscribers
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
}

TEST(ObservableValue, SubscriptionMayOutliveTheValue) {
    Engine::Subscription subscription;
    {
        ObservableInt temporary(1);
        subscription = temporary.Subscribe([](int) {});
    }
    // The value is already destroyed, so ending the subscription must not reach into it.
    subscription.Unsubscribe();
    SUCCEED();
}

TEST(ObservableValue, StreamSkipGivesChangesOnly) {
    ObservableInt car(0);
    std::vector<int> seen;
    // Skipping one item drops the 0 delivered on subscribing.
    auto subscription = car.AsStream().Skip(1).Subscribe([&](const int& v) { seen.push_back(v); });
    car.SetValue(1);
    car.SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
