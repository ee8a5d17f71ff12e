/*
 * Puts together the canvases of the game and the small widgets that several screens share.
 * BuildScreens creates a canvas for world labels and one for the screens, then hands each part of
 * GameScreens by reference to the builder that fills it. The results are plain pointers to widgets
 * in the scene, for other code to wire up. Payout labels and coin bursts are built hidden, with a
 * pop effect already set up on them.
 */
#include "app/assembly/screens.hpp"

#include <algorithm>
#include <cmath>

#include "app/assembly/portrait_fit.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/services/services.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {

using Engine::Color;
using Engine::SceneObject;

ScreenPictures LoadScreenPictures() {
    return {Ui::UiAtlas(), Ui::LoadAtlasOrEmpty(Engine::Services::Resources().Resolve(kRewardAtlas),
                                                std::string("the sprite atlas ") + kRewardAtlas +
                                                    " is missing from the assets; build the "
                                                    "target game_art")};
}

void BuildKeyRow(SceneObject& row, const ScreenPictures& pictures, float spacing,
                 std::array<Engine::Image*, 3>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        SceneObject& slot =
            Ui::Icon(row, "Key slot",
                     {{0, 0.5f}, {96, 96}, {static_cast<float>(i) * spacing, 0}, {0, 0.5f}},
                     pictures.icons->GetSprite("icon_key_empty"))
                .GetSceneObject();
        // The caller gets the full key, a child of its slot, so hiding that key leaves the empty
        // slot in view. Slots start at multiples of the spacing: with 110 they sit at 0, 110 and
        // 220, and below 96 they would overlap.
        keys[i] = &Ui::Icon(slot, "Key", {{0.5f, 0.5f}, {96, 96}, {}, {0.5f, 0.5f}},
                            pictures.icons->GetSprite("icon_key"));
    }
}

PayoutLabelWidgets BuildPayoutLabel(SceneObject& worldCanvas, const ScreenPictures& pictures,
                                    const std::string& name) {
    PayoutLabelWidgets label;
    label.root = &Ui::Node(worldCanvas, name, {{0.5f, 0.5f}, {220, 90}, {}, {0.5f, 0.5f}});
    auto& pill = Ui::Panel(*label.root, "Coin pop", {{0.5f, 0.5f}, {220, 90}, {}, {0.5f, 0.5f}},
                           Color::Hex(0x16233A, 0.8f), 45);
    pill.raycastTarget = false;
    // The hidden part is the pill with the coin and the amount, not the root. The root can stay
    // active and be placed over the world while the pill is switched on for a payout.
    label.coinTween = &pill.GetSceneObject();
    Ui::Icon(*label.coinTween, "Coin", {{0, 0.5f}, {74, 74}, {8, 0}, {0, 0.5f}},
             pictures.icons->GetSprite("icon_coin"));
    label.text = &Ui::Label(*label.coinTween, "Amount", {{0, 0.5f}, {130, 86}, {86, 2}, {0, 0.5f}},
                            "", 56, Color::Hex(0xFFD23F), Engine::TextAnchor::MiddleLeft);
    auto& pop = label.coinTween->AddComponent<Utilities::PopEffect>();
    pop.duration = 1.2f;
    pop.rise = 90.0f;
    pop.swell = 0.25f;
    label.coinTween->SetActive(false);
    return label;
}

SceneObject& BuildCoinBurst(SceneObject& parent, const ScreenPictures& pictures,
                            const std::string& name, const Ui::Place& place) {
    SceneObject& burst = Ui::Node(parent, name, place);
    // The shorter side sizes the whole burst, so the glow stays square in an oblong place.
    const float side = std::min(place.size.x, place.size.y);
    Ui::Icon(burst, "Glow", {{0.5f, 0.5f}, {side, side}, {}, {0.5f, 0.5f}},
             pictures.icons->GetSprite("box_glow"));
    for (int i = 0; i < 6; ++i) {
        // The step is about a sixth of a full turn in radians, so six coins make an even ring.
        // Sine gives x and cosine gives y, which puts coin 0 straight above the centre. For a side
        // of 200 the coins are 60 wide and 68 from the centre, with coin 1 near (59, 34).
        const float a = static_cast<float>(i) * 1.0472f;
        Ui::Icon(burst, "Coin",
                 {{0.5f, 0.5f},
                  {side * 0.3f, side * 0.3f},
                  {side * 0.34f * std::sin(a), side * 0.34f * std::cos(a)},
                  {0.5f, 0.5f}},
                 pictures.icons->GetSprite("icon_coin"));
    }
    auto& pop = burst.AddComponent<Utilities::PopEffect>();
    pop.duration = 1.2f;
    pop.rise = side * 0.25f;
    pop.swell = 0.6f;
    burst.SetActive(false);
    return burst;
}

GameScreens BuildScreens(Engine::Scene& scene, const ScreenPictures& pictures,
                         const std::array<std::string, kStations>& stationNames) {
    GameScreens screens;
    SceneObject& world = Ui::Canvas(scene, "World labels", 5);
    world.AddComponent<PortraitFit>();
    // Labels go on this filling child, so worldCanvas is not the canvas object itself.
    screens.worldCanvas = &Ui::Fill(world, "Labels");
    screens.hudCanvas = &Ui::Canvas(scene, "Screens", 10);
    screens.hudCanvas->AddComponent<PortraitFit>();
    // Order matters on this canvas: the dim comes first so that the screens cover it, then the
    // column with the HUD, menu and guide, and last the panels, which lie over them all. The start
    // block and the HUD fill different fields of the same hud struct.
    BuildStartBlock(*screens.hudCanvas, screens.hud);
    // This must be set before the next three builders, which dereference it. The panels below take
    // the whole canvas instead of the column.
    screens.safeArea = &SafeArea(*screens.hudCanvas);
    BuildHud(*screens.safeArea, pictures, screens.hud);
    BuildStationMenu(*screens.safeArea, pictures, stationNames, screens.menu);
    BuildGuide(*screens.safeArea, pictures, screens.guide);
    BuildBonusPanel(*screens.hudCanvas, pictures, screens.bonus);
    BuildOfficeScreen(*screens.hudCanvas, pictures, screens.offices);
    BuildDialogs(*screens.hudCanvas, pictures, screens.dialogs);
    return screens;
}

}  // namespace Tycoon::Scene
