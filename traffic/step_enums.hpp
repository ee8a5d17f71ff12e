#pragma once

#include <cstdint>

namespace Tycoon {

// The station index: station STEP0k keeps its level in the save record's Stepk.
enum class EStepMode : std::int32_t {
    STEP01 = 0,
    STEP02 = 1,
    STEP03 = 2,
    STEP04 = 3,
    STEP05 = 4,
    STEP06 = 5,
    STEP07 = 6,
    STEP08 = 7,
    STEP09 = 8,
    STEPMAX = 9,
};

// The state of a station's stop checker.
enum class EStepState : std::int32_t {
    WAIT = 0,
    START = 1,
    END = 2,
    STATEMAX = 3,
};

}  // namespace Tycoon
