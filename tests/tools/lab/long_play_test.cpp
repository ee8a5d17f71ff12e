#include "tools/lab/long_play.hpp"

#include <gtest/gtest.h>

#include "tests/support/statics.hpp"
#include "tests/tables/rows.hpp"

namespace Tycoon::Lab {
namespace {

// One office per type, levels of 56, 26 and 16 s (1, 2 and 3 cars a minute), 100 coins a
// car at each station.
class LongPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace TBL::Testing;
        Engine::Testing::ResetStatics();
        for (int station = 1; station <= 9; ++station) {
            Base::Add(BaseRow(station, static_cast<std::int16_t>((station - 1) / 3 + 1), "S"));
        }
        for (const auto& [key, seconds] : {std::pair{0, 56}, {1, 56}, {2, 26}, {3, 16}}) {
            Type1::Add(LevelRow<Type1>(key, 100, static_cast<std::int16_t>(seconds)));
            Type2::Add(LevelRow<Type2>(key, 100, static_cast<std::int16_t>(seconds)));
            Type3::Add(LevelRow<Type3>(key, 100, static_cast<std::int16_t>(seconds)));
        }
        auto pay = std::make_shared<TBL::DriveUnit::Upgrade::Values>();
        pay->Index = 1;
        pay->StepType01 = pay->StepType02 = pay->StepType03 = 100;
        TBL::DriveUnit::Upgrade::Add(pay);
    }
    void TearDown() override { Engine::Testing::ResetStatics(); }

    // `minutes` rows with stations 1, 4 and 7 at levels 0, 1 and 2 (1, 2 and 3 cars a
    // minute), `coins` held, `cars` served a
    // minute and free coins claimed in the minutes `claims`.
    static RunRecord Run(const char* profile, int minutes, double coins, double cars,
                         std::vector<int> claims, std::vector<PlayEvent> events) {
        RunRecord run{profile, 1, {}, std::move(events)};
        run.minutes.columns = {"minute",  "coins",    "earned_free_coins", "cars_served",
                               "level_1", "level_2",  "level_3",           "level_4",
                               "level_5", "level_6",  "level_7",           "level_8",
                               "level_9", "unlock_1", "unlock_2",          "unlock_3"};
        for (int minute = 0; minute <= minutes; ++minute) {
            const bool claimed = std::find(claims.begin(), claims.end(), minute) != claims.end();
            run.minutes.rows.push_back({double(minute), coins, claimed ? 300.0 : 0.0, cars * minute,
                                        1, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0});
        }
        run.events.insert(run.events.begin(), PlayEvent{0.0, "start"});
        return run;
    }
    static PlayEvent Bought(double seconds, int station, std::int64_t price) {
        return {seconds, station == 2 ? "open" : "level_up", station, price, 1, 0, 0};
    }
};

TEST_F(LongPlayTest, CountsThePurchasesThatRaiseTheModelledIncome) {
    // Office 1 at 1 car a minute holds the road: station 4's level-up raises nothing,
    // station 1's lifts office 1 to 2 cars a minute, opening station 2 to 3.
    const RunRecord run =
        Run("active", 30, 0, 1, {}, {Bought(60, 4, 100), Bought(120, 1, 100), Bought(180, 2, 200)});

    const LongPlay play = LongPlayOf(run, 3600);

    EXPECT_EQ(play.purchases, 3);
    EXPECT_EQ(play.gaining, 2);
    EXPECT_EQ(play.lastPurchase, 180);
}

TEST_F(LongPlayTest, CoinsSpentOnACappedRoadAreThoseAfterTenMinutesAtItsLimit) {
    const RunRecord run = Run("active", 30, 0, 8, {}, {Bought(300, 1, 100), Bought(900, 4, 300)});

    const LongPlay play = LongPlayOf(run, 3600);

    EXPECT_EQ(play.spent, 400);
    EXPECT_EQ(play.spentCapped, 300);
}

TEST_F(LongPlayTest, VisitsAreTheFreeCoinClaimsAndTheCoinsHeldAreMinutesOfIncome) {
    // 300 coins a minute of modelled income (one car, 100 at each office); 3,000 coins held.
    // Visits claim in minutes 1, 61, 121 and 181; the last is past the horizon.
    const RunRecord run =
        Run("idle", 200, 3000, 1, {1, 61, 121, 181}, {Bought(70, 1, 100), Bought(3700, 4, 100)});

    const LongPlay play = LongPlayOf(run, 150 * 60);

    EXPECT_EQ(play.visits, 3);
    EXPECT_EQ(play.visitsBuying, 2);
    EXPECT_DOUBLE_EQ(play.heldMinutes, 10.0);
}

}  // namespace
}  // namespace Tycoon::Lab
