#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Vorel::Wire {

// Bytes a fixed-width value takes on the wire: a bool and a character take one.
template <typename T>
inline constexpr int32_t kSize = std::is_same_v<T, bool> || std::is_same_v<T, char16_t>
                                     ? 1
                                     : static_cast<int32_t>(sizeof(T));

// The little-endian value at `at`: a bool is any non-zero byte, a character its low 8 bits.
template <typename T>
T Load(const uint8_t* at) {
    if constexpr (std::is_same_v<T, bool>) {
        return at[0] != 0;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return static_cast<char16_t>(at[0]);
    } else {
        using Bits = std::conditional_t<
            sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t,
                               std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        Bits bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, at, sizeof(Bits));
        } else {
            for (std::size_t i = sizeof(Bits); i-- > 0;) {
                bits = static_cast<Bits>((bits << 8) | at[i]);
            }
        }
        return std::bit_cast<T>(bits);
    }
}

}  // namespace Vorel::Wire
