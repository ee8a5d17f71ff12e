#pragma once

#include <cstdint>
#include <string>

namespace Tycoon {

// The number in the format "#,##0": thousands grouped with commas, no decimals.
std::string FormatGrouped(std::int64_t value);
// A coin amount as shown on screen: FormatGrouped followed by "$".
std::string FormatCoins(std::int64_t value);

}  // namespace Tycoon
