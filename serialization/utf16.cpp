#include "serialization/utf16.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Vorel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char16_t UnitAt(const uint8_t* bytes, std::size_t i) {
    return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

// Narrows the leading ASCII units of `count` UTF-16LE units into `out`, four at a time
// where it can; returns how many there were.
std::size_t NarrowAscii(const uint8_t* bytes, std::size_t count, char* out) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= count; i += 4) {
            uint64_t units = 0;
            std::memcpy(&units, bytes + 2 * i, sizeof units);
            if ((units & 0xFF80FF80FF80FF80u) != 0) {
                break;
            }
            const uint64_t pairs = (units | (units >> 8)) & 0x0000FFFF0000FFFFu;
            const auto four = static_cast<uint32_t>(pairs | (pairs >> 16));
            std::memcpy(out + i, &four, sizeof four);
        }
    }
    for (; i < count; ++i) {
        const char16_t unit = UnitAt(bytes, i);
        if (unit >= 0x80) {
            break;
        }
        out[i] = static_cast<char>(unit);
    }
    return i;
}

// Appends units `from` ... `count` - 1 to `out` as UTF-8; lone surrogates become U+FFFD.
void AppendUtf8(const uint8_t* bytes, std::size_t from, std::size_t count, std::string& out) {
    for (std::size_t i = from; i < count; ++i) {
        const char16_t unit = UnitAt(bytes, i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count) {
            const char16_t next = UnitAt(bytes, i + 1);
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

// ASCII, the common case, is narrowed straight into the string; the rest is encoded.
void Utf16LeToUtf8(std::span<const uint8_t> bytes, std::string& out) {
    const std::size_t count = bytes.size() / 2;
    out.resize(count);
    const std::size_t ascii = NarrowAscii(bytes.data(), count, out.data());
    if (ascii == count && bytes.size() % 2 == 0) {
        return;
    }
    out.resize(ascii);
    AppendUtf8(bytes.data(), ascii, count, out);
    if (bytes.size() % 2 != 0) {
        Engine::AppendUtf8(kReplacement, out);
    }
}

}  // namespace Vorel
