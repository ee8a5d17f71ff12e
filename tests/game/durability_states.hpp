#pragma once

#include <cstdint>

#include "game/save_data.hpp"

namespace Tycoon::Testing {

// The n-th state that the durability writer saves: every field depends on n, so a record
// torn between two states cannot pass for one of them.
inline void FillState(SaveData& record, std::int32_t n) {
    std::int32_t offset = 0;
    for (const auto& member : SaveData::Members()) {
        (record.*member.field).SetValue(n * 31 + offset);
        offset += 7;
    }
}

inline bool IsState(const SaveData& record, std::int32_t n) {
    SaveData expected;
    FillState(expected, n);
    for (const auto& member : SaveData::Members()) {
        if ((record.*member.field).Value() != (expected.*member.field).Value()) {
            return false;
        }
    }
    return true;
}

}  // namespace Tycoon::Testing
