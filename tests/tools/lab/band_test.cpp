#include "tools/lab/band.hpp"

#include <gtest/gtest.h>

namespace Tycoon::Lab {
namespace {

TEST(BandTest, QuantilesInterpolateBetweenRanks) {
    struct Case {
        std::vector<double> values;
        double q;
        double expected;
    };
    const Case cases[] = {
        {{}, 0.5, 0.0},
        {{7}, 0.1, 7.0},
        {{3, 1, 2}, 0.5, 2.0},
        {{4, 1, 3, 2}, 0.5, 2.5},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.1, 2.0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.9, 10.0},
        {{10, 20}, 0.9, 19.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Quantile(c.values, c.q), c.expected)
            << c.values.size() << " values, q " << c.q;
    }
}

TEST(BandTest, SeedsThatNeverGotThereCountAsLaterThanAll) {
    // Three of five reached it: the median is the slowest of the three.
    EXPECT_DOUBLE_EQ(Quantile({30, kNever, 10, 20, kNever}, 0.5), 30.0);
    // Three of five did not: there is no median time.
    EXPECT_EQ(Quantile({kNever, 10, kNever, 20, kNever}, 0.5), kNever);
    const Band band = BandOf({5, 1, 9, 3, 7});
    EXPECT_DOUBLE_EQ(band.median, 5.0);
    EXPECT_DOUBLE_EQ(band.low, 1.8);
    EXPECT_DOUBLE_EQ(band.high, 8.2);
}

}  // namespace
}  // namespace Tycoon::Lab
