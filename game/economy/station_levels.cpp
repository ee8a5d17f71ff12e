/*
 * Picks a level table by station type and copies the found row's price and time into a LevelRow,
 * or returns none.
 */
#include "game/economy/station_levels.hpp"

#include "tables/table_manager.hpp"

namespace Tycoon {
namespace {

template <class RowPointer>
std::optional<LevelRow> ToLevelRow(const RowPointer& row) {
    if (!row) {
        return std::nullopt;
    }
    return LevelRow{row->Coin, row->Time};
}

}  // namespace

std::optional<LevelRow> FindLevelRow(std::int32_t stepType, std::int32_t key) {
    switch (stepType) {
        case 1:
            return ToLevelRow(TBL::TableManager::GetUpgradeType1(key));
        case 2:
            return ToLevelRow(TBL::TableManager::GetUpgradeType2(key));
        // Type 0, which a title holds until its drive unit is found, also ends here.
        default:
            return ToLevelRow(TBL::TableManager::GetUpgradeType3(key));
    }
}

}  // namespace Tycoon
