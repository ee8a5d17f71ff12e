#pragma once

#include "platform/core/component.hpp"
#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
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

// Whether the screens stand beside the world rather than over it: on a screen wider than
// tall.
bool SideBySide(float screenWidth, float screenHeight);

// Keeps a reference-wide column centred on the screen, or, side by side, against the
// screen's right edge with its backdrop shown behind it.
class ColumnDock : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::SceneObject> backdrop;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void Follow();

    Engine::Ref<Engine::RectTransform> column_;
    // As built: centred, the backdrop hidden.
    bool docked_ = false;
};

// The part of the screen (pixels from the bottom left) the screens leave to the world: side
// by side, left of the station menu's column; else above the station menu (the world shows
// beside the menu too on a screen wider than the portrait reference, but stations there are
// easily missed).
Engine::Rect FreeView(const Engine::RectTransform* menu, float screenWidth, float screenHeight);

// A column of the reference width, as tall as the canvas, under `canvas`: centred, or
// against the right edge side by side.
Engine::SceneObject& SafeArea(Engine::SceneObject& canvas);
// A backdrop of `color` under the screens of a SafeArea column, shown while it stands beside
// the world; it takes the taps that miss them.
void AddColumnBackdrop(Engine::SceneObject& column, Engine::Color color);

}  // namespace Tycoon::Scene
