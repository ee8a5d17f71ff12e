/*
 * Keeps a packet's payload encryption settings and applies them in place: the repeating key is
 * XORed over the bytes, so the same pass both encrypts and decrypts.
 */
#include <stdexcept>

#include "serialization/packet.hpp"
#include "serialization/utf16.hpp"

namespace Vorel {

void Packet::SetEnableEncrypt(bool enable) {
    mEnableEncrypt = enable;
}

void Packet::SetEncrypt(EncryptType kind, const std::string& key) {
    // Checked first, so a rejected key leaves the old settings in place.
    if (kind == Encrypt_XOR && key.empty()) {
        throw std::invalid_argument("XOR payload encryption needs a non-empty key");
    }
    mEncryptType = kind;
    mEncryptKey = key;
    XORKeys.assign(key.begin(), key.end());
}

void Packet::DoEncrypt(std::span<uint8_t> bytes) {
    if (!mEnableEncrypt || mEncryptType != Encrypt_XOR) {
        return;
    }
    // The key repeats every k bytes, k being the key's length in UTF-16 units.
    const std::size_t k = std::min(Utf8ToUtf16(mEncryptKey).size(), XORKeys.size());
    if (k == 0) {
        return;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // With k = 3, byte 4 uses key byte 1; each call starts again at key byte 0.
        bytes[i] ^= XORKeys[i % k];
    }
}

void Packet::DoDecrypt(std::span<uint8_t> bytes) {
    DoEncrypt(bytes);
}

}  // namespace Vorel
