#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// The number in the format "#,##0": thousands grouped with commas, no decimals ("-1,500").
std::string FormatGrouped(std::int64_t value);

}  // namespace Engine
