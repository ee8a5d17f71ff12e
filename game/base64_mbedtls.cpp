// Base64 of the save through mbedTLS, for the web build (no OpenSSL there).
#include <mbedtls/base64.h>

#include <algorithm>

#include "game/base64.hpp"

namespace Tycoon {
namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    std::size_t written = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &written,
                          bytes.data(), bytes.size());
    text.resize(written);
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), InAlphabet)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    std::size_t decoded = 0;
    if (mbedtls_base64_decode(bytes.data(), bytes.size(), &decoded,
                              reinterpret_cast<const unsigned char*>(text.data()),
                              text.size()) != 0) {
        return std::nullopt;
    }
    bytes.resize(decoded);
    return bytes;
}

}  // namespace Tycoon
