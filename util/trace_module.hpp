#pragma once

#include <functional>

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"

namespace Utilities {

// Eases its object toward a target that may move, then calls back and removes itself.
class TraceModule : public Engine::Component {
public:
    std::function<Engine::Vector3()> onTracePos;
    std::function<void()> onComplete;
    std::function<void()> onTraceUpdate;
    bool IsTracing = false;
    float smooth = 0.0f;

    // Starts tracing pos(); when the object is already there, calls complete and removes
    // this component. fTime is accepted and not used. Throws std::invalid_argument without
    // a target.
    void TraceTo(std::function<Engine::Vector3()> pos, std::function<void()> complete,
                 std::function<void()> update, float fTime);
    // Within 0.1 units of p.
    bool IsArrived(Engine::Vector3 p) const;

protected:
    void OnFrame() override;

private:
    void Finish();
};

}  // namespace Utilities
