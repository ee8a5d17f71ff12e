#include "game/economy/coin_format.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace Tycoon {
namespace {

TEST(CoinFormat, GroupsThousandsWithCommasAndShowsNoDecimals) {
    const struct {
        std::int64_t value;
        const char* grouped;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {64945, "64,945"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
        {-1500, "-1,500"},
        {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGrouped(c.value), c.grouped);
    }
}

TEST(CoinFormat, CoinAmountsEndWithTheDollarSign) {
    EXPECT_EQ(FormatCoins(300), "300$");
    EXPECT_EQ(FormatCoins(80000), "80,000$");
}

}  // namespace
}  // namespace Tycoon
