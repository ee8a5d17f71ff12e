#include "serialization/utf16.hpp"

#include <cstdint>

namespace Vorel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Appends `count` UTF-16 units (unitAt(i) is the i-th) to `out` as UTF-8; lone
// surrogates become U+FFFD. ASCII, the common case, is copied without encoding.
template <typename UnitAt>
void AppendUtf8(std::size_t count, UnitAt unitAt, std::string& out) {
    if (out.capacity() < out.size() + count) {
        out.reserve(out.size() + count);
    }
    std::size_t i = 0;
    for (; i < count; ++i) {
        const char16_t unit = unitAt(i);
        if (unit >= 0x80) {
            break;
        }
        out.push_back(static_cast<char>(unit));
    }
    for (; i < count; ++i) {
        const char16_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count) {
            const char16_t next = unitAt(i + 1);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                Engine::AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), out);
                ++i;
                continue;
            }
        }
        Engine::AppendUtf8(unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit, out);
    }
}

}  // namespace

void Utf16LeToUtf8(std::span<const uint8_t> bytes, std::string& out) {
    out.clear();
    AppendUtf8(
        bytes.size() / 2,
        [bytes](std::size_t i) {
            return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        },
        out);
    if (bytes.size() % 2 != 0) {
        Engine::AppendUtf8(kReplacement, out);
    }
}

}  // namespace Vorel
