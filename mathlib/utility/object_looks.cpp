/*
 * Reads the name of an animator's running clip and sets the transparency of a whole object tree. A
 * missing controller, state or clip gives an empty name, and a renderer without a material is
 * passed over.
 */
#include "mathlib/utility/object_looks.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"

namespace GameCore {

std::string ObjectLooks::GetCurrentPlayingAnimationClip(const Engine::Animator& animation) {
    if (!animation.IsActiveAndEnabled() || !animation.controller) {
        return {};
    }
    const auto* state = animation.controller->FindState(animation.CurrentState());
    if (state == nullptr || !state->clip) {
        return {};
    }
    const Engine::AnimationClip& clip = *state->clip;
    // Reaching the length counts as ended: a clip of length 2 that does not loop gives its name at
    // 1.9 and an empty string at 2.0.
    return clip.loop || animation.StateTime() < clip.length ? clip.name : std::string();
}

void ObjectLooks::SetAlpha(Engine::SceneObject& object, float alpha) {
    for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>(true)) {
        if (Engine::Material* material = renderer->GetMaterial()) {
            material->SetMainColor(material->GetMainColor().WithAlpha(alpha));
        }
    }
}

}  // namespace GameCore
