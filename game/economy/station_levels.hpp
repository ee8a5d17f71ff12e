#pragma once

#include <cstdint>
#include <optional>

namespace Tycoon {

// One row of a station type's level table: the price of the next step and the
// processing time in seconds.
struct LevelRow {
    std::int32_t coin = 0;
    std::int32_t time = 0;
};

// Row `key` of the level table of station type `stepType`: Type1 for 1, Type2 for 2,
// Type3 for any other type; none when the table lacks it.
std::optional<LevelRow> FindLevelRow(std::int32_t stepType, std::int32_t key);

}  // namespace Tycoon
