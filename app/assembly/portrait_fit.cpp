/*
 * Fits a canvas to the shape of the screen and helps place content around the menu. Fit keeps no
 * state and runs again each frame, so a resized window is followed without any event.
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
    // Compares width/height ratios by cross-multiplying, which avoids a division by zero. Equal
    // ratios match the width.
    const bool wider = static_cast<float>(screen.Width()) * reference.y >
                       static_cast<float>(screen.Height()) * reference.x;
    canvas->matchWidthOrHeight = wider ? 1.0f : 0.0f;
}

float FreeViewBottom(const Engine::RectTransform* menu, float screenWidth, float screenHeight) {
    if (menu == nullptr) {
        return 0.0f;
    }
    const Engine::Rect rect = menu->ScreenRect();
    // On a screen 1000 wide, a menu of 800 or more counts as spanning it.
    return rect.width >= screenWidth * 0.8f ? std::clamp(rect.YMax(), 0.0f, screenHeight) : 0.0f;
}

Engine::SceneObject& SafeArea(Engine::SceneObject& canvas) {
    Engine::SceneObject& column = canvas.GetScene().CreateObject("Safe area", &canvas);
    auto& rect = column.AddComponent<Engine::RectTransform>();
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 0.5f};
    // The anchors already stretch the column vertically, so its height adds 0.
    rect.sizeDelta = {Ui::kReference.x, 0};
    rect.SetAnchoredPosition({0, 0});
    return column;
}

}  // namespace Tycoon::Scene
