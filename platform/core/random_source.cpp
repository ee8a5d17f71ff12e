#include "platform/core/random_source.hpp"

namespace Engine {

void RandomSource::Seed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Multiply-shift maps 32 random bits onto the range without a modulo.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(min));
    const std::uint64_t offset = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float RandomSource::Range(float min, float max) {
    if (!(max > min)) {
        return min;
    }
    const float value = min + (max - min) * Value();
    return value > max ? max : value;
}

float RandomSource::Value() {
    // 24 random bits: every value is exactly representable and below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace Engine
