// Base64 of the save through mbedTLS, for the web build (no OpenSSL there).
#include <mbedtls/base64.h>

#include "game/base64.hpp"
#include "game/base64_strict.hpp"

namespace Tycoon {

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    // The extra character is room for the terminating null, without which mbedTLS reports the
    // buffer as too small. The written count leaves that null out, so the resize drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    std::size_t written = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &written,
                          bytes.data(), bytes.size());
    text.resize(written);
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    // Only success matters here, not the count. The check comes first because mbedTLS by itself
    // accepts line breaks.
    const auto padding = StrictBase64Padding(text);
    if (!padding) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    std::size_t decoded = 0;
    if (mbedtls_base64_decode(bytes.data(), bytes.size(), &decoded,
                              reinterpret_cast<const unsigned char*>(text.data()),
                              text.size()) != 0) {
        return std::nullopt;
    }
    // mbedTLS has already left the padding out of its count: "TQ==" has room for 3 bytes and
    // reports 1, so nothing is subtracted.
    bytes.resize(decoded);
    return bytes;
}

}  // namespace Tycoon
