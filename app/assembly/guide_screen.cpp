/*
 * Builds a hidden layer with a hint pill and an arrow, and hands out their handles so other code
 * can set the text and move the arrow.
 */
#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {

using Engine::Color;

void BuildGuide(Engine::SceneObject& column, const ScreenPictures& pictures, GuideWidgets& guide) {
    guide.root = &Ui::Fill(column, "Guide");
    // Between the free gift and the boost, just over the station menu.
    auto& pill = Ui::Panel(*guide.root, "Hint",
                           {{0.5f, 0}, {520, 96}, {0, Layout::kMenuHeight + 70}, {0.5f, 0}},
                           Color::Hex(0x16233A, 0.9f), 48);
    // Touches pass through the pill to whatever lies beneath.
    pill.raycastTarget = false;
    guide.hint =
        &Ui::Label(pill.GetSceneObject(), "Text", {{0.5f, 0.5f}, {480, 90}, {0, 2}, {0.5f, 0.5f}},
                   "", 36, Color::Hex(0xFFE27A));
    guide.hint->bestFit = true;
    // The pivot is the top middle, so positioning the rect places the arrow's upper edge, not its
    // centre.
    auto& arrow = Ui::Icon(*guide.root, "Arrow", {{0.5f, 0.5f}, {110, 110}, {}, {0.5f, 1}},
                           pictures.icons->GetSprite("icon_arrow_up"));
    arrow.color = Color::Hex(0xFFD23F);
    guide.arrow = &arrow.Rect();
    guide.root->SetActive(false);
}

}  // namespace Tycoon::Scene
