/*
 * Builds the bonus-box panel as a hidden tree of UI objects and returns references to the parts
 * that change during play. BuildBonusPanel makes the dim, the card and its header, calls Boxes for
 * the grid of six, then adds the buttons and the pay-rise strip. Positions, colours and captions
 * come from BonusPanelLook, while sprites come from the picture sets passed in. Nothing here
 * reacts to taps; the panel, its two lower buttons, the burst and the strip start inactive, and
 * whoever holds the returned references switches them on.
 */
#include <string>
#include <utility>
#include <vector>

#include "app/assembly/bonus_panel_look.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::SceneObject;

// "Open": a wobbling swell; "Close": back at rest.
std::shared_ptr<const Engine::AnimatorController> BoxController() {
    // Built on the first call and shared by the six boxes; each box still has its own animator.
    static const auto controller = [] {
        auto rest = std::make_shared<Engine::AnimationClip>();
        rest->name = "Rest";
        rest->length = 0.1f;
        // Rest sets both properties that the opening clip moves. Leaving one out would give
        // "Close" nothing to put that property back with.
        rest->curves.push_back({Engine::AnimatedProperty::LocalScale, {{0, {1, 1, 1}}}});
        rest->curves.push_back({Engine::AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}}});
        auto open = std::make_shared<Engine::AnimationClip>();
        open->name = "Open";
        open->length = 0.5f;
        // Width and height pull against each other in the middle keys (1.15 by 0.9, then 0.9 by
        // 1.2), which gives the wobble. The last key is 1.25, not 1, so the box ends swollen and
        // returns to its size through Rest.
        open->curves.push_back({Engine::AnimatedProperty::LocalScale,
                                {{0, {1, 1, 1}},
                                 {0.15f, {1.15f, 0.9f, 1}},
                                 {0.3f, {0.9f, 1.2f, 1}},
                                 {0.5f, {1.25f, 1.25f, 1}}}});
        // The tilt changes sides with shrinking angles and ends at 0, so the swollen box finishes
        // upright.
        open->curves.push_back({Engine::AnimatedProperty::LocalEulerAngles,
                                {{0, {0, 0, 0}},
                                 {0.1f, {0, 0, 10}},
                                 {0.2f, {0, 0, -10}},
                                 {0.3f, {0, 0, 8}},
                                 {0.4f, {0, 0, -6}},
                                 {0.5f, {0, 0, 0}}}});
        auto built = std::make_shared<Engine::AnimatorController>();
        built->states = {{"Rest", rest}, {"Open", open}};
        // Both transitions start from "Any" instead of naming Rest or Open, so one row per trigger
        // is enough.
        built->transitions = {{"Any", "Open", "Open"}, {"Any", "Close", "Rest"}};
        return built;
    }();
    return controller;
}

// The six boxes, each with its button, closed box and prize picture, and the burst over the
// box being opened.
struct BoxParts {
    // The four lists run in parallel: index i means the same box in each of them, so they must be
    // filled in the same order and stay the same length.
    std::vector<Engine::Ref<SceneObject>> boxes;
    std::vector<Engine::Ref<Engine::Animator>> animators;
    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<Engine::Image>> prizes;
    // One burst serves the whole grid and has to be moved to the box being opened.
    Engine::Ref<Engine::Image> burst;
};

// Unpacks a TextLook into the separate arguments that the UI kit's label takes.
Engine::Text& Label(SceneObject& parent, const char* name, const TextLook& look,
                    const std::string& text) {
    return Ui::Label(parent, name, look.place, text, look.fontSize, look.color);
}

// Each pass adds one slot and appends once to each list in BoxParts, which keeps their indices in
// step. The burst is added once, after the loop.
BoxParts Boxes(SceneObject& card, const ScreenPictures& pictures, const BonusPanelLook& look) {
    BoxParts parts;
    SceneObject& grid = Ui::Node(card, "Boxes", look.grid);
    for (int i = 0; i < 6; ++i) {
        Ui::Place place = look.box.place;
        // Columns sit at -1, 0 and 1 steps, rows at one step above or below the middle. Box 5 (i =
        // 4) lands at {0, -160}. The rows are therefore two vertical steps apart, 320, which
        // clears a box height of 300.
        place.position = {static_cast<float>(i % 3 - 1) * look.cellStep.x,
                          (i < 3 ? 1.0f : -1.0f) * look.cellStep.y};
        auto& base =
            Ui::Panel(grid, "Box " + std::to_string(i + 1), place, look.box.color, look.box.radius);
        SceneObject& slot = base.GetSceneObject();
        // The button belongs to the slot, while the animator goes on the closed box inside it, so
        // the wobble leaves the tap area still.
        parts.buttons.emplace_back(&slot.AddComponent<Engine::Button>());
        SceneObject& box =
            Ui::Icon(slot, "Closed box", look.closedBox, pictures.icons->GetSprite("box_closed"))
                .GetSceneObject();
        auto& animator = box.AddComponent<Engine::Animator>();
        animator.controller = BoxController();
        parts.boxes.emplace_back(&box);
        parts.animators.emplace_back(&animator);
        // As a child of the closed box, this text wobbles and swells along with it.
        Label(box, "Tap", look.tap, look.tapText);
        // The prize is a sibling of the closed box, so the box's scale and tilt don't reach it. It
        // has no sprite yet, and its image stays disabled until there is one to show.
        auto& reward = Ui::Icon(slot, "Prize", look.prize, nullptr);
        reward.SetEnabled(false);
        parts.prizes.emplace_back(&reward);
    }
    // The burst over the box being opened: placed on the box's cell in the grid's frame.
    auto& burst = Ui::Icon(grid, "Burst", look.burst, pictures.icons->GetSprite("box_glow"));
    auto& pop = burst.GetSceneObject().AddComponent<Utilities::PopEffect>();
    pop.duration = 0.6f;
    pop.swell = 0.6f;
    burst.GetSceneObject().SetActive(false);
    parts.burst = burst;
    return parts;
}

}  // namespace

BonusPanel BuildBonusPanel(SceneObject& canvas, const ScreenPictures& pictures,
                           const BonusPanelLook& look) {
    SceneObject& root = Ui::Fill(canvas, "Bonus panel");
    Ui::Dim(root);
    SceneObject& card = Ui::Panel(root, "Card", look.card.place, look.card.color, look.card.radius)
                            .GetSceneObject();
    Label(card, "Title", look.title, look.titleText);
    Label(card, "Hint", look.hint, look.hintText);

    // A header strip under the title: the keys left, the next find right, above the boxes.
    SceneObject& keys = Ui::Node(card, "Box keys", look.keys);
    std::vector<Engine::Ref<Engine::Image>> keyImages =
        BuildKeyRow(keys, pictures, look.keySpacing);
    SceneObject& next =
        Ui::Panel(card, "Next find", look.nextFind.place, look.nextFind.color, look.nextFind.radius)
            .GetSceneObject();
    Label(next, "Caption", look.nextCaption, look.nextCaptionText);
    // The coin picture is the starting content; the image is handed out below as `_CurrentObject`
    // so that it can be changed.
    auto& current =
        Ui::Icon(next, "Picture", look.nextPicture, pictures.rewards->GetSprite("50coin"));

    BoxParts boxes = Boxes(card, pictures, look);

    // The two buttons share one line: 560 wide around -170 ends at 110, and 300 wide around 280
    // begins at 130, which leaves a gap of 20. Widening either means moving the other.
    Engine::Button& keyAdd =
        *Ui::PushButton(card, "Key add", look.keyAdd.place, look.keyAdd.color, look.keyAddCaption,
                        look.keyAddFontSize, pictures.icons->GetSprite("icon_key"))
             .button;
    Engine::Button& close = *Ui::PushButton(card, "Close", look.close.place, look.close.color,
                                            look.closeCaption, look.closeFontSize)
                                 .button;
    keyAdd.GetSceneObject().SetActive(false);
    close.GetSceneObject().SetActive(false);
    auto& rise =
        Ui::Panel(card, "Pay rise", look.payRise.place, look.payRise.color, look.payRise.radius);
    // The strip is for reading, so its image is kept from catching taps.
    rise.raycastTarget = false;
    Engine::Text& riseText = Ui::FillLabel(rise.GetSceneObject(), "Text", "", look.payRiseFontSize);
    auto& pop = rise.GetSceneObject().AddComponent<Utilities::PopEffect>();
    // Far longer than the burst's 0.6 s and with a smaller swell, because this one carries text to
    // read.
    pop.duration = 2.5f;
    pop.rise = 20.0f;
    pop.swell = 0.15f;
    rise.GetSceneObject().SetActive(false);
    // Hiding the root hides the dim and the card with it, so showing the panel takes a single
    // call.
    root.SetActive(false);
    // The lists are moved out, so `boxes` and `keyImages` must not be used after this point.
    return {.root = root,
            .payRise = rise.GetSceneObject(),
            .payRiseText = riseText,
            .widgets = {._BoxObject = std::move(boxes.boxes),
                        ._BoxAnimator = std::move(boxes.animators),
                        ._RewardButton = std::move(boxes.buttons),
                        ._RewardImage = std::move(boxes.prizes),
                        ._KeyAdd = keyAdd,
                        ._Close = close,
                        ._CurrentObject = current,
                        ._Keys = std::move(keyImages),
                        ._BoxEffect = std::move(boxes.burst)}};
}

}  // namespace Tycoon::Scene
