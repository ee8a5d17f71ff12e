#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Text is UTF-8 in memory. Each malformed sequence (a stray or truncated byte, an overlong
// form, a surrogate, a value beyond U+10FFFF) reads as one U+FFFD, and so does an unpaired
// surrogate in UTF-16.
std::u32string DecodeUtf8(std::string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Appends one code point (at most U+10FFFF, no surrogate) to `out` as UTF-8.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace Engine
