#include "mathlib/seeded_random.hpp"

#include <stdexcept>
#include <string>

namespace GameCore {

void SeededRandom::SetSeed(std::uint32_t seed) {
    std::lock_guard lock(mutex_);
    SeedLocked(seed);
}

float SeededRandom::Range(float min, float max) {
    std::lock_guard lock(mutex_);
    if (!EnsureSeededLocked()) {
        return 0.0f;
    }
    ++callCount_;
    // 24 random bits give every float in [0, 1) that is a multiple of 2^-24, never 1.
    const float r = static_cast<float>(generator_() >> 8) * 0x1p-24f;
    return min + (max - min) * r;
}

std::int32_t SeededRandom::Range(std::int32_t min, std::int32_t max) {
    if (min > max) {
        throw std::invalid_argument("random range [" + std::to_string(min) + ", " +
                                    std::to_string(max) + ") is empty: min must not exceed max");
    }
    std::lock_guard lock(mutex_);
    if (!EnsureSeededLocked()) {
        return 0;
    }
    ++callCount_;
    if (min == max) {
        return min;
    }
    std::uniform_int_distribution<std::int64_t> distribution(min, std::int64_t{max} - 1);
    return static_cast<std::int32_t>(distribution(generator_));
}

bool SeededRandom::IsSeeded() const {
    std::lock_guard lock(mutex_);
    return seeded_;
}

std::int32_t SeededRandom::CallCount() const {
    std::lock_guard lock(mutex_);
    return callCount_;
}

std::thread::id SeededRandom::OriginThreadID() const {
    std::lock_guard lock(mutex_);
    return originThread_;
}

bool SeededRandom::EnsureSeededLocked() {
    if (seeded_) {
        return true;
    }
    SeedLocked(kDefaultSeed);
    return false;
}

void SeededRandom::SeedLocked(std::uint32_t seed) {
    generator_.seed(seed);
    seeded_ = true;
    callCount_ = 0;
    originThread_ = std::this_thread::get_id();
}

}  // namespace GameCore
