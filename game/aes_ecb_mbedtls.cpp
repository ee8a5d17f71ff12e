// AES-ECB of the save through mbedTLS, for the web build (no OpenSSL there); the bytes are
// the same as the desktop's OpenSSL cipher writes.
#include <mbedtls/aes.h>

#include <memory>
#include <string>

#include "game/aes_ecb.hpp"

namespace Tycoon {
namespace {

// AES works on 16-byte blocks for every key length, so this is also the largest padding that
// PKCS#7 can add.
constexpr std::size_t kBlock = 16;

// Ties the mbedTLS context to a scope, so it is freed on each way out, including a throw from
// SetKey and the early returns of DecryptAesEcb. Copying is deleted because two owners would each
// free the same cipher state.
struct AesContext {
    AesContext() { mbedtls_aes_init(&context); }
    ~AesContext() { mbedtls_aes_free(&context); }
    AesContext(const AesContext&) = delete;
    AesContext& operator=(const AesContext&) = delete;
    mbedtls_aes_context context;
};

// Checks the length before mbedTLS sees the key, so a badly configured key gives CipherKeyError
// with its hint, while a refusal by the library gives a plain runtime_error. CipherKeyError
// derives from runtime_error, so a handler for it must come first.
void SetKey(AesContext& aes, const std::vector<std::uint8_t>& key, bool encrypt) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw CipherKeyError("the save key must be 16, 24 or 32 bytes long, not " +
                             std::to_string(key.size()) +
                             "; set TYCOON_SAVE_KEY or save_key in config.json to 32 "
                             "letters and digits");
    }
    // mbedTLS takes the key length in bits: 32 bytes become 256.
    const auto bits = static_cast<unsigned>(key.size() * 8);
    // AES expands the key differently for each direction, so the choice made here must match the
    // mode later given to CryptBlocks.
    const int result = encrypt ? mbedtls_aes_setkey_enc(&aes.context, key.data(), bits)
                               : mbedtls_aes_setkey_dec(&aes.context, key.data(), bits);
    if (result != 0) {
        throw std::runtime_error("cannot set up the AES cipher");
    }
}

// Works in place, one block after another. The size must be a multiple of 16, or the last call
// would run past the end of the buffer.
void CryptBlocks(AesContext& aes, int mode, std::vector<std::uint8_t>& data) {
    for (std::size_t at = 0; at < data.size(); at += kBlock) {
        mbedtls_aes_crypt_ecb(&aes.context, mode, data.data() + at, data.data() + at);
    }
}

}  // namespace

std::vector<std::uint8_t> EncryptAesEcb(const std::vector<std::uint8_t>& key,
                                        const std::vector<std::uint8_t>& plain) {
    AesContext aes;
    SetKey(aes, key, true);
    // PKCS#7: always one to sixteen bytes of padding, each holding the count.
    const std::size_t padding = kBlock - plain.size() % kBlock;
    std::vector<std::uint8_t> data(plain);
    // 20 bytes of input get 12 bytes of value 12; 32 bytes get a whole extra block of sixteens, so
    // the last byte can be read as a count every time.
    data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));
    CryptBlocks(aes, MBEDTLS_AES_ENCRYPT, data);
    return data;
}

std::optional<std::vector<std::uint8_t>> DecryptAesEcb(const std::vector<std::uint8_t>& key,
                                                       const std::vector<std::uint8_t>& encrypted) {
    AesContext aes;
    SetKey(aes, key, false);
    // Encryption writes at least one block even for empty input, so empty data cannot be genuine.
    // The check also keeps data.back() below valid.
    if (encrypted.empty() || encrypted.size() % kBlock != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> data(encrypted);
    CryptBlocks(aes, MBEDTLS_AES_DECRYPT, data);
    const std::size_t padding = data.back();
    // The data holds at least 16 bytes, so a count within this range cannot take the start index
    // of the loop below zero.
    if (padding == 0 || padding > kBlock) {
        return std::nullopt;
    }
    for (std::size_t i = data.size() - padding; i < data.size(); ++i) {
        if (data[i] != padding) {
            return std::nullopt;
        }
    }
    // When only padding was stored, this leaves an empty vector, which differs from the nullopt of
    // a failure.
    data.resize(data.size() - padding);
    return data;
}

}  // namespace Tycoon
