/*
 * Checks that adding to a balance stops at the int32 maximum, first on the bare function and then
 * through a real payout that must also be saved.
 */
#include "game/economy/saturating.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "game/economy/exit_title.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(SaturatingAdd, AddsInRangeAndStopsAtTheInt32Maximum) {
    const struct {
        // kMax - 10 plus 10 lands exactly on the limit, and plus 11 is the first sum to be cut.
        // Negative amounts and values add normally.
        std::int32_t value, amount, sum;
    } cases[] = {
        {0, 300, 300},      {kMax - 10, 10, kMax}, {kMax - 10, 11, kMax}, {kMax, 1, kMax},
        {kMax, kMax, kMax}, {500, -120, 380},      {-5, 3, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    }
}

class SaturatingPayoutTest : public EconomyTest {};

TEST_F(SaturatingPayoutTest, APayoutNearTheMaximumLeavesTheBalanceAtTheMaximumAndStoresIt) {
    auto& label = scene.CreateObject("Exit").AddComponent<ExitTitle>();
    scene.Start();
    // Only 3 coins of room are left, so a larger payout has to be cut.
    Record().Coin.SetValue(kMax - 3);
    label.AddCoin();

    EXPECT_EQ(Record().Coin.Value(), kMax);
    EXPECT_NE(Stored().find("\"Coin\":{\"Value\":2147483647,"), std::string::npos);
}

}  // namespace
}  // namespace Tycoon::Testing
