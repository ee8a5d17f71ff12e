#pragma once

#include <cstdint>
#include <string>

#include "platform/text/grouping.hpp"

namespace Tycoon {

using Engine::FormatGrouped;

// A coin amount as shown on screen: FormatGrouped followed by "$".
std::string FormatCoins(std::int64_t value);

}  // namespace Tycoon
