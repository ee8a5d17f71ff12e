/*
 * Feeds a table of station offers and a purse to the purchase choice and checks which station it
 * picks. A row passes when the returned station, or -1 for no choice, equals the expected one.
 */
#include "app/autoplay/station_choice.hpp"

#include <gtest/gtest.h>

namespace Tycoon::AutoPlay {
namespace {

using Kind = StationOffer::Kind;

struct Case {
    const char* what;
    // The position in this array is the station index that the choice reports.
    std::array<StationOffer, kStations> offers;
    std::int64_t coins;
    int expected;  // -1: nothing affordable
};

TEST(CheapestAffordable, TakesTheCheapestOfferTheCoinsCover) {
    const StationOffer none{};
    // The price may equal the purse: 500 is refused with 499 coins and taken with 500. In a tie at
    // 200 between stations 2 and 4, station 2 wins, and a price of 1 under Kind::None is passed
    // over for 90 at station 8.
    const Case cases[] = {
        {"nothing on offer", {none, none, none, none, none, none, none, none, none}, 1000, -1},
        {"too dear",
         {StationOffer{Kind::LevelUp, 500}, none, none, none, none, none, none, none, none},
         499,
         -1},
        {"exactly the price",
         {StationOffer{Kind::LevelUp, 500}, none, none, none, none, none, none, none, none},
         500,
         0},
        {"an opening cheaper than a level-up",
         {StationOffer{Kind::LevelUp, 300}, StationOffer{Kind::Open, 200}, none, none, none, none,
          none, none, none},
         1000,
         1},
        {"equal prices: the lower station",
         {none, none, StationOffer{Kind::Open, 200}, none, StationOffer{Kind::LevelUp, 200}, none,
          none, none, none},
         1000,
         2},
        {"the cheapest is unaffordable, a dearer one is not",
         {StationOffer{Kind::Open, 50}, none, none, none, none, none, none, none, none},
         10,
         -1},
        {"a last level offers nothing however cheap",
         {StationOffer{Kind::None, 1}, none, none, none, none, none, none, none,
          StationOffer{Kind::LevelUp, 90}},
         100,
         8},
    };
    for (const Case& c : cases) {
        const auto choice = CheapestAffordable(c.offers, c.coins);
        EXPECT_EQ(choice ? choice->station : -1, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace Tycoon::AutoPlay
