/*
 * Checks the road's income figures twice, first on roads built by hand from station times and pay,
 * then on levels looked up in a small set of balance tables. An office's rate is the sum of its
 * open stations, the slowest office sets the road's pace unless the road's own limit is lower, and
 * the income is that pace times the pay of one car. The gain of a purchase is the rise of that
 * income. The tables are static state, so the second group clears them around each test.
 */
#include "game/economy/road_capacity.hpp"

#include <gtest/gtest.h>

#include "tests/support/statics.hpp"
#include "tests/tables/rows.hpp"

namespace Tycoon::RoadModel {
namespace {

constexpr double kTolerance = 1e-9;

// Station times in road order, three to an office; std::nullopt, or an entry left off the end of
// the list, is a closed station. Closed stations get the pay too, and a test that needs one
// station to differ changes it afterwards.
Road RoadOf(std::array<std::optional<std::int32_t>, kStations> seconds, std::int64_t pay = 100) {
    Road road;
    for (int station = 0; station < kStations; ++station) {
        road.stations[static_cast<std::size_t>(station)] = {
            seconds[static_cast<std::size_t>(station)], pay};
    }
    road.exitPay = 10;
    return road;
}

TEST(RoadCapacityTest, HelloTheSlowestOfficeSetsThePaceAndTheIncome) {
    // Office 1: one station of 11 s (4 cars/min); office 2: two of 26 s (2 x 2); office 3:
    // one of 16 s (3 cars/min).
    const Capacity capacity =
        CapacityOf(RoadOf({11, std::nullopt, std::nullopt, 26, 26, std::nullopt, 16}));

    // The expected rates all fit 60 / (seconds + 4): 60 / 15 = 4 for 11 s, 60 / 30 = 2 for 26 s
    // and 60 / 20 = 3 for 16 s.
    EXPECT_NEAR(capacity.officeCarsPerMinute[0], 4.0, kTolerance);
    EXPECT_NEAR(capacity.officeCarsPerMinute[1], 4.0, kTolerance);
    EXPECT_NEAR(capacity.officeCarsPerMinute[2], 3.0, kTolerance);
    // Offices count from 0 here, so 2 is office 3.
    EXPECT_EQ(capacity.bottleneck, 2);
    EXPECT_FALSE(capacity.RoadCapped());
    EXPECT_NEAR(capacity.carsPerMinute, 3.0, kTolerance);
    EXPECT_NEAR(capacity.payPerCar, 3 * 100 + 10, kTolerance);
    EXPECT_NEAR(capacity.incomePerMinute, 3.0 * 310, kTolerance);
}

TEST(RoadCapacityTest, FastStationsLeaveTheRoadItsOwnLimit) {
    const Capacity capacity = CapacityOf(RoadOf({1, 1, 1, 1, 1, 1, 1, 1, 1}));

    EXPECT_TRUE(capacity.RoadCapped());
    // -1 means that no office holds the road back: each could pass 36 cars a minute, more than the
    // road itself lets through.
    EXPECT_EQ(capacity.bottleneck, -1);
    EXPECT_NEAR(capacity.carsPerMinute, kRoadCarsPerMinute, kTolerance);
    EXPECT_NEAR(capacity.officeCarsPerMinute[0], 3 * 12.0, kTolerance);
}

TEST(RoadCapacityTest, AnOfficeWithoutOpenStationsHoldsNothingBackAndPaysNothing) {
    const Capacity capacity = CapacityOf(
        RoadOf({11, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 26}));

    // An empty office has to read as unlimited; a rate of 0 would make it the bottleneck and stop
    // the whole income.
    EXPECT_EQ(capacity.officeCarsPerMinute[1], kUnlimited);
    EXPECT_EQ(capacity.bottleneck, 2);
    EXPECT_NEAR(capacity.payPerCar, 2 * 100 + 10, kTolerance);
}

TEST(RoadCapacityTest, AStationPaysForItsShareOfItsOfficesCars) {
    Road road = RoadOf({11, 26, std::nullopt, 1, std::nullopt, std::nullopt, 1});
    road.stations[1].payPerCar = 400;  // serves 2 of office 1's 6 cars per minute

    // Office 1 averages (400 + 800) / 6 = 200 a car, so the road pays 200 + 100 + 100 + 10 = 410.
    EXPECT_NEAR(CapacityOf(road).payPerCar, (4 * 100 + 2 * 400) / 6.0 + 100 + 100 + 10, kTolerance);
}

// A small balance: types 1 to 3 for offices 1 to 3; three levels per type.
class RoadCapacityTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace TBL::Testing;
        Engine::Testing::ResetStatics();
        for (int station = 1; station <= kStations; ++station) {
            Base::Add(BaseRow(station, static_cast<std::int16_t>((station - 1) / 3 + 1), "S"));
        }
        // A station at level n reads the row with key n + 1, so levels 0, 1 and 2 take 56, 26 and
        // 16 s, which is 1, 2 and 3 cars a minute.
        for (const auto& [key, seconds] : {std::pair{0, 56}, {1, 56}, {2, 26}, {3, 16}}) {
            Type1::Add(LevelRow<Type1>(key, 100, static_cast<std::int16_t>(seconds)));
            Type2::Add(LevelRow<Type2>(key, 100, static_cast<std::int16_t>(seconds)));
            Type3::Add(LevelRow<Type3>(key, 100, static_cast<std::int16_t>(seconds)));
        }
        // The exit pay comes from row 0, while an office at unlock level n reads its pay from row
        // n + 1.
        AddPay(0, 0, 0, 0, 30);
        AddPay(1, 100, 200, 300, 0);
        AddPay(2, 150, 300, 450, 0);
    }
    void TearDown() override { Engine::Testing::ResetStatics(); }

    static void AddPay(std::int32_t key, std::int16_t one, std::int16_t two, std::int16_t three,
                       std::int16_t exit) {
        auto row = std::make_shared<TBL::DriveUnit::Upgrade::Values>();
        row->Index = key;
        row->StepType01 = one;
        row->StepType02 = two;
        row->StepType03 = three;
        row->StepType04 = exit;
        TBL::DriveUnit::Upgrade::Add(row);
    }

    // Stations 1, 4 and 7 at `first`, `second` and `third`, the others closed.
    static Levels Fresh(std::int32_t first = 0, std::int32_t second = 0, std::int32_t third = 0) {
        Levels levels;
        levels.stations = {first, -1, -1, second, -1, -1, third, -1, -1};
        return levels;
    }
};

TEST_F(RoadCapacityTablesTest, TheLevelsReadTheirTimesAndTheUnlockLevelsTheirPay) {
    Levels levels = Fresh(1, 0, 2);
    levels.unlocks = {1, 0, 0};

    const Capacity capacity = CapacityAt(levels);

    EXPECT_NEAR(capacity.officeCarsPerMinute[0], 2.0, kTolerance);
    EXPECT_NEAR(capacity.officeCarsPerMinute[1], 1.0, kTolerance);
    EXPECT_NEAR(capacity.officeCarsPerMinute[2], 3.0, kTolerance);
    EXPECT_EQ(capacity.bottleneck, 1);
    EXPECT_NEAR(capacity.payPerCar, 150 + 200 + 300 + 30, kTolerance);
    EXPECT_NEAR(capacity.incomePerMinute, 680, kTolerance);
}

TEST_F(RoadCapacityTablesTest, APurchaseGainsOnlyWhereItLiftsTheSlowestOffice) {
    const Levels levels = Fresh(2, 1, 0);  // 3, 2 and 1 cars per minute

    const struct {
        int station;
        double gain;
    } cases[] = {
        {6, 1.0 * 630},  // office 3 to 2 cars per minute: office 2 then holds it at 2
        {7, 1.0 * 630},  // opening a second 56-s station there: 2 cars per minute too
        {3, 0.0},        // office 2 is not the slowest
        {1, 0.0},
    };
    // A gain of 0.0 differs from no gain at all: the step can be bought but earns nothing, so the
    // optional is checked before its value.
    for (const auto& c : cases) {
        const auto gain = PurchaseGain(levels, c.station);
        ASSERT_TRUE(gain) << "station " << c.station + 1;
        EXPECT_NEAR(*gain, c.gain, kTolerance) << "station " << c.station + 1;
    }
}

TEST_F(RoadCapacityTablesTest, TheLastLevelHasNoNextStepAndNoGain) {
    const Levels levels = Fresh(2, 2, 2);

    // Level 2 already reads row 3, the last one. The station at index 1 is closed and can still
    // open, and index 9 lies past the nine stations.
    EXPECT_FALSE(HasNextStep(levels, 0));
    EXPECT_FALSE(PurchaseGain(levels, 0));
    EXPECT_TRUE(HasNextStep(levels, 1));
    EXPECT_FALSE(HasNextStep(levels, 9));
}

TEST_F(RoadCapacityTablesTest, AStationWithoutARowForItsLevelCountsAsClosed) {
    // Level 7 would need row 8, which the tables lack, so office 1 is left without an open station
    // and its 100 drops out of the pay.
    const Capacity capacity = CapacityAt(Fresh(7, 0, 0));

    EXPECT_EQ(capacity.officeCarsPerMinute[0], kUnlimited);
    EXPECT_NEAR(capacity.payPerCar, 200 + 300 + 30, kTolerance);
}

}  // namespace
}  // namespace Tycoon::RoadModel
