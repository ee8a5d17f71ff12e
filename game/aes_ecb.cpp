/*
 * Encrypts and decrypts byte buffers with AES through OpenSSL's EVP interface. Both public
 * functions go through Run, which lets the key's length pick the cipher and does the whole job in
 * one pass with a context of its own, so no state is kept between calls. Run's false becomes an
 * exception when encrypting, but an empty result when decrypting.
 */
#include "game/aes_ecb.hpp"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace Tycoon {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(const std::vector<std::uint8_t>& key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            throw CipherKeyError("the save key must be 16, 24 or 32 bytes long, not " +
                                 std::to_string(key.size()) +
                                 "; set TYCOON_SAVE_KEY or save_key in config.json to 32 "
                                 "letters and digits");
    }
}

// Runs one whole encryption or decryption; false when the final block is rejected.
bool Run(const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& in,
         std::vector<std::uint8_t>& out, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // ECB takes no initialization vector, hence the null last pointer. EVP pads by default, so
    // nothing here turns padding on.
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("cannot set up the AES cipher (out of memory?)");
    }
    // Padding adds 1 to 16 bytes, so one spare block is always enough: 20 bytes grow to 32, and 32
    // grow to 48.
    out.resize(in.size() + 16);
    int length = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &length, in.data(),
                         static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + length, &last) != 1) {
        return false;
    }
    // Cut the buffer to what was really written. Decrypting those 32 bytes, the update gives 16
    // and the final call the last 4, so 20 remain.
    out.resize(static_cast<size_t>(length) + static_cast<size_t>(last));
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncryptAesEcb(const std::vector<std::uint8_t>& key,
                                        const std::vector<std::uint8_t>& plain) {
    std::vector<std::uint8_t> out;
    if (!Run(key, plain, out, true)) {
        throw std::runtime_error("AES encryption failed");
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> DecryptAesEcb(const std::vector<std::uint8_t>& key,
                                                       const std::vector<std::uint8_t>& encrypted) {
    std::vector<std::uint8_t> out;
    // Even an empty plain text encrypts to one full block of padding, so empty input cannot come
    // from EncryptAesEcb.
    if (encrypted.empty() || encrypted.size() % 16 != 0 || !Run(key, encrypted, out, false)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace Tycoon
