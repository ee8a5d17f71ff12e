#include "tables/pace_model.hpp"

#include <gtest/gtest.h>

#include "tables/drive_unit_loader.hpp"
#include "tests/tables/rows.hpp"

namespace TBL {
namespace {

using namespace DriveUnit;

using Opened = std::array<std::optional<int32_t>, 9>;

// Every station: opening price 100, one level of 8 seconds, no level-ups. Each served
// station pays 10 coins and the exit nothing, so a car pays 30.
void FillFlatTables() {
    Testing::ResetTables();
    auto levels = [](auto add) {
        add(0, 100);
        add(1, 0);
    };
    levels([](int32_t key, int32_t coin) { Type1::Add(Testing::LevelRow<Type1>(key, coin, 8)); });
    levels([](int32_t key, int32_t coin) { Type2::Add(Testing::LevelRow<Type2>(key, coin, 8)); });
    levels([](int32_t key, int32_t coin) { Type3::Add(Testing::LevelRow<Type3>(key, coin, 8)); });
    auto exit = std::make_shared<Upgrade::Values>();
    Upgrade::Add(exit);
    auto pay = std::make_shared<Upgrade::Values>();
    pay->Index = 1;
    pay->StepType01 = pay->StepType02 = pay->StepType03 = 10;
    Upgrade::Add(pay);
}

TEST(PaceModel, HelloTheCarsPayForTheOpeningsOneAfterTheOther) {
    FillFlatTables();
    PaceAssumptions assumptions;
    assumptions.stationOverheadSeconds = 2;
    assumptions.secondsPerCar = 1;
    assumptions.takesFreeCoins = false;

    const PaceEstimate estimate = EstimatePace(assumptions);

    // One station per office serves a car each 10 s: 3 coins a second. An opening that
    // widens the slowest office comes first, the others in station order: station 8
    // makes office 3 as wide as office 2 and doubles the pay to 6 coins a second.
    EXPECT_EQ(estimate.openedAt, (Opened{0, 34, 67, 0, 100, 151, 0, 134, 167}));
    EXPECT_DOUBLE_EQ(estimate.coinsPerSecond, 9.0);
    EXPECT_EQ(estimate.freeCoinsTaken, 0);
}

TEST(PaceModel, FreeCoinsAloneOpenStationsAndAStationWithoutRowsStaysClosed) {
    FillFlatTables();
    Upgrade::InitContainers();
    Type3::InitContainers();
    PaceAssumptions assumptions;
    assumptions.maxSeconds = 600;

    const PaceEstimate estimate = EstimatePace(assumptions);

    EXPECT_EQ(estimate.openedAt, (Opened{0, 1, 1, 0, 1, 61, 0, std::nullopt, std::nullopt}));
    EXPECT_EQ(estimate.coinsPerSecond, 0);
    EXPECT_EQ(estimate.freeCoinsTaken, 10);
}

TEST(PaceModel, AnActivePlayerOpensAllNineShippedStationsWithinTwoHours) {
    Loader loader;
    loader.Init();
    loader.ExcelLoad(TYCOON_SHIPPED_WORKBOOK, "", 0);

    const PaceEstimate estimate = EstimatePace();

    for (size_t station = 0; station < estimate.openedAt.size(); ++station) {
        ASSERT_TRUE(estimate.openedAt[station]) << "station " << station + 1;
        EXPECT_LE(*estimate.openedAt[station], 2 * 3600) << "station " << station + 1;
    }
}

}  // namespace
}  // namespace TBL
