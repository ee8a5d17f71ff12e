/*
 * Builds the canvases, loads the sprite atlases and makes the small parts several screens share:
 * key rows, payout labels and coin bursts. BuildScreens calls the builder of each screen and
 * gathers the references they return into one GameScreens, which the rest of the assembly wires
 * up. Siblings are drawn in the order they are created, so the order of the calls decides what
 * covers what. Effects are built inactive and play when something activates them.
 */
#include "app/assembly/screens.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/assembly/portrait_fit.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/services/services.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {

using Engine::SceneObject;

ScreenPictures LoadScreenPictures(Engine::Scene& scene) {
    return {Ui::UiAtlas(scene),
            Ui::LoadAtlasOrEmpty(Engine::Services::Resources().Resolve(kRewardAtlas),
                                 std::string("the sprite atlas ") + kRewardAtlas +
                                     " is missing from the assets; build the "
                                     "target game_art")};
}

// Returns only the full-key pictures, from left to right, so entry i belongs to slot i. With a
// spacing of 100 the slots start at 0, 100 and 200.
std::vector<Engine::Ref<Engine::Image>> BuildKeyRow(SceneObject& row,
                                                    const ScreenPictures& pictures, float spacing) {
    std::vector<Engine::Ref<Engine::Image>> keys;
    for (size_t i = 0; i < UiManager::kKeysForBonus; ++i) {
        SceneObject& slot =
            Ui::Icon(row, "Key slot",
                     {{0, 0.5f}, {96, 96}, {static_cast<float>(i) * spacing, 0}, {0, 0.5f}},
                     pictures.icons->GetSprite("icon_key_empty"))
                .GetSceneObject();
        // The key is a child of its empty slot and covers it, so hiding the key reveals the empty
        // picture.
        keys.emplace_back(&Ui::Icon(slot, "Key", {{0.5f, 0.5f}, {96, 96}, {}, {0.5f, 0.5f}},
                                    pictures.icons->GetSprite("icon_key")));
    }
    return keys;
}

PayoutLabel BuildPayoutLabel(SceneObject& worldCanvas, const ScreenPictures& pictures,
                             const std::string& name, const PayoutLabelLook& look) {
    SceneObject& root = Ui::Node(worldCanvas, name, look.place);
    auto& pill = Ui::Panel(root, "Coin pop", {{0.5f, 0.5f}, look.place.size, {}, {0.5f, 0.5f}},
                           look.pill, look.radius);
    pill.raycastTarget = false;
    // The pill carries the effect and is what gets shown and hidden; the root around it stays
    // active and can be placed over the world independently.
    SceneObject& coinTween = pill.GetSceneObject();
    Ui::Icon(coinTween, "Coin", look.coin, pictures.icons->GetSprite("icon_coin"));
    Engine::Text& text = Ui::Label(coinTween, "Amount", look.amount.place, "", look.amount.fontSize,
                                   look.amount.color, Engine::TextAnchor::MiddleLeft);
    auto& pop = coinTween.AddComponent<Utilities::PopEffect>();
    pop.duration = 1.2f;
    pop.rise = 90.0f;
    pop.swell = 0.25f;
    coinTween.SetActive(false);
    return {.root = root,
            .widgets = {.rectParent = worldCanvas.GetComponent<Engine::RectTransform>(),
                        .textmesh = text,
                        ._CoinTween = coinTween}};
}

SceneObject& BuildCoinBurst(SceneObject& parent, const ScreenPictures& pictures,
                            const std::string& name, const Ui::Place& place) {
    SceneObject& burst = Ui::Node(parent, name, place);
    // Everything in the burst is sized from the shorter side, so it stays round in a place that
    // isn't square.
    const float side = std::min(place.size.x, place.size.y);
    Ui::Icon(burst, "Glow", {{0.5f, 0.5f}, {side, side}, {}, {0.5f, 0.5f}},
             pictures.icons->GetSprite("box_glow"));
    for (int i = 0; i < 6; ++i) {
        // 1.0472 is a sixth of a full turn in radians, so six coins close the ring. Sine gives x
        // and cosine y, which puts the first coin at the top and the rest clockwise: with a side
        // of 300 the radius is 102 and the second coin sits near (88, 51).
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
    // The world's labels get the lower canvas order, 5 against 10, so the screens cover them.
    SceneObject& world = Ui::Canvas(scene, "World labels", 5);
    world.AddComponent<PortraitFit>();
    SceneObject& worldCanvas = Ui::Fill(world, "Labels");
    SceneObject& hudCanvas = Ui::Canvas(scene, "Screens", 10);
    hudCanvas.AddComponent<PortraitFit>();
    // Built before the column so that the dim lies under the HUD and the menu.
    SceneObject& startBlock = BuildStartBlock(hudCanvas);
    SceneObject& safeArea = SafeArea(hudCanvas);
    // Has to come before the HUD and the menu are added to the column, or it would be drawn over
    // them.
    AddColumnBackdrop(safeArea, Engine::Color::Hex(0x1F2A44));
    // In drawing order: each part is built before the next one over it.
    HudScreen hud = BuildHud(safeArea, pictures, startBlock);
    StationMenu menu = BuildStationMenu(safeArea, pictures, stationNames);
    FirstSessionGuideWidgets guide = BuildGuide(safeArea, pictures);
    // The panels go on the canvas itself, not in the column, so they can cover its full width and
    // lie over the column.
    BonusPanel bonus = BuildBonusPanel(hudCanvas, pictures);
    OfficeScreen offices = BuildOfficeScreen(hudCanvas, pictures);
    // The dialogs are built inside this list, after every other screen, which places them on top.
    return {.worldCanvas = worldCanvas,
            .hudCanvas = hudCanvas,
            .safeArea = safeArea,
            .hud = std::move(hud),
            .menu = std::move(menu),
            .guide = std::move(guide),
            .bonus = std::move(bonus),
            .offices = std::move(offices),
            .dialogs = BuildDialogs(hudCanvas, pictures)};
}

}  // namespace Tycoon::Scene
