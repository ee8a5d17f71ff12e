#pragma once

#include <functional>

namespace GameCore {

// Calls Method on every update once more than IntervalTime has elapsed, until Reset.
class InvokeIntervalRepeating {
public:
    std::function<void()> Method;
    float IntervalTime = 0.0f;

    void Update(float deltaTime);
    void Reset() { _elapseTime = 0.0f; }
    float ElapsedTime() const { return _elapseTime; }

private:
    float _elapseTime = 0.0f;
};

}  // namespace GameCore
