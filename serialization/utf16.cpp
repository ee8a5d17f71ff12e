#include "serialization/utf16.hpp"

#include <cstdint>

namespace Vorel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at text[i], advancing i; malformed input yields U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i]))) {
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    return cp;
}

void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Appends `count` UTF-16 units (unitAt(i) is the i-th) to `out` as UTF-8; lone
// surrogates become U+FFFD. ASCII, the common case, is copied without encoding.
template <typename UnitAt>
void AppendUtf8(std::size_t count, UnitAt unitAt, std::string& out) {
    std::size_t i = 0;
    const std::size_t start = out.size();
    out.resize(start + count);
    char* ascii = out.data() + start;
    for (; i < count; ++i) {
        const char16_t unit = unitAt(i);
        if (unit >= 0x80) {
            break;
        }
        ascii[i] = static_cast<char>(unit);
    }
    out.resize(start + i);
    for (; i < count; ++i) {
        const char16_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count) {
            const char16_t next = unitAt(i + 1);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                EncodeUtf8(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), out);
                ++i;
                continue;
            }
        }
        EncodeUtf8(unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit, out);
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = DecodeUtf8(text, i);
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(text.size(), [text](std::size_t i) { return text[i]; }, out);
    return out;
}

void Utf16LeToUtf8(std::span<const uint8_t> bytes, std::string& out) {
    out.clear();
    AppendUtf8(
        bytes.size() / 2,
        [bytes](std::size_t i) {
            return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        },
        out);
    if (bytes.size() % 2 != 0) {
        EncodeUtf8(kReplacement, out);
    }
}

}  // namespace Vorel
