/*
 * Each public method takes the mutex and then works on the source, the seed flag, the draw count
 * and the seeding thread's id together. The mutex is not recursive, so the private helpers, whose
 * names end in Locked, expect it to be held and must not lock again.
 */
#include "mathlib/seeded_random.hpp"

namespace GameCore {

void SeededRandom::SetSeed(std::uint32_t seed) {
    std::lock_guard lock(mutex_);
    SeedLocked(seed);
}

float SeededRandom::Range(float min, float max) {
    std::lock_guard lock(mutex_);
    // The draw that triggers default seeding takes nothing from the source and is not counted.
    if (!EnsureSeededLocked()) {
        return 0.0f;
    }
    ++callCount_;
    return min + (max - min) * source_.Value();
}

std::int32_t SeededRandom::Range(std::int32_t min, std::int32_t max) {
    std::lock_guard lock(mutex_);
    if (!EnsureSeededLocked()) {
        return 0;
    }
    ++callCount_;
    return source_.Range(min, max);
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
    source_.Seed(seed);
    seeded_ = true;
    // Reseeding restarts the count and records the calling thread as the origin.
    callCount_ = 0;
    originThread_ = std::this_thread::get_id();
}

}  // namespace GameCore
