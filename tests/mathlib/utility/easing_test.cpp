#include <gtest/gtest.h>

#include "mathlib/utility/utility.hpp"

namespace {

using GameCore::Utility;

// Hello: EaseOutCubic takes the change, not the end value, as its third argument.
TEST(Utility, HelloEaseOutCubic) {
    EXPECT_FLOAT_EQ(Utility::EaseOutCubic(1, 0, 10, 1), 10);
    EXPECT_FLOAT_EQ(Utility::EaseOutCubic(0, 0, 10, 1), 0);
    EXPECT_FLOAT_EQ(Utility::EaseOutCubic(0.5f, 2, 8, 1), 2 + 8 * 0.875f);
    EXPECT_FLOAT_EQ(Utility::EaseOutCubic(2, 5, 10, 2), 15);
}

}  // namespace
