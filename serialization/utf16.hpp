#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vorel {

// Text travels as UTF-16; in memory it is UTF-8. Invalid sequences in either
// direction become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Replaces `out` with the UTF-16LE bytes as UTF-8; an odd last byte becomes U+FFFD.
void Utf16LeToUtf8(std::span<const uint8_t> bytes, std::string& out);

}  // namespace Vorel
