#pragma once

#include <array>

#include "game/save_data.hpp"

namespace Tycoon {

// The save-record fields of offices 1, 2 and 3: the chosen variant and the unlock level.
inline constexpr std::array<SaveData::Field SaveData::*, 3> kOfficeChoice = {
    &SaveData::OfficeChange01, &SaveData::OfficeChange02, &SaveData::OfficeChange03};
inline constexpr std::array<SaveData::Field SaveData::*, 3> kOfficeUnlock = {
    &SaveData::Step1Up, &SaveData::Step2Up, &SaveData::Step3Up};

}  // namespace Tycoon
