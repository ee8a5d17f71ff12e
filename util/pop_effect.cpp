/*
 * Drives a timed pop from the scene clock. OnEnable records the start, and OnFrame turns elapsed
 * time into a fraction that Apply maps to scale, height and alpha. The height last added is kept
 * in lifted_, so each frame can subtract it before adding the new one.
 */
#include "util/pop_effect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace Utilities {

void PopEffect::OnEnable() {
    started_ = Time().TimeSinceStart();
    lifted_ = {};
    Apply(0.0f);
}

void PopEffect::OnFrame() {
    const float t = static_cast<float>((Time().TimeSinceStart() - started_) / duration);
    if (t >= 1.0f) {
        Apply(1.0f);
        // Apply(1.0f) left the full rise in place; taking it off returns the object to its resting
        // point before hiding.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() - lifted_);
        lifted_ = {};
        GetSceneObject().SetActive(false);
        return;
    }
    Apply(t);
}

void PopEffect::Apply(float t) {
    // The swell fills the first half only, peaking at t = 0.25 with 1.35 for a swell of 0.35.
    const float grow = 1.0f + swell * std::sin(std::min(t * 2.0f, 1.0f) * 3.14159f);
    GetTransform().SetLocalScale({grow, grow, grow});
    // Whoever placed the object since the last frame moved its resting point with it.
    const Engine::Vector3 resting = GetTransform().LocalPosition() - lifted_;
    lifted_ = Engine::Vector3(0, rise * t, 0);
    GetTransform().SetLocalPosition(resting + lifted_);
    // Opaque until 0.6, then linear: t = 0.8 gives 0.5.
    const float alpha = t < 0.6f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.6f) / 0.4f);
    if (const std::uint64_t version = GetScene().ContentVersion(); version != graphicsVersion_) {
        graphicsVersion_ = version;
        graphics_ = GetSceneObject().GetComponentsInChildren<Engine::Graphic>(true);
    }
    for (auto* graphic : graphics_) {
        graphic->SetTint(Engine::Color(1, 1, 1, alpha));
    }
}

void ReplayPop(Engine::SceneObject* effect) {
    if (effect != nullptr) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

}  // namespace Utilities
