/*
 * Builds the guide's hint pill and arrow from the sizes and colours in GuideLook and returns the
 * widgets for the guide to drive. The whole group starts hidden, with an empty hint, until
 * something shows its root.
 */
#include "app/assembly/guide_look.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {

FirstSessionGuideWidgets BuildGuide(Engine::SceneObject& column, const ScreenPictures& pictures,
                                    const GuideLook& look) {
    Engine::SceneObject& root = Ui::Fill(column, "Guide");
    auto& pill = Ui::Panel(root, "Hint", look.hint.place, look.hint.color, look.hint.radius);
    // The pill is display only, so taps on it pass to what lies beneath.
    pill.raycastTarget = false;
    auto& hint = Ui::Label(pill.GetSceneObject(), "Text", look.text.place, "", look.text.fontSize,
                           look.text.color);
    auto& arrow = Ui::Icon(root, "Arrow", look.arrow, pictures.icons->GetSprite("icon_arrow_up"));
    arrow.color = look.arrowColor;
    root.SetActive(false);
    const auto& icons = *pictures.icons;
    // The four arrow pictures are looked up once here, so the arrow can change direction without
    // the icon atlas. It starts with the first of them, pointing up.
    return {
        .root = root,
        .arrow = arrow,
        .hint = hint,
        .arrowPictures = {icons.GetSprite("icon_arrow_up"), icons.GetSprite("icon_arrow_down"),
                          icons.GetSprite("icon_arrow_right"), icons.GetSprite("icon_arrow_left")}};
}

}  // namespace Tycoon::Scene
