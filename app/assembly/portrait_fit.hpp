#pragma once

#include "platform/core/component.hpp"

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

// A column of the reference width, centred and as tall as the canvas, under `canvas`.
Engine::SceneObject& SafeArea(Engine::SceneObject& canvas);

}  // namespace Tycoon::Scene
