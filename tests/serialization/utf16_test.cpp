#include "serialization/utf16.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Utf16Le(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (const char16_t unit : Vorel::Utf8ToUtf16(text)) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

}  // namespace

// ASCII runs of every length around the four units narrowed at a time, broken by a unit
// that is not ASCII at every place (a high byte alone, 0x80, a pair of surrogates).
TEST(Utf16, DecodesIntoTheStringItReplaces) {
    const std::vector<std::string> texts = {
        "",
        "A",
        "Sta",
        "Stat",
        "Stati",
        "Station 5",
        "\x7F\x7F\x7F\x7F\x7F",
        "\u0100bcdefgh",
        "abc\u0100efgh",
        "abcd\u0100fgh",
        "abcdefg\xC2\x80",
        "abcdef\u00E9ghijkl",
        "abcdefgh\U0001F697ij",
        "\xE6\x97\xA5\xE6\x9C\xAC",
    };
    for (const auto& text : texts) {
        std::string out = "left over from before";
        Vorel::Utf16LeToUtf8(Utf16Le(text), out);
        EXPECT_EQ(out, text);
    }
}
