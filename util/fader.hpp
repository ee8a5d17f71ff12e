#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/shader.hpp"

namespace Utilities {

// Fades the materials of an object (and of its children) in or out through their colour
// alpha, on a transparent shader while fading.
class Fader : public Engine::Component {
public:
    enum class FadeType { FADE_IN = 0, FADE_OUT = 1, FADE_NONE = 2 };

    struct FadeInfo {
        Engine::Ref<Engine::Renderer> smr;
        std::vector<std::string> originShaderName;
        int materialsLen = 0;
    };

    // Scene wiring
    // Called when a fade ends: true after a fade-in, false after a fade-out.
    std::function<void(bool bFadeIn)> onCompleteFade;
    bool CheckAtAwake = true;
    bool IncludeChild = true;
    std::shared_ptr<const Engine::Shader> TransparentShader;
    std::string ColorProperty = "_Color";

    void LoadMaterials();
    void SetFadeIn(float _fadeTime);
    void SetFadeOut(float _fadeTime);
    bool IsFading() const { return fadeType != FadeType::FADE_NONE; }

    FadeType CurrentFadeType() const { return fadeType; }
    float Alpha() const { return alphaValue; }
    // The gathered renderers; none until LoadMaterials found one.
    const std::optional<std::vector<FadeInfo>>& Gathered() const { return fadeInfo; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void StartFade(FadeType type, float time);
    void Finish(FadeType finished);
    template <class Visit>
    void ForEachMaterial(Visit visit);

    float fadeTime = 0.0f;
    double fadeStartTime = 0.0;
    FadeType fadeType = FadeType::FADE_NONE;
    float alphaValue = 0.0f;
    std::optional<std::vector<FadeInfo>> fadeInfo;
};

}  // namespace Utilities
