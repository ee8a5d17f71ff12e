// A tour of the game's math: money in fixed point, seeded draws, and integer results that
// never overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "mathlib/fixed_float.hpp"
#include "mathlib/saturate.hpp"
#include "mathlib/seeded_random.hpp"

TEST(HelloMathlib, MoneyDrawsAndSaturation) {
    // A FixedFloat holds two decimal digits exactly: 1.5 is stored as 150.
    const GameCore::FixedFloat price = GameCore::FixedFloat::Create(1.5f);
    const GameCore::FixedFloat total = price * 3 + 0.25f;
    EXPECT_EQ(total.Value, 475);
    EXPECT_EQ(total.ToString(), "4.75");

    // The same seed draws the same numbers; integer ranges exclude their upper end.
    GameCore::SeededRandom first, second;
    first.SetSeed(7);
    second.SetSeed(7);
    for (int i = 0; i < 5; ++i) {
        const std::int32_t drawn = first.Range(1, 7);
        EXPECT_EQ(drawn, second.Range(1, 7));
        EXPECT_GE(drawn, 1);
        EXPECT_LT(drawn, 7);
    }

    // Conversions and sums stop at the limits instead of wrapping.
    EXPECT_EQ(GameCore::SaturateToInt32(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(GameCore::SaturatingAdd(std::numeric_limits<std::int64_t>::max(), 1),
              std::numeric_limits<std::int64_t>::max());
}
