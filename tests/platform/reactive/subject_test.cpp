/*
 * Pushes values through subjects and compares what the subscribed handlers recorded. The tests
 * cover delivery order, filtering and mapping on the way, ended subscriptions, a stream that
 * outlives its subject, and copying. Handlers capture test locals by reference, and they subscribe
 * before the values they are meant to hear, since nothing is replayed to latecomers.
 */
#include <gtest/gtest.h>

#include "platform/reactive/subject.hpp"

using Engine::Stream;
using Engine::Subject;
using Engine::Unit;

namespace {

// A publisher that keeps its subject private and hands out only the stream.
class Toggle {
public:
    Stream<bool> OnValueChangedAsStream() const { return changed_.AsStream(); }
    // The new state is stored before it is sent, so the first flip sends true and the second
    // false.
    void Flip() { changed_.OnNext(on_ = !on_); }

private:
    bool on_ = false;
    Subject<bool> changed_;
};

TEST(Subject, DeliversEveryValueInSubscriptionOrderWithoutReplay) {
    Toggle toggle;
    toggle.Flip();  // nobody listens yet: not replayed
    std::vector<std::string> seen;
    auto a = toggle.OnValueChangedAsStream().Subscribe(
        [&](const bool& v) { seen.push_back(std::string("a") + (v ? "1" : "0")); });
    auto b = toggle.OnValueChangedAsStream().Subscribe(
        [&](const bool& v) { seen.push_back(std::string("b") + (v ? "1" : "0")); });
    toggle.Flip();
    toggle.Flip();
    // The unheard flip left on_ true, so the two heard ones send false, then true; a hears each
    // value before b.
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

TEST(Subject, UnitStreamsTakeHandlersWithoutArguments) {
    Subject<> clicked;
    int clicks = 0;
    auto subscription = clicked.AsStream().Subscribe([&] { ++clicks; });
    clicked.OnNext();
    clicked.OnNext();
    subscription.Unsubscribe();
    clicked.OnNext();
    EXPECT_EQ(clicks, 2);
}

TEST(Subject, WhereAndSelectShapeTheValues) {
    Subject<int> numbers;
    std::vector<std::string> seen;
    auto subscription = numbers.AsStream()
                            .Where([](const int& n) { return n % 2 == 0; })
                            .Select([](const int& n) { return std::to_string(n * 10); })
                            .Subscribe([&](const std::string& s) { seen.push_back(s); });
    for (int n = 1; n <= 4; ++n) {
        numbers.OnNext(n);
    }
    // Of 1 to 4 only 2 and 4 pass the filter; times ten they arrive as "20" and "40", strings
    // although the subject sends ints.
    EXPECT_EQ(seen, (std::vector<std::string>{"20", "40"}));
}

TEST(Subject, StreamOfAGoneSubjectGivesAnEndedSubscription) {
    Stream<int> stream;
    {
        Subject<int> subject;
        // Assigned here so that the stream outlives its subject, which ends with this block.
        stream = subject.AsStream();
    }
    EXPECT_FALSE(stream.Subscribe([](const int&) {}).Active());
    // A default-built stream has had no subject at all and must behave the same way.
    EXPECT_FALSE(Stream<int>{}.Subscribe([](const int&) {}).Active());
}

TEST(Subject, CopiedSubjectStartsWithoutSubscribers) {
    Subject<int> original;
    int heard = 0;
    auto subscription = original.AsStream().Subscribe([&](const int&) { ++heard; });
    Subject<int> copy = original;
    copy.OnNext(1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(copy.SubscriberCount(), 0u);
}

}  // namespace
