/*
 * Covers the screen with a texture whose opacity rises and, for FadeOutIn, falls again after a
 * wait. FadeOut and FadeOutIn store the callbacks and the type, then enable the component;
 * OnEnable resets the progress and registers a draw pass. Draw does the rest: it advances fAlpha,
 * draws, and then tests whether a stage has ended.
 */
#include "util/screen_fader.hpp"

#include <algorithm>

#include "platform/core/clock.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/render/screen.hpp"

namespace Utilities {

// Copies the settings and callbacks but not the progress or pass_, whose callback captures the
// other fader's this.
ScreenFader::ScreenFader(const ScreenFader& other)
    : Component(other),
      fadeTexture(other.fadeTexture),
      fadeSpeed(other.fadeSpeed),
      drawDepth(other.drawDepth),
      fadeOutInWaitTime(other.fadeOutInWaitTime),
      onCompletedFadeOut(other.onCompletedFadeOut),
      onCompletedFadeIn(other.onCompletedFadeIn),
      eFadeType(other.eFadeType) {}

void ScreenFader::OnEnable() {
    bIsFading = true;
    fAlpha = 0.0f;
    fFadeDir = 1.0f;
    bIsFadeWaiting = false;
    if (eFadeType == FadeType::FadeOutIn) {
        bIsFadingOut = true;
    }
    pass_ = Engine::ImmediateDraw::Of(GetScene()).AddPass([this](Engine::ImmediateDraw& draw) {
        Draw(draw);
    });
}

void ScreenFader::OnDisable() {
    pass_ = {};
}

void ScreenFader::FadeOut(std::function<void()> funcCompleted) {
    onCompletedFadeOut = std::move(funcCompleted);
    onCompletedFadeIn = nullptr;
    eFadeType = FadeType::FadeOut;
    bIsFading = true;
    SetEnabled(true);
}

void ScreenFader::FadeOutIn(std::function<void()> completeFadeOut,
                            std::function<void()> completeFadeIn) {
    onCompletedFadeOut = std::move(completeFadeOut);
    onCompletedFadeIn = std::move(completeFadeIn);
    eFadeType = FadeType::FadeOutIn;
    bIsFading = true;
    bIsFadingOut = true;
    SetEnabled(true);
}

void ScreenFader::Draw(Engine::ImmediateDraw& draw) {
    if (!bIsFading) {
        return;
    }
    const double now = Time().TimeSinceStart();
    // With full cover at time 10 and a wait of 2 seconds, the first draw at 12 or later turns the
    // fade round, and fAlpha already falls in that draw.
    if (bIsFadeWaiting && now >= fFadeWaitStartTime) {
        fFadeDir = -1.0f;
        bIsFadingOut = false;
        bIsFadeWaiting = false;
    }
    // fadeSpeed is opacity per second: at 0.5, a frame of 0.1 seconds adds 0.05. The clamp makes
    // the end tests below meet exactly 1 and 0.
    fAlpha = std::clamp(fAlpha + fFadeDir * fadeSpeed * Time().DeltaTime(), 0.0f, 1.0f);

    const Engine::Screen& screen = Engine::Screen::Of(GetScene());
    draw.depth = drawDepth;
    draw.color = draw.color.WithAlpha(fAlpha);
    draw.DrawTexture(
        {0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())},
        fadeTexture);

    if (eFadeType == FadeType::FadeOut) {
        if (fAlpha >= 1.0f) {
            bIsFading = false;
            if (onCompletedFadeOut) {
                onCompletedFadeOut();
            }
        }
        return;
    }
    // fAlpha stays at 1 and bIsFadingOut stays set during the wait, so without this return each
    // draw would restart the wait and call onCompletedFadeOut again.
    if (bIsFadeWaiting) {
        return;
    }
    if (fAlpha >= 1.0f && bIsFadingOut) {
        bIsFadeWaiting = true;
        fFadeWaitStartTime = now + fadeOutInWaitTime;
        if (onCompletedFadeOut) {
            onCompletedFadeOut();
        }
    } else if (fAlpha <= 0.0f && !bIsFadingOut) {
        bIsFading = false;
        if (onCompletedFadeIn) {
            onCompletedFadeIn();
        }
    }
}

}  // namespace Utilities
