#pragma once

#include "platform/core/component.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Tycoon::Scene {

// Scales its canvas so the whole portrait reference fits the screen at any window shape:
// a screen narrower than the reference matches its width, a wider one its height. The
// canvas is then at least the reference in both directions, and the screens kept inside a
// reference-wide column (SafeArea) hold together in landscape too.
class PortraitFit : public Engine::Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Fit();
};

// The lowest screen row (pixels from the bottom) of the world the screens leave free: the
// top of the station menu when the menu spans the screen (portrait); the screen's bottom
// when the world shows on both sides of the column (landscape).
float FreeViewBottom(const Engine::RectTransform* menu, float screenWidth, float screenHeight);

// A column of the reference width, centred and as tall as the canvas, under `canvas`.
Engine::SceneObject& SafeArea(Engine::SceneObject& canvas);

}  // namespace Tycoon::Scene
