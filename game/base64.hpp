#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tycoon {

// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding) without line breaks.
std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);

// Strict decoding: nothing but whole groups of the alphabet with correct padding.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace Tycoon
