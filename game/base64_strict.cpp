/*
 * Checks the shape of Base64 text before a decoder gets it: first the length, then the trailing
 * "=", then the alphabet of what remains. Empty text passes with a padding of zero.
 */
#include "game/base64_strict.hpp"

#include <algorithm>

namespace Tycoon {
namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::optional<std::size_t> StrictBase64Padding(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    // Stops at two, so a third "=" is left for the alphabet check, which refuses it: "A===" fails
    // there.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), InAlphabet)) {
        return std::nullopt;
    }
    return padding;
}

}  // namespace Tycoon
