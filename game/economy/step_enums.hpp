#pragma once

#include <cstdint>

// EStepMode (the station index) and EStepState (the stop checker's state) come with the
// stop checker.
#include "traffic/step_enums.hpp"

namespace Tycoon {

// The station type: selects the level table and the payout rule.
enum class EStepType : std::int32_t {
    STEPTYPE_NONE = 0,
    STEPTYPE_01 = 1,
    STEPTYPE_02 = 2,
    STEPTYPE_03 = 3,
    STEPTYPE_MAX = 4,
};

constexpr std::int32_t ToIndex(EStepMode mode) {
    return static_cast<std::int32_t>(mode);
}

}  // namespace Tycoon
