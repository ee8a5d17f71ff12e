/*
 * Draws random numbers from one shared generator, so a seed set here governs the draws that
 * follow.
 */
#include "mathlib/utility.hpp"

namespace GameCore {

SeededRandom& Utility::Random() {
    static SeededRandom source;
    return source;
}

void Utility::SetRandomSeed(std::uint32_t seed) {
    Random().SetSeed(seed);
}

void Utility::SetRandomSeed(std::uint32_t seed, Engine::RandomSource& engineRandom) {
    Random().SetSeed(seed);
    engineRandom.Seed(seed);
}

float Utility::RandomRange(float min, float max) {
    return Random().Range(min, max);
}

std::int32_t Utility::RandomRange(std::int32_t min, std::int32_t max) {
    return Random().Range(min, max);
}

// Here u climbs from -1 to 0: start 0, change 10 and time 1 of 2 give u = -0.5 and 0.875 * 10 =
// 8.75.
float Utility::EaseOutCubic(float currentTime, float startValue, float changeValue,
                            float totalTime) {
    const float u = currentTime / totalTime - 1.0f;
    return (u * u * u + 1.0f) * changeValue + startValue;
}

}  // namespace GameCore
