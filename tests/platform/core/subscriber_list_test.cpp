/*
 * Checks how a subscriber list and a scene's frame hooks deliver values while handlers are being
 * added or ended. Handlers change the list from inside a delivery, and the tests then compare the
 * recorded calls and the number of subscriptions left.
 */
#include "platform/core/subscriber_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.hpp"

namespace {

using Engine::Detail::SubscriberList;

// A handler that counts how often it is copied.
struct CountedHandler {
    int* copies;
    int* calls;
    CountedHandler(int* c, int* n) : copies(c), calls(n) {}
    CountedHandler(const CountedHandler& other) : copies(other.copies), calls(other.calls) {
        // Only copying is counted; the defaulted move leaves the counter alone.
        ++*copies;
    }
    CountedHandler(CountedHandler&&) noexcept = default;
    void operator()(const int&) const { ++*calls; }
};

TEST(SubscriberList, DeliversWithoutCopyingTheHandlers) {
    auto list = std::make_shared<SubscriberList<int>>();
    int copies = 0;
    int calls = 0;
    auto subscription = list->Add(CountedHandler(&copies, &calls));
    // The baseline is taken after Add, so copies made while subscribing don't count against
    // delivery.
    const int copiesAfterSubscribing = copies;
    for (int value = 0; value < 100; ++value) {
        list->Notify(value);
    }
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(copies, copiesAfterSubscribing);
}

// A handler that ends its own subscription keeps its captures until it returns, and a
// handler added meanwhile waits for the next value.
TEST(SubscriberList, HandlersMayEndThemselvesAndAddOthersWhileDelivering) {
    auto list = std::make_shared<SubscriberList<int>>();
    std::vector<std::string> seen;
    Engine::Subscription self;
    Engine::Subscription late;
    auto name = std::make_shared<std::string>("first");
    self = list->Add([&, name](const int& v) {
        self.Unsubscribe();
        for (int i = 0; i < 64; ++i) {  // enough additions to move a vector of handlers
            // Each assignment to late ends the subscription it held before, so of the 64 additions
            // only the last survives. That is why one "late 2" is seen and the final count is 1.
            late = list->Add([&](const int& w) { seen.push_back("late " + std::to_string(w)); });
        }
        seen.push_back(*name + " " + std::to_string(v));
    });
    // From here the handler's own capture is the only owner of the string, which it still reads
    // after unsubscribing itself.
    name.reset();
    list->Notify(1);
    list->Notify(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "late 2"}));
    EXPECT_EQ(list->Count(), 1u);
}

TEST(SubscriberList, EndingALaterHandlerWhileDeliveringSkipsIt) {
    auto list = std::make_shared<SubscriberList<int>>();
    std::vector<int> seen;
    Engine::Subscription second;
    // This handler was added first and so runs first, ending the second before its turn in the
    // same delivery.
    auto first = list->Add([&](const int&) { second.Unsubscribe(); });
    second = list->Add([&](const int& v) { seen.push_back(v); });
    list->Notify(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(list->Count(), 1u);
}

TEST(FrameHooks, MayBeAddedAndEndedFromInsideAHook) {
    Engine::Scene scene;
    std::vector<std::string> journal;
    Engine::Subscription added;
    Engine::Subscription self;
    self = scene.AddFrameHook(Engine::FramePhase::Input, [&](float) {
        journal.push_back("self");
        self.Unsubscribe();
        added = scene.AddFrameHook(Engine::FramePhase::Input,
                                   [&](float) { journal.push_back("added"); });
    });
    scene.RunFrames(3);
    // Frame 1 runs only the original hook; the one it adds runs in frames 2 and 3.
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "added", "added"}));
}

}  // namespace
