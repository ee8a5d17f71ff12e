/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decoding first sends the
 * text through StrictBase64Padding, whose count of "=" is needed again at the end to cut the
 * surplus bytes.
 */
#include "game/base64.hpp"

#include <openssl/evp.h>

#include "game/base64_strict.hpp"

namespace Tycoon {

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 8 characters. The null
    // that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    const auto padding = StrictBase64Padding(text);
    if (!padding) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" reports 3, and taking off 2
    // leaves the single real byte.
    bytes.resize(static_cast<size_t>(decoded) - *padding);
    return bytes;
}

}  // namespace Tycoon
