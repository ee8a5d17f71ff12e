/*
 * Binary size units for tests: 1024 and 1024 * 1024 = 1048576 bytes.
 */
#pragma once

#include <cstddef>

namespace Engine::Testing {

inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;

}  // namespace Engine::Testing
