/*
 * Fades materials by swapping in a transparent shader and moving their colour alpha with the
 * clock. LoadMaterials gathers the renderers, and until it has found one a fade request does
 * nothing. SetFadeIn and SetFadeOut record the start and swap the shaders, OnFrame advances the
 * alpha, and Finish ends the fade and reports it.
 */
#include "util/fader.hpp"

#include <algorithm>

#include "platform/core/clock.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/color.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/shader.hpp"

namespace Utilities {

namespace {

constexpr const char* kTintColor = "_TintColor";
constexpr const char* kMainColor = "_Color";

}  // namespace

void Fader::OnCreate() {
    if (CheckAtAwake) {
        LoadMaterials();
    }
}

void Fader::LoadMaterials() {
    const std::vector<Engine::Renderer*> renderers =
        IncludeChild ? GetSceneObject().GetComponentsInChildren<Engine::Renderer>(true)
                     : GetComponents<Engine::Renderer>();
    if (renderers.empty()) {
        fadeInfo.reset();
        return;
    }
    std::vector<FadeInfo> gathered;
    for (Engine::Renderer* renderer : renderers) {
        auto& materials = renderer->Materials();
        FadeInfo info;
        info.smr = renderer;
        info.materialsLen = static_cast<int>(materials.size());
        info.originShaderName.resize(materials.size());
        // One ColorProperty serves the whole fader, so the last material with a known property
        // decides it. Within one material the tint colour wins over the main colour.
        for (const auto& material : materials) {
            if (material->HasProperty(kTintColor)) {
                ColorProperty = kTintColor;
            } else if (material->HasProperty(kMainColor)) {
                ColorProperty = kMainColor;
            }
        }
        gathered.push_back(std::move(info));
    }
    fadeInfo = std::move(gathered);
}

// Visits the materials of the gathered renderers that still exist, each with the slot holding its
// original shader name. Does nothing before a successful LoadMaterials.
template <class Visit>
void Fader::ForEachMaterial(Visit visit) {
    if (!fadeInfo) {
        return;
    }
    for (FadeInfo& info : *fadeInfo) {
        Engine::Renderer* renderer = info.smr.Get();
        if (renderer == nullptr) {
            continue;
        }
        auto& materials = renderer->Materials();
        // A renderer may have gained materials since it was gathered. The name list grows to match
        // and is never cut, so index i is valid for both.
        info.originShaderName.resize(std::max(info.originShaderName.size(), materials.size()));
        for (std::size_t i = 0; i < materials.size(); ++i) {
            visit(*materials[i], info.originShaderName[i]);
        }
    }
}

void Fader::SetFadeIn(float _fadeTime) {
    StartFade(FadeType::FADE_IN, _fadeTime);
}

void Fader::SetFadeOut(float _fadeTime) {
    StartFade(FadeType::FADE_OUT, _fadeTime);
}

void Fader::StartFade(FadeType type, float time) {
    if (!fadeInfo) {
        return;
    }
    fadeType = type;
    fadeTime = time;
    fadeStartTime = Time().TimeSinceStart();
    ForEachMaterial([this](Engine::Material& material, std::string& originShader) {
        const auto& current = material.GetShader();
        // A material still on the transparent shader from an earlier fade-out keeps the name
        // of the shader it had before that fade.
        const bool alreadyTransparent =
            TransparentShader && current == TransparentShader && !originShader.empty();
        if (!alreadyTransparent && current) {
            originShader = current->name;
        }
        material.SetShader(TransparentShader);
    });
}

void Fader::OnFrame() {
    if (fadeType == FadeType::FADE_NONE) {
        return;
    }
    const double elapsed = Time().TimeSinceStart() - fadeStartTime;
    // A fade time of zero or less completes on the next frame and avoids the division. With a time
    // of 2 and 0.5 elapsed, t is 0.25: alpha 0.25 when fading in, 0.75 when fading out.
    const float p = fadeTime > 0.0f ? static_cast<float>(elapsed / fadeTime) : 1.0f;
    const float t = std::clamp(p, 0.0f, 1.0f);
    if (fadeType == FadeType::FADE_IN) {
        alphaValue = t;
        if (alphaValue >= 1.0f) {
            Finish(FadeType::FADE_IN);
        }
    } else {
        alphaValue = 1.0f - t;
        if (alphaValue <= 0.0f) {
            Finish(FadeType::FADE_OUT);
        }
    }
    ForEachMaterial([this](Engine::Material& material, const std::string&) {
        if (material.HasProperty(ColorProperty)) {
            material.SetColor(ColorProperty,
                              material.GetColor(ColorProperty).WithAlpha(alphaValue));
        }
    });
}

void Fader::Finish(FadeType finished) {
    // Cleared before the callback runs, so a fade started from inside onCompleteFade is not
    // overwritten here.
    fadeType = FadeType::FADE_NONE;
    const bool fadedIn = finished == FadeType::FADE_IN;
    alphaValue = fadedIn ? 1.0f : 0.0f;
    // Only a fade-in gives the original shaders back. After a fade-out the materials stay on the
    // transparent shader at alpha 0, ready for the next fade-in.
    if (fadedIn) {
        ForEachMaterial([this](Engine::Material& material, const std::string& originShader) {
            material.SetColor(ColorProperty, Engine::Color::White());
            if (auto shader = Engine::Shader::Find(originShader)) {
                material.SetShader(std::move(shader));
            }
        });
    }
    if (onCompleteFade) {
        onCompleteFade(fadedIn);
    }
}

}  // namespace Utilities
