/*
 * Checks the loaded drive unit tables for missing rows and unusable values, and gathers one
 * message per problem without stopping at the first. It reads the tables' static maps and lists,
 * so they must be loaded before CheckTables runs. Some key ranges are fixed, while those of the
 * level and upgrade tables are worked out from the rows present.
 */
#include "tables/table_check.hpp"

#include <algorithm>
#include <array>

#include "tables/drive_unit_tables.hpp"

namespace TBL::DriveUnit {

namespace {

// Last keys of ranges that start at 1. Only missing keys are reported, so rows beyond these
// numbers pass unnoticed by RequireKeys.
constexpr int32_t kStations = 9;
constexpr int32_t kBoxesPerShowing = 6;
constexpr int32_t kBestPrices = 17;

// Reports every key from `first` to `last` that the table lacks.
template <typename Table>
void RequireKeys(int32_t first, int32_t last, const std::string& why,
                 std::vector<std::string>& problems) {
    for (int32_t key = first; key <= last; ++key) {
        if (!Table::map.contains(key)) {
            problems.push_back(std::string(Table::kName) + ": no row " + std::to_string(key) +
                               " (" + why + ")");
        }
    }
}

template <typename Table>
void CheckLevels(std::vector<std::string>& problems) {
    // Starting at 1 makes an empty table report keys 0 and 1. With keys 0, 1 and 3 the last level
    // is 3 and key 2 is reported.
    int32_t last = 1;
    for (const auto& [key, row] : Table::map) {
        last = std::max(last, key);
    }
    RequireKeys<Table>(0, last, "levels run from key 0 to the last level " + std::to_string(last),
                       problems);
}

// The highest office unlock level the finds can reach: the most finds one office gets.
int32_t HighestUnlockLevel() {
    std::array<int32_t, 3> finds{};
    for (const auto& [key, row] : BestPrice::map) {
        // Steps 1 and 2 go to the first two offices, and any other step goes to the third.
        const size_t office = row->Step == 1 ? 0 : row->Step == 2 ? 1 : 2;
        ++finds[office];
    }
    return *std::max_element(finds.begin(), finds.end());
}

void CheckBonusThresholds(std::vector<std::string>& problems) {
    for (const auto& row : Bonus::list) {
        // Equal neighbours pass: 0, 0, 5, 5 is accepted, while 10, 20, 15, 30 is reported.
        if (!(row->coin01 <= row->coin02 && row->coin02 <= row->coin03 &&
              row->coin03 <= row->coin04)) {
            problems.push_back("Bonus: row " + std::to_string(row->Index) + " has thresholds " +
                               std::to_string(row->coin01) + ", " + std::to_string(row->coin02) +
                               ", " + std::to_string(row->coin03) + ", " +
                               std::to_string(row->coin04) + " that are not ascending");
        }
    }
}

}  // namespace

std::vector<std::string> CheckTables() {
    std::vector<std::string> problems;
    RequireKeys<Base>(1, kStations, "one row per station", problems);
    for (const auto& row : Base::list) {
        if (row->type < 1 || row->type > 3) {
            problems.push_back("Base: row " + std::to_string(row->Index) + " has type " +
                               std::to_string(row->type) + "; a station is of type 1, 2 or 3");
        }
    }
    CheckLevels<Type1>(problems);
    CheckLevels<Type2>(problems);
    CheckLevels<Type3>(problems);
    // If the best-price rows give the offices 6, 6 and 5 finds, the level is 6 and Upgrade needs
    // keys 0 to 7. With no such rows it is 0, and keys 0 and 1 are still needed.
    const int32_t unlock = HighestUnlockLevel();
    RequireKeys<Upgrade>(
        0, unlock + 1,
        "keys run to the highest office unlock level " + std::to_string(unlock) + " + 1", problems);
    RequireKeys<Bonus>(1, kBoxesPerShowing, "one row per box of a showing", problems);
    CheckBonusThresholds(problems);
    RequireKeys<BestPrice>(1, kBestPrices, "one row per best-price find", problems);
    return problems;
}

}  // namespace TBL::DriveUnit
