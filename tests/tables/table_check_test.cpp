/*
 * Checks that CheckTables returns one message per missing row or unusable value, and nothing for a
 * complete set. The tables are static, so FillCompleteTables resets and refills them before each
 * check. A test then damages them through Remove or by editing a row in place, and compares the
 * returned messages, in order, with the expected ones.
 */
#include "tables/table_check.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "tables/table_manager.hpp"
#include "tests/support/statics.hpp"
#include "tests/tables/rows.hpp"

namespace TBL {
namespace {

using namespace DriveUnit;

template <typename Table>
void Remove(int32_t key) {
    // A table keeps its rows both in a map by key and in a list, so a row has to leave both to
    // count as missing.
    Table::map.erase(key);
    std::erase_if(Table::list, [key](const auto& row) { return row->Index == key; });
}

std::shared_ptr<Bonus::Values> BonusRow(int32_t index, int32_t c1, int16_t c2, int16_t c3,
                                        int16_t c4) {
    auto row = std::make_shared<Bonus::Values>();
    row->Index = index;
    row->coin01 = c1;
    row->coin02 = c2;
    row->coin03 = c3;
    row->coin04 = c4;
    return row;
}

// The smallest table set the game can run on: 9 stations, three levels per type,
// 17 finds (6 for office 1 and 2, 5 for office 3) and so Upgrade rows 0 to 7.
void FillCompleteTables() {
    Engine::Testing::ResetStatics();
    for (int32_t station = 1; station <= 9; ++station) {
        Base::Add(Testing::BaseRow(station, static_cast<int16_t>((station - 1) / 3 + 1), "s"));
    }
    // Key 0 holds the opening price and keys 1 to 3 the levels, which makes four rows per type.
    for (int32_t key = 0; key <= 3; ++key) {
        Type1::Add(Testing::LevelRow<Type1>(key, 100, 10));
        Type2::Add(Testing::LevelRow<Type2>(key, 100, 10));
        Type3::Add(Testing::LevelRow<Type3>(key, 100, 10));
    }
    for (int32_t find = 1; find <= 17; ++find) {
        // The remainder deals the finds out in turn: find 1 goes to office 1, find 3 to office 3,
        // find 4 to office 1 again and find 17 to office 2.
        BestPrice::Add(Testing::PrizeRow(find, "office", static_cast<int16_t>((find - 1) % 3 + 1)));
    }
    for (int32_t key = 0; key <= 7; ++key) {
        auto row = std::make_shared<Upgrade::Values>();
        row->Index = key;
        Upgrade::Add(row);
    }
    for (int32_t box = 1; box <= 6; ++box) {
        Bonus::Add(BonusRow(box, 40, 70, 90, 98));
    }
}

TEST(CheckTables, HelloACompleteTableSetHasNoProblems) {
    FillCompleteTables();
    EXPECT_TRUE(CheckTables().empty());
}

TEST(CheckTables, ReportsEveryMissingRowAndEveryUnusableValue) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"station", [] { Remove<Base>(4); }, {"Base: no row 4 (one row per station)"}},
        {"station type",
         [] { Base::map.at(2)->type = 4; },
         {"Base: row 2 has type 4; a station is of type 1, 2 or 3"}},
        {"opening price",
         [] { Remove<Type2>(0); },
         {"Type2: no row 0 (levels run from key 0 to the last level 3)"}},
        {"level in the middle",
         [] {
             // Row 3 stays, so the last level is still 3 and the gap below it shows as two missing
             // rows.
             Remove<Type3>(1);
             Remove<Type3>(2);
         },
         {"Type3: no row 1 (levels run from key 0 to the last level 3)",
          "Type3: no row 2 (levels run from key 0 to the last level 3)"}},
        {"empty level table",
         [] { Type1::InitContainers(); },
         {"Type1: no row 0 (levels run from key 0 to the last level 1)",
          "Type1: no row 1 (levels run from key 0 to the last level 1)"}},
        {"pay row past the highest unlock level",
         [] { Remove<Upgrade>(7); },
         {"Upgrade: no row 7 (keys run to the highest office unlock level 6 + 1)"}},
        {"finds moved to one office raise the unlock level",
         [] {
             // Finds 2 and 3 leave offices 2 and 3, so office 1 has 6 + 2 = 8 finds. Upgrade then
             // needs keys up to 9, but the filled table ends at 7.
             BestPrice::map.at(2)->Step = 1;
             BestPrice::map.at(3)->Step = 1;
         },
         {"Upgrade: no row 8 (keys run to the highest office unlock level 8 + 1)",
          "Upgrade: no row 9 (keys run to the highest office unlock level 8 + 1)"}},
        {"box", [] { Remove<Bonus>(6); }, {"Bonus: no row 6 (one row per box of a showing)"}},
        {"thresholds",
         [] { Bonus::map.at(3)->coin03 = 60; },
         {"Bonus: row 3 has thresholds 40, 70, 60, 98 that are not ascending"}},
        {"best price",
         [] { Remove<BestPrice>(17); },
         {"BestPrice: no row 17 (one row per best-price find)"}},
    };
    for (const Case& c : cases) {
        // Refilling here keeps the damage of one case from showing up in the next.
        FillCompleteTables();
        c.damage();
        EXPECT_EQ(CheckTables(), c.problems) << c.what;
    }
}

TEST(CheckTables, EqualThresholdsAreAPrizeThatNeverComes) {
    FillCompleteTables();
    // The thresholds become 40, 40, 90, 98. Equal neighbours pass, while a drop such as 70 to 60
    // in the case above is reported.
    Bonus::map.at(1)->coin02 = 40;
    EXPECT_TRUE(CheckTables().empty());
}

}  // namespace
}  // namespace TBL
