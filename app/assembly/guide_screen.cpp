#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {

using Engine::Color;

FirstSessionGuideWidgets BuildGuide(Engine::SceneObject& column, const ScreenPictures& pictures) {
    Engine::SceneObject& root = Ui::Fill(column, "Guide");
    // Between the free gift and the boost, just over the station menu.
    auto& pill = Ui::Panel(root, "Hint", {{0.5f, 0}, {520, 96}, {0, kMenuHeight + 70}, {0.5f, 0}},
                           Color::Hex(0x16233A, 0.9f), 48);
    pill.raycastTarget = false;
    auto& hint =
        Ui::Label(pill.GetSceneObject(), "Text", {{0.5f, 0.5f}, {480, 90}, {0, 2}, {0.5f, 0.5f}},
                  "", 36, Color::Hex(0xFFE27A));
    hint.bestFit = true;
    auto& arrow = Ui::Icon(root, "Arrow", {{0.5f, 0.5f}, {110, 110}, {}, {0.5f, 1}},
                           pictures.icons->GetSprite("icon_arrow_up"));
    arrow.color = Color::Hex(0xFFD23F);
    root.SetActive(false);
    return {.root = root, .arrow = arrow.Rect(), .hint = hint};
}

}  // namespace Tycoon::Scene
