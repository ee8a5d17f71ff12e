#pragma once

namespace Engine {

// How often the window draws: full rate while someone plays; when no input came for a
// while, fewer frames (an idle game changes slowly), unless something on the screen moves
// so fast that fewer frames would show it jump: then as many frames as keep its step from
// one frame to the next within kLargestStep, for kMotionHold after it was seen.
class FramePace {
public:
    static constexpr int kFullRate = 60;
    // Seconds without input, and the rate from then on.
    static constexpr double kCalmAfter = 3.0;
    static constexpr int kCalmRate = 30;
    static constexpr double kStillAfter = 10.0;
    static constexpr int kStillRate = 10;
    // The largest step between two frames drawn that still looks like motion, in heights of
    // the screen.
    static constexpr double kLargestStep = 0.01;
    static constexpr double kMotionHold = 0.5;

    // The application's own cap (0 or less: none) lowers the full rate, never raises it.
    void SetTargetRate(int framesPerSecond) { target_ = framesPerSecond; }
    // At `now` (seconds on any steady clock) someone touched, clicked, typed or moved.
    void Input(double now) { lastInput_ = now; }
    // At `now` the fastest thing on the screen moves that many screen heights a second.
    void Motion(double now, double heightsPerSecond);

    // Frames per second at `now`.
    int Rate(double now) const;
    // Seconds from one frame's start to the next one's.
    double Interval(double now) const { return 1.0 / Rate(now); }

private:
    int target_ = 0;
    double lastInput_ = 0.0;
    // The rate the last fast motion asks for, until `motionUntil_`.
    int motionRate_ = 0;
    double motionUntil_ = -1.0;
};

}  // namespace Engine
