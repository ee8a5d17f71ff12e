/*
 * Pins the coin text: thousands separated by commas, a leading minus and a trailing dollar sign.
 */
#include "game/economy/coin_format.hpp"

#include <gtest/gtest.h>

namespace Tycoon {
namespace {

TEST(CoinFormat, CoinAmountsEndWithTheDollarSign) {
    EXPECT_EQ(FormatCoins(300), "300$");
    EXPECT_EQ(FormatCoins(80000), "80,000$");
    EXPECT_EQ(FormatCoins(-150), "-150$");
}

}  // namespace
}  // namespace Tycoon
