/*
 * Runs a state machine over animation clips and writes the sampled curves to the object's
 * transform. Each frame OnFrame advances the state time, lets TakeTransition change state at most
 * once, and then has Apply pose the object from whichever state is now current. The current state
 * is kept by name and looked up in the shared, read-only controller; the name, its time and the
 * triggers belong to each component.
 */
#include "platform/render/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/log/log.hpp"

namespace Engine {

Vector3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return Vector3::Zero();
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // Relies on keys in ascending time. Getting here means a.time < time <= b.time, so keys at
        // 1 and 3 sampled at 1.5 blend by 0.25. Two keys at the same time make a step: the earlier
        // value holds up to and including that time, the later one applies after it.
        if (time <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            const float span = b.time - a.time;
            return Vector3::Lerp(a.value, b.value, span > 0 ? (time - a.time) / span : 1.0f);
        }
    }
    return keys.back().value;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

Animator::Trigger* Animator::FindTrigger(std::string_view name) {
    for (Trigger& trigger : triggers_) {
        if (trigger.name == name) {
            return &trigger;
        }
    }
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (Trigger* trigger = FindTrigger(name)) {
        trigger->set = true;
    } else {
        triggers_.push_back({std::string(name), true});
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Trigger* trigger = FindTrigger(name)) {
        trigger->set = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::any_of(triggers_.begin(), triggers_.end(), [name](const Trigger& trigger) {
        return trigger.set && trigger.name == name;
    });
}

void Animator::Play(std::string_view stateName) {
    if (!controller || !controller->FindState(stateName)) {
        Log::Error("Animator on " + GetSceneObject().Name() + ": no state \"" +
                   std::string(stateName) + "\"");
        return;
    }
    Enter(std::string(stateName));
    // Poses the object at once instead of leaving the old pose until the next OnFrame.
    Apply();
}

void Animator::OnEnable() {
    // Only an empty state starts the default one, so enabling again resumes where the animator
    // was. OnFrame calls this too, which covers a controller assigned after enabling.
    if (state_.empty() && controller && !controller->states.empty()) {
        Enter(controller->states.front().name);
        Apply();
    }
}

void Animator::Enter(const std::string& state) {
    state_ = state;
    stateTime_ = 0.0f;
}

bool Animator::TakeTransition(bool clipEnded) {
    for (const auto& t : controller->transitions) {
        // List order is priority: the first transition that fires wins, even if a later one names
        // the current state and this one says "Any".
        if (t.from != state_ && t.from != "Any") {
            continue;
        }
        const bool fires = t.trigger.empty() ? clipEnded : IsTriggerSet(t.trigger);
        // A trigger is used up only when the target state exists; otherwise it stays set and the
        // search goes on.
        if (fires && controller->FindState(t.to)) {
            if (!t.trigger.empty()) {
                ResetTrigger(t.trigger);
            }
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void Animator::OnFrame() {
    if (!controller) {
        return;
    }
    if (state_.empty()) {
        OnEnable();
    }
    stateTime_ += Time().DeltaTime() * speed;
    const auto* state = controller->FindState(state_);
    // Looping clips never end. This stays true on later frames until a transition leaves the
    // state, and is worked out first because Enter resets the time.
    const bool ended =
        state && state->clip && !state->clip->loop && stateTime_ >= state->clip->length;
    TakeTransition(ended);
    Apply();
}

void Animator::Apply() {
    const auto* state = controller ? controller->FindState(state_) : nullptr;
    if (!state || !state->clip) {
        return;
    }
    const AnimationClip& clip = *state->clip;
    float t = stateTime_;
    if (clip.loop && clip.length > 0) {
        // Only the local time wraps: 5 seconds into a 2 second loop samples at 1, while stateTime_
        // keeps growing.
        t = std::fmod(t, clip.length);
    }
    Transform& transform = GetTransform();
    for (const auto& curve : clip.curves) {
        const Vector3 v = curve.Evaluate(t);
        switch (curve.property) {
            case AnimatedProperty::LocalPosition:
                transform.SetLocalPosition(v);
                break;
            case AnimatedProperty::LocalEulerAngles:
                transform.SetLocalEulerAngles(v);
                break;
            case AnimatedProperty::LocalScale:
                transform.SetLocalScale(v);
                break;
        }
    }
}

}  // namespace Engine
