#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/save_data.hpp"

namespace Tycoon {

// The values a field of the record can hold, both ends included, and where the bound
// comes from (for the log line).
struct FieldRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::string source;
};

// One range per member of SaveData, in the order of SaveData::Members().
using SaveDomain = std::array<FieldRange, SaveData::kMemberCount>;

// The ranges the game can use with the loaded balance tables: coins and counters >= 0,
// station levels from -1 (closed) to the last level of the station's type table, office
// unlock levels to the last key of Upgrade - 1, best-price finds to the last find and
// office looks 0 to 5. Without the tables the upper bounds only keep the game's
// arithmetic (level + 2, count + 1) inside int32.
SaveDomain RecordDomain();

// Brings every field of `record` into its range; returns one line per field it changed,
// naming the field, the old and the new value.
std::vector<std::string> BringIntoDomain(SaveData& record, const SaveDomain& domain);

}  // namespace Tycoon
