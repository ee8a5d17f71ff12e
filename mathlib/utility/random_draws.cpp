/*
 * Sends each seeding and draw to one generator, a local static that is built on the first call of
 * Random() and then kept, so all callers share one sequence.
 */
#include "mathlib/utility/random_draws.hpp"

namespace GameCore {

SeededRandom& RandomDraws::Random() {
    static SeededRandom source;
    return source;
}

void RandomDraws::SetRandomSeed(std::uint32_t seed) {
    Random().SetSeed(seed);
}

void RandomDraws::SetRandomSeed(std::uint32_t seed, Engine::RandomSource& engineRandom) {
    Random().SetSeed(seed);
    engineRandom.Seed(seed);
}

float RandomDraws::RandomRange(float min, float max) {
    return Random().Range(min, max);
}

std::int32_t RandomDraws::RandomRange(std::int32_t min, std::int32_t max) {
    return Random().Range(min, max);
}

}  // namespace GameCore
