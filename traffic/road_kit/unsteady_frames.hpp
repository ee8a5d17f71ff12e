#pragma once

#include <cstdint>
#include <random>

#include "platform/core/clock.hpp"

namespace TrafficSimulation {

// Frame lengths of a window drawn in software, from a seed: each drawn between 1/144 s and
// 1/10 s, with one frame in twenty a stall as long as the clock lets a frame be (1/4 s).
class UnsteadyFrames {
public:
    explicit UnsteadyFrames(std::uint32_t seed) : random(seed) {}

    float Next() {
        if (std::bernoulli_distribution(kStallChance)(random)) {
            return kStall;
        }
        return std::uniform_real_distribution<float>(kShortest, kLongest)(random);
    }

private:
    static constexpr double kStallChance = 1.0 / 20.0;
    static constexpr float kStall = Engine::Clock::DefaultMaxDeltaTime;
    static constexpr float kShortest = 1.0f / 144.0f;
    static constexpr float kLongest = 1.0f / 10.0f;
    std::mt19937 random;
};

}  // namespace TrafficSimulation
