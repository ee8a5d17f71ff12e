/*
 * Checks that whole numbers are written with a comma between groups of three digits, over the full
 * 64-bit range.
 */
#include "platform/text/grouping.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Grouping, GroupsThousandsWithCommasAndKeepsTheSignInFront) {
    // Negative numbers of three digits guard against counting the sign as a digit, which would
    // give "-,150". The smallest 64-bit value has no positive counterpart, so simply negating it
    // would overflow.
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
        {-7, "-7"},
        {-150, "-150"},
        {-999, "-999"},
        {-1500, "-1,500"},
        {-100000, "-100,000"},
        {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
        {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::FormatGrouped(c.value), c.grouped) << c.value;
    }
}

}  // namespace
