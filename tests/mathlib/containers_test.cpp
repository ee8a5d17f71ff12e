/*
 * Exercises a dictionary that keeps a list of values under each key, and a timer moved forward by
 * Update calls. The timer gets its time steps as arguments, so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathlib/invoke_interval_repeating.hpp"
#include "mathlib/multi_value_dictionary.hpp"

namespace {

TEST(MultiValueDictionary, AddAppendsInOrder) {
    GameCore::MultiValueDictionary<std::string, int> lists;
    lists.Add("a", 1);
    lists.Add("b", 2);
    lists.Add("a", 3);
    EXPECT_EQ(lists.Get("a"), (std::vector<int>{1, 3}));
    EXPECT_EQ(lists.Get("b"), (std::vector<int>{2}));
    EXPECT_TRUE(lists.Get("none").empty());
    EXPECT_FALSE(lists.ContainsKey("none"));
    // Count gives the number of keys: three values were added under two keys, and the failed
    // lookups of "none" created no entry.
    EXPECT_EQ(lists.Count(), 2u);
    EXPECT_TRUE(lists.Remove("a"));
    EXPECT_FALSE(lists.ContainsKey("a"));
}

TEST(InvokeIntervalRepeating, CallsOnEveryUpdateOnceTheIntervalHasPassed) {
    int calls = 0;
    GameCore::InvokeIntervalRepeating timer;
    timer.Method = [&] { ++calls; };
    timer.IntervalTime = 1.0f;
    std::vector<int> after;
    for (int i = 0; i < 4; ++i) {
        timer.Update(0.6f);
        after.push_back(calls);
    }
    // The time adds up to 0.6, 1.2, 1.8 and 2.4 against an interval of 1.0. A call does not start
    // the interval again, so once it has passed, each further update calls until Reset.
    EXPECT_EQ(after, (std::vector<int>{0, 1, 2, 3}));
    timer.Reset();
    timer.Update(0.6f);
    EXPECT_EQ(calls, 3);
    timer.Update(0.6f);
    EXPECT_EQ(calls, 4);
}

TEST(InvokeIntervalRepeating, WithoutMethodOnlyCountsTime) {
    GameCore::InvokeIntervalRepeating timer;
    timer.IntervalTime = 0.5f;
    timer.Update(1.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f);
}

}  // namespace
