#pragma once

#include <functional>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/subscription.hpp"

namespace Engine {
class ImmediateDraw;
class Texture2D;
}  // namespace Engine

namespace Utilities {

// Covers the whole screen with a texture that fades in (FadeOut), or fades in, waits and
// fades away again (FadeOutIn), drawn over everything in the immediate-mode pass.
class ScreenFader : public Engine::Component {
public:
    enum class FadeType { FadeOut = 0, FadeOutIn = 1 };

    // Scene wiring
    std::shared_ptr<Engine::Texture2D> fadeTexture;
    // Alpha per second.
    float fadeSpeed = 0.2f;
    int drawDepth = -1000;
    float fadeOutInWaitTime = 0.2f;

    std::function<void()> onCompletedFadeOut;
    std::function<void()> onCompletedFadeIn;

    void FadeOut(std::function<void()> funcCompleted);
    void FadeOutIn(std::function<void()> completeFadeOut, std::function<void()> completeFadeIn);

    ScreenFader() = default;
    // A copy from a template takes the settings and callbacks and starts idle.
    ScreenFader(const ScreenFader& other);

    float Alpha() const { return fAlpha; }
    bool IsFading() const { return bIsFading; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(Engine::ImmediateDraw& draw);

    float fAlpha = 1.0f;
    float fFadeDir = -1.0f;
    bool bIsFading = false;
    bool bIsFadingOut = false;
    bool bIsFadeWaiting = false;
    double fFadeWaitStartTime = 0.0;
    FadeType eFadeType = FadeType::FadeOut;
    Engine::Subscription pass_;
};

}  // namespace Utilities
