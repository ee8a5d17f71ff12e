#pragma once

#include <cstdint>

namespace Engine {

// The virtual time of a scene. Headless runs advance it by a fixed step; a desktop backend
// feeds it the real elapsed time, clamped to MaxDeltaTime so a stall never becomes a jump.
class Clock {
public:
    static constexpr float DefaultFixedStep = 1.0f / 60.0f;
    static constexpr float DefaultMaxDeltaTime = 0.25f;

    // Duration of the current frame in seconds.
    float DeltaTime() const { return deltaTime_; }
    // Seconds since the scene started, at the current frame.
    double TimeSinceStart() const { return time_; }
    // Frames run so far; 1 during the first frame.
    std::uint64_t FrameCount() const { return frameCount_; }

    float FixedStep() const { return fixedStep_; }
    // Steps of zero or less are refused (the old value stays).
    void SetFixedStep(float seconds);
    float MaxDeltaTime() const { return maxDeltaTime_; }
    void SetMaxDeltaTime(float seconds);

    // Starts a new frame of the given duration (clamped to [0, MaxDeltaTime]).
    void Advance(float seconds);

private:
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    std::uint64_t frameCount_ = 0;
    float fixedStep_ = DefaultFixedStep;
    float maxDeltaTime_ = DefaultMaxDeltaTime;
};

}  // namespace Engine
