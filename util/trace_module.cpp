/*
 * Moves an object toward a position that is asked for anew each frame, until it is close enough.
 * TraceTo stores the callbacks and raises IsTracing, OnFrame makes the steps while that flag is
 * set, and Finish reports completion and removes the component.
 */
#include "util/trace_module.hpp"

#include <stdexcept>
#include <utility>

#include "platform/core/clock.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"

namespace Utilities {

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kSmooth = 5.0f;

}  // namespace

void TraceModule::TraceTo(std::function<Engine::Vector3()> pos, std::function<void()> complete,
                          std::function<void()> update, float /*fTime*/) {
    if (!pos) {
        throw std::invalid_argument("TraceTo needs a target position callback");
    }
    // Tested before anything is stored, so in this case the update callback is never called.
    if (IsArrived(pos())) {
        if (complete) {
            complete();
        }
        GetSceneObject().RemoveComponent(*this);
        return;
    }
    onTracePos = std::move(pos);
    onComplete = std::move(complete);
    onTraceUpdate = std::move(update);
    IsTracing = true;
    smooth = kSmooth;
}

bool TraceModule::IsArrived(Engine::Vector3 p) const {
    return Engine::Vector3::Distance(GetTransform().Position(), p) <= kArrivalDistance;
}

void TraceModule::OnFrame() {
    if (!IsTracing) {
        return;
    }
    const Engine::Vector3 target = onTracePos();
    // A target of exactly zero ends the trace wherever the object is.
    if (target != Engine::Vector3::Zero() && !IsArrived(target)) {
        Engine::Transform& transform = GetTransform();
        // Covers a share of the remaining distance: 0.02 s at smooth 5 is a tenth, so steps shrink
        // on approach.
        transform.SetPosition(
            Engine::Vector3::Lerp(transform.Position(), target, Time().DeltaTime() * smooth));
        if (onTraceUpdate) {
            onTraceUpdate();
        }
        return;
    }
    Finish();
}

void TraceModule::Finish() {
    if (onComplete) {
        onComplete();
    }
    IsTracing = false;
    GetSceneObject().RemoveComponent(*this);
}

}  // namespace Utilities
