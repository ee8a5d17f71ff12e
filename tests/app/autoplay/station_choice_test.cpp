/*
 * Checks the rule that picks the next station to spend coins on, as a table of cases run through
 * one loop. Each case gives NextPurchase() one offer per station and the coins at hand, and names
 * the index it should choose. The choice is made first and the coins are checked against it
 * afterwards, so an affordable second best is not bought in its place.
 */
#include "app/autoplay/station_choice.hpp"

#include <gtest/gtest.h>

namespace Tycoon::AutoPlay {
namespace {

using Kind = StationOffer::Kind;

// One row of the table; an offer's position in the array is its station's index, counted from 0.
struct Case {
    const char* what;
    std::array<StationOffer, kStations> offers;
    std::int64_t coins;
    int expected;  // -1: nothing to buy now
};

// Gain is divided by cost: 10/100 = 0.1 beats 50/1000 = 0.05, so station 1 wins although station 0
// gains more. An offer of 3.0 for 900 is bought with 1000 coins, but with 899 the answer is to
// wait, even though a useless offer costs 10. 4/200 and 2/100 tie at 0.02 and the lower index, 2,
// wins. A gain of 1e-9 counts as zero, so there the cheaper offer, 40 against 50, is taken.
TEST(NextPurchase, BuysTheBestGainPerCoinElseTheCheapest) {
    const StationOffer none{};
    const Case cases[] = {
        {"nothing on offer", {none, none, none, none, none, none, none, none, none}, 1000, -1},
        {"the best gain per coin, not the biggest gain",
         {StationOffer{Kind::LevelUp, 1000, 50.0}, StationOffer{Kind::LevelUp, 100, 10.0}, none,
          none, none, none, none, none, none},
         5000,
         1},
        {"a gaining offer beats a cheaper useless one",
         {StationOffer{Kind::LevelUp, 10, 0.0}, none, none, StationOffer{Kind::Open, 900, 3.0},
          none, none, none, none, none},
         1000,
         3},
        {"saves up for the best rather than buy a cheap useless one",
         {StationOffer{Kind::LevelUp, 10, 0.0}, none, none, StationOffer{Kind::Open, 900, 3.0},
          none, none, none, none, none},
         899,
         -1},
        {"saves up for the best rather than buy a worse gain",
         {StationOffer{Kind::LevelUp, 500, 100.0}, StationOffer{Kind::LevelUp, 100, 1.0}, none,
          none, none, none, none, none, none},
         400,
         -1},
        {"nothing gains: the cheapest, once affordable",
         {StationOffer{Kind::LevelUp, 300}, StationOffer{Kind::Open, 200}, none, none, none, none,
          none, none, none},
         200,
         1},
        {"nothing gains and the cheapest is too dear",
         {StationOffer{Kind::LevelUp, 300}, StationOffer{Kind::Open, 200}, none, none, none, none,
          none, none, none},
         199,
         -1},
        {"equal terms: the lower station",
         {none, none, StationOffer{Kind::Open, 200, 4.0}, none,
          StationOffer{Kind::LevelUp, 100, 2.0}, none, none, none, none},
         1000,
         2},
        {"a last level offers nothing however cheap",
         {StationOffer{Kind::None, 1, 9.0}, none, none, none, none, none, none, none,
          StationOffer{Kind::LevelUp, 90}},
         100,
         8},
        {"a rounding error of the model is no gain",
         {StationOffer{Kind::LevelUp, 50, 1e-9}, StationOffer{Kind::LevelUp, 40, 0.0}, none, none,
          none, none, none, none, none},
         100,
         1},
    };
    for (const Case& c : cases) {
        const auto choice = NextPurchase(c.offers, c.coins);
        // An empty choice is mapped to -1, which no station index can equal.
        EXPECT_EQ(choice ? choice->station : -1, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace Tycoon::AutoPlay
