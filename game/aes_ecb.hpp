#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Tycoon {

class CipherKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES in ECB mode with PKCS#7 padding; the key length (16, 24 or 32 bytes) picks
// AES-128, -192 or -256. A key of another length throws CipherKeyError.
std::vector<std::uint8_t> EncryptAesEcb(const std::vector<std::uint8_t>& key,
                                        const std::vector<std::uint8_t>& plain);

// Empty when the input is not whole blocks or its padding is wrong (wrong key or damage).
std::optional<std::vector<std::uint8_t>> DecryptAesEcb(const std::vector<std::uint8_t>& key,
                                                       const std::vector<std::uint8_t>& encrypted);

}  // namespace Tycoon
