#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

// Keyframes of one transform property, linearly interpolated (held before the first and
// after the last key).
struct AnimationCurve {
    AnimatedProperty property = AnimatedProperty::LocalScale;
    struct Key {
        float time;
        Vector3 value;
    };
    std::vector<Key> keys;

    Vector3 Evaluate(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationCurve> curves;
};

// States with clips, and transitions taken when a trigger is set (or, with an empty
// trigger, when the state's clip has played to its end). A transition from "Any" leaves
// every state.
struct AnimatorController {
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };
    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;

    const State* FindState(std::string_view name) const;
};

// Plays an AnimatorController on its object's transform. A trigger stays set until a
// transition uses it (or ResetTrigger), as triggers set before a state that needs them
// should still fire once it is reached.
class Animator : public Component {
public:
    // Scene wiring
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Jumps to a state at its start; an unknown name logs an error and changes nothing.
    void Play(std::string_view stateName);
    const std::string& CurrentState() const { return state_; }
    bool IsInState(std::string_view name) const { return state_ == name; }
    float StateTime() const { return stateTime_; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Enter(const std::string& state);
    void Apply();
    bool TakeTransition(bool clipEnded);

    std::string state_;
    float stateTime_ = 0.0f;
    // Every trigger name used so far and whether it is set; a name is stored once, so setting
    // a trigger again allocates nothing.
    struct Trigger {
        std::string name;
        bool set = false;
    };
    std::vector<Trigger> triggers_;
    Trigger* FindTrigger(std::string_view name);
};

}  // namespace Engine
