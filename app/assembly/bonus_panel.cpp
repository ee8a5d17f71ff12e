#include <string>
#include <utility>
#include <vector>

#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using Ui::Place;

// "Open": a wobbling swell; "Close": back at rest.
std::shared_ptr<const Engine::AnimatorController> BoxController() {
    static const auto controller = [] {
        auto rest = std::make_shared<Engine::AnimationClip>();
        rest->name = "Rest";
        rest->length = 0.1f;
        rest->curves.push_back({Engine::AnimatedProperty::LocalScale, {{0, {1, 1, 1}}}});
        rest->curves.push_back({Engine::AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}}});
        auto open = std::make_shared<Engine::AnimationClip>();
        open->name = "Open";
        open->length = 0.5f;
        open->curves.push_back({Engine::AnimatedProperty::LocalScale,
                                {{0, {1, 1, 1}},
                                 {0.15f, {1.15f, 0.9f, 1}},
                                 {0.3f, {0.9f, 1.2f, 1}},
                                 {0.5f, {1.25f, 1.25f, 1}}}});
        open->curves.push_back({Engine::AnimatedProperty::LocalEulerAngles,
                                {{0, {0, 0, 0}},
                                 {0.1f, {0, 0, 10}},
                                 {0.2f, {0, 0, -10}},
                                 {0.3f, {0, 0, 8}},
                                 {0.4f, {0, 0, -6}},
                                 {0.5f, {0, 0, 0}}}});
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->states = {{"Rest", rest}, {"Open", open}};
        controller->transitions = {{"Any", "Open", "Open"}, {"Any", "Close", "Rest"}};
        return controller;
    }();
    return controller;
}

// The six boxes, each with its button, closed box and prize picture, and the burst over the
// box being opened.
struct BoxParts {
    std::vector<Engine::Ref<SceneObject>> boxes;
    std::vector<Engine::Ref<Engine::Animator>> animators;
    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<Engine::Ref<Engine::Image>> prizes;
    Engine::Ref<Engine::Image> burst;
};

BoxParts Boxes(SceneObject& card, const ScreenPictures& pictures) {
    BoxParts parts;
    SceneObject& grid = Ui::Node(card, "Boxes", {{0.5f, 1}, {900, 640}, {0, -480}, {0.5f, 1}});
    for (int i = 0; i < 6; ++i) {
        const Vector3 cell{(i % 3 - 1) * 300.0f, (i < 3 ? 1 : -1) * 160.0f, 0};
        auto& base = Ui::Panel(grid, "Box " + std::to_string(i + 1),
                               {{0.5f, 0.5f}, {270, 300}, {cell.x, cell.y}, {0.5f, 0.5f}},
                               Color::Hex(0x3A2A6B), 40);
        SceneObject& slot = base.GetSceneObject();
        parts.buttons.emplace_back(&slot.AddComponent<Engine::Button>());
        SceneObject& box =
            Ui::Icon(slot, "Closed box", {{0.5f, 0.5f}, {230, 230}, {0, 10}, {0.5f, 0.5f}},
                     pictures.icons->GetSprite("box_closed"))
                .GetSceneObject();
        auto& animator = box.AddComponent<Engine::Animator>();
        animator.controller = BoxController();
        parts.boxes.emplace_back(&box);
        parts.animators.emplace_back(&animator);
        Ui::Label(box, "Tap", {{0.5f, 0}, {240, 50}, {0, -6}, {0.5f, 0.5f}}, "TAP TO OPEN", 30,
                  Color::Hex(0xFFE27A));
        auto& reward =
            Ui::Icon(slot, "Prize", {{0.5f, 0.5f}, {230, 230}, {}, {0.5f, 0.5f}}, nullptr);
        reward.SetEnabled(false);
        parts.prizes.emplace_back(&reward);
    }
    // The burst over the box being opened: placed on the box's cell in the grid's frame.
    auto& burst = Ui::Icon(grid, "Burst", {{0.5f, 0.5f}, {320, 320}, {}, {0.5f, 0.5f}},
                           pictures.icons->GetSprite("box_glow"));
    auto& pop = burst.GetSceneObject().AddComponent<Utilities::PopEffect>();
    pop.duration = 0.6f;
    pop.swell = 0.6f;
    burst.GetSceneObject().SetActive(false);
    parts.burst = burst;
    return parts;
}

}  // namespace

BonusPanel BuildBonusPanel(SceneObject& canvas, const ScreenPictures& pictures) {
    SceneObject& root = Ui::Fill(canvas, "Bonus panel");
    Ui::Dim(root);
    SceneObject& card = Ui::Panel(root, "Card", {{0.5f, 0.5f}, {1000, 1380}, {0, 40}, {0.5f, 0.5f}},
                                  Color::Hex(0x5B3FB5), 60)
                            .GetSceneObject();
    Ui::Label(card, "Title", {{0.5f, 1}, {900, 100}, {0, -66}, {0.5f, 0.5f}}, "BONUS BOXES", 88,
              Color::Hex(0xFFD23F));
    Ui::Label(card, "Hint", {{0.5f, 1}, {900, 56}, {0, -144}, {0.5f, 0.5f}},
              "EACH KEY OPENS ONE BOX", 40, Color::Hex(0xE0D6FF));

    // A header strip under the title: the keys left, the next find right, above the boxes.
    SceneObject& keys = Ui::Node(card, "Box keys", {{0, 1}, {360, 100}, {60, -270}, {0, 1}});
    std::vector<Engine::Ref<Engine::Image>> keyImages = BuildKeyRow(keys, pictures, 110.0f);
    SceneObject& next = Ui::Panel(card, "Next find", {{1, 1}, {260, 264}, {-50, -192}, {1, 1}},
                                  Color::Hex(0x3A2A6B), 36)
                            .GetSceneObject();
    Ui::Label(next, "Caption", {{0.5f, 1}, {250, 50}, {0, -32}, {0.5f, 0.5f}}, "NEXT FIND", 36,
              Color::Hex(0xFFE27A));
    auto& current = Ui::Icon(next, "Picture", {{0.5f, 0.5f}, {180, 180}, {0, -28}, {0.5f, 0.5f}},
                             pictures.rewards->GetSprite("50coin"));

    BoxParts boxes = Boxes(card, pictures);

    Engine::Button& keyAdd =
        *Ui::PushButton(card, "Key add", {{0.5f, 0}, {560, 140}, {-170, 120}, {0.5f, 0.5f}},
                        Color::Hex(0xFF8A1F), "+3 KEYS", 60, pictures.icons->GetSprite("icon_key"))
             .button;
    Engine::Button& close =
        *Ui::PushButton(card, "Close", {{0.5f, 0}, {300, 140}, {280, 120}, {0.5f, 0.5f}},
                        Color::Hex(0xE5484D), "CLOSE", 56)
             .button;
    keyAdd.GetSceneObject().SetActive(false);
    close.GetSceneObject().SetActive(false);
    root.SetActive(false);
    return {.root = root,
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
