#pragma once

#include <string>
#include <string_view>

namespace Vorel {

// Text travels as UTF-16; in memory it is UTF-8. Invalid sequences in either
// direction become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace Vorel
