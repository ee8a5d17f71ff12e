/*
 * Looks up the animator's current state in its controller and returns the name of that state's
 * clip, or an empty string as soon as a step of the lookup fails.
 */
#include "mathlib/utility.hpp"
#include "platform/render/animator.hpp"

namespace GameCore {

std::string Utility::GetCurrentPlayingAnimationClip(const Engine::Animator& animation) {
    if (!animation.IsActiveAndEnabled() || !animation.controller) {
        return {};
    }
    const auto* state = animation.controller->FindState(animation.CurrentState());
    if (state == nullptr || !state->clip) {
        return {};
    }
    const Engine::AnimationClip& clip = *state->clip;
    // A clip that does not loop counts as finished once the state time reaches its length.
    return clip.loop || animation.StateTime() < clip.length ? clip.name : std::string();
}

}  // namespace GameCore
