#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "mathlib/seeded_random.hpp"

namespace GameCore {

// Assorted helpers shared by the games of the code base.
class Utility {
public:
    // Seeds the shared random source; meant to be called once, before other threads draw.
    static void SetRandomSeed(std::uint32_t seed);
    // Any thread may draw. The first draw without a seed seeds with 1024 and returns 0.
    static float RandomRange(float min, float max);
    static std::int32_t RandomRange(std::int32_t min, std::int32_t max);
    static SeededRandom& Random();

    // Cubic ease-out; changeValue is the change from startValue, not the end value.
    static float EaseOutCubic(float currentTime, float startValue, float changeValue,
                              float totalTime);

    // Sends a HEAD request and blocks until the answer or the timeout: true only when the
    // server answers with success and a "Content-Length" greater than 0.
    static bool WebFileExists(const std::string& uri,
                              std::chrono::milliseconds timeout = std::chrono::seconds(10));
};

}  // namespace GameCore
