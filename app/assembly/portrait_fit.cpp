/*
 * Fits the portrait screens to any window shape by choosing which side the canvas scales to, and
 * by moving the column of screens to the right edge when the window is wider than tall. Both
 * components check the screen size every frame, so a resize or rotation is picked up without an
 * event. SideBySide is the one test for the landscape layout, shared by the dock and FreeView, so
 * the column and the free part of the world agree.
 */
#include "app/assembly/portrait_fit.hpp"

#include <algorithm>

#include "app/assembly/ui_kit.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Tycoon::Scene {

void PortraitFit::OnCreate() {
    Fit();
}

void PortraitFit::OnFrame() {
    Fit();
}

void PortraitFit::Fit() {
    auto* canvas = GetSceneObject().GetComponent<Engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    const Engine::Screen& screen = Engine::Screen::Of(GetScene());
    const Engine::Vector2 reference = canvas->referenceResolution;
    // Compares the two aspect ratios by cross-multiplying, which avoids dividing by a zero height.
    // With a 1000 by 2000 reference, a 900 by 1600 screen gives 1,800,000 against 1,600,000, so it
    // is wider and the height is matched.
    const bool wider = static_cast<float>(screen.Width()) * reference.y >
                       static_cast<float>(screen.Height()) * reference.x;
    canvas->matchWidthOrHeight = wider ? 1.0f : 0.0f;
}

bool SideBySide(float screenWidth, float screenHeight) {
    return screenWidth > screenHeight;
}

void ColumnDock::OnFirstRun() {
    column_ = GetSceneObject().GetComponent<Engine::RectTransform>();
    Follow();
}

void ColumnDock::OnFrame() {
    Follow();
}

void ColumnDock::Follow() {
    const Engine::Screen& screen = Engine::Screen::Of(GetScene());
    const bool docked =
        SideBySide(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    auto* rect = column_.Get();
    // The layout is touched only when the side changes. `docked_` starts false, which is right
    // only because SafeArea builds the column centred.
    if (rect == nullptr || docked == docked_) {
        return;
    }
    docked_ = docked;
    const float x = docked ? 1.0f : 0.5f;
    rect->anchorMin = {x, 0};
    rect->anchorMax = {x, 1};
    rect->pivot = {x, 0.5f};
    rect->SetAnchoredPosition({0, 0});
    if (auto* behind = backdrop.Get()) {
        behind->SetActive(docked);
    }
}

Engine::Rect FreeView(const Engine::RectTransform* menu, float screenWidth, float screenHeight) {
    const Engine::Rect screen{0, 0, screenWidth, screenHeight};
    if (menu == nullptr) {
        return screen;
    }
    const Engine::Rect rect = menu->ScreenRect();
    if (SideBySide(screenWidth, screenHeight)) {
        return {0, 0, std::clamp(rect.XMin(), 0.0f, screenWidth), screenHeight};
    }
    // The clamp keeps the view on screen even if the menu reaches past it. On a 1080 by 1920
    // screen with the menu's top at 700, the view starts at 700 and is 1220 high.
    const float bottom = std::clamp(rect.YMax(), 0.0f, screenHeight);
    return {0, bottom, screenWidth, screenHeight - bottom};
}

Engine::SceneObject& SafeArea(Engine::SceneObject& canvas) {
    Engine::SceneObject& column = canvas.GetScene().CreateObject("Safe area", &canvas);
    auto& rect = column.AddComponent<Engine::RectTransform>();
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {Ui::kReference.x, 0};
    rect.SetAnchoredPosition({0, 0});
    column.AddComponent<ColumnDock>();
    return column;
}

void AddColumnBackdrop(Engine::SceneObject& column, Engine::Color color) {
    Engine::SceneObject& backdrop = Ui::Fill(column, "Backdrop");
    backdrop.AddComponent<Engine::Image>().color = color;
    // Must start hidden to match the dock's initial state: in portrait, Follow returns early and
    // would not hide it.
    backdrop.SetActive(false);
    if (auto* dock = column.GetComponent<ColumnDock>()) {
        dock->backdrop = &backdrop;
    }
}

}  // namespace Tycoon::Scene
