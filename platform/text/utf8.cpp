/*
 * Converts between UTF-8, UTF-16 and UTF-32. Incoming UTF-8 is first repaired into a valid copy,
 * because the unchecked converters that follow do no validation of their own; UTF-16 is instead
 * checked unit by unit while it is encoded.
 */
#include "platform/text/utf8.hpp"

#include <utf8.h>

#include <iterator>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string Valid(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacement);
    return valid;
}

bool IsLead(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrail(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const std::string valid = Valid(text);
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room for the result.
    out.reserve(valid.size());
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    const std::string valid = Valid(text);
    std::u16string out;
    out.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    auto append = std::back_inserter(out);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The length test must come before text[i + 1] is read; a lead unit at the very end goes
        // to the replacement branch.
        if (IsLead(unit) && i + 1 < text.size() && IsTrail(text[i + 1])) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            append = utf8::unchecked::append(
                0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00), append);
            // Without this step the trail unit would be read again as unpaired and add a U+FFFD.
            ++i;
        } else {
            append = utf8::unchecked::append(IsLead(unit) || IsTrail(unit) ? kReplacement : unit,
                                             append);
        }
    }
    return out;
}

void AppendUtf8(char32_t codePoint, std::string& out) {
    utf8::unchecked::append(codePoint, std::back_inserter(out));
}

}  // namespace Engine
