#pragma once

#include <cstdint>

#include "mathlib/seeded_random.hpp"
#include "platform/core/random_source.hpp"

namespace GameCore {

// The random source shared across threads.
struct RandomDraws {
    // Seeds the shared random source; meant to be called once, before other threads draw.
    static void SetRandomSeed(std::uint32_t seed);
    // The same, and seeds the engine's random source of a scene with the same value.
    static void SetRandomSeed(std::uint32_t seed, Engine::RandomSource& engineRandom);
    // Any thread may draw. The first draw without a seed seeds with 1024 and returns 0.
    static float RandomRange(float min, float max);
    static std::int32_t RandomRange(std::int32_t min, std::int32_t max);
    static SeededRandom& Random();
};

}  // namespace GameCore
