// The save's AES-256-ECB and Base64 give the same bytes in every build (OpenSSL on the
// desktop, mbedTLS in the browser), so a save moves between them. The expected texts were
// written by `openssl enc -aes-256-ecb` and `base64`.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/aes_ecb.hpp"
#include "game/base64.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

const Bytes kKey = BytesOf("1W7wNEsK91vXd6VA3m0Aoy2MUsPRQzKm");

struct Case {
    const char* plain;
    const char* sealed;
};

constexpr Case kCases[] = {
    {"", "l+EjmJ675lQmapLJnDCJwQ=="},
    {"a", "PGsebkT26+SFhQEXW3PRLg=="},
    {"{\"coins\":1234,\"level\":3}", "StQfnA5zHsQqK6wkYkKtLZE9kN4F/UALTtnOy65CxIg="},
    {"0123456789abcdef", "vnEQD9nP0FytnL28kQ92mZfhI5ieu+ZUJmqSyZwwicE="},
};

TEST(SaveCipher, SameBytesBothWays) {
    for (const Case& c : kCases) {
        EXPECT_EQ(Tycoon::EncodeBase64(Tycoon::EncryptAesEcb(kKey, BytesOf(c.plain))), c.sealed);
        const auto encrypted = Tycoon::DecodeBase64(c.sealed);
        ASSERT_TRUE(encrypted) << c.sealed;
        EXPECT_EQ(Tycoon::DecryptAesEcb(kKey, *encrypted), BytesOf(c.plain));
    }
}

TEST(SaveCipher, RefusesDamageAndBadKeys) {
    auto encrypted = *Tycoon::DecodeBase64(kCases[2].sealed);
    encrypted.back() ^= 0x5a;
    EXPECT_FALSE(Tycoon::DecryptAesEcb(kKey, encrypted));
    EXPECT_FALSE(Tycoon::DecryptAesEcb(kKey, Bytes(15, 1)));
    EXPECT_FALSE(Tycoon::DecodeBase64("abc"));
    EXPECT_FALSE(Tycoon::DecodeBase64("ab$d"));
    EXPECT_THROW(Tycoon::EncryptAesEcb(BytesOf("short"), BytesOf("x")), Tycoon::CipherKeyError);
}

}  // namespace
