#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/text/utf8.hpp"

namespace Vorel {

// Text travels as UTF-16; in memory it is UTF-8. The engine's codec converts both ways.
using Engine::Utf16ToUtf8;
using Engine::Utf8ToUtf16;
// Replaces `out` with the UTF-16LE bytes as UTF-8; an odd last byte becomes U+FFFD.
void Utf16LeToUtf8(std::span<const uint8_t> bytes, std::string& out);

}  // namespace Vorel
