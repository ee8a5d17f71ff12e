#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one random source of a scene. Every draw goes through it, so a run with the same
// seed draws the same numbers in the same order.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t CurrentSeed() const { return seed_; }

    // Whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Number in [min, max]; min when max <= min.
    float Range(float min, float max);
    // Number in [0, 1).
    float Value();

private:
    std::uint32_t seed_ = 0;
    std::mt19937 engine_;
};

}  // namespace Engine
