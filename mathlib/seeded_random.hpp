#pragma once

#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/core/random_source.hpp"

namespace GameCore {

// The engine's random source made safe to draw from on any thread: every draw holds the lock.
// Drawing before a seed was set seeds with 1024 and yields 0 for that one draw.
class SeededRandom {
public:
    static constexpr std::uint32_t kDefaultSeed = 1024;

    void SetSeed(std::uint32_t seed);
    // min + (max - min) * r with r uniform in [0, 1).
    float Range(float min, float max);
    // An integer in [min, max); min when the range is empty (max <= min), as the engine's.
    std::int32_t Range(std::int32_t min, std::int32_t max);

    bool IsSeeded() const;
    std::int32_t CallCount() const;
    std::thread::id OriginThreadID() const;

private:
    // Seeds on the first draw; returns false when this draw must yield 0.
    bool EnsureSeededLocked();
    void SeedLocked(std::uint32_t seed);

    mutable std::mutex mutex_;
    Engine::RandomSource source_;
    bool seeded_ = false;
    std::int32_t callCount_ = 0;
    std::thread::id originThread_;
};

}  // namespace GameCore
