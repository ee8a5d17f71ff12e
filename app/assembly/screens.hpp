#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/assembly/bonus_panel_look.hpp"
#include "app/assembly/dialogs_look.hpp"
#include "app/assembly/guide_look.hpp"
#include "app/assembly/hud_look.hpp"
#include "app/assembly/office_screen_look.hpp"
#include "app/assembly/road_layout.hpp"
#include "app/assembly/station_looks.hpp"
#include "app/assembly/station_menu_look.hpp"
#include "app/assembly/ui_kit.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/office_ui.hpp"
#include "game/economy/capacity_cues.hpp"
#include "game/economy/coin_pop_widgets.hpp"
#include "game/economy/first_session_guide.hpp"
#include "game/economy/price_look.hpp"
#include "game/economy/station_spotlight.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/economy/welcome_back_reward.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/color.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon::Scene {

// Every screen, built into the parts its components take whole (see their Wire calls).
// Built hidden or shown as a fresh game starts: the HUD with the start button, the station
// menu on office 1, every panel closed.

// The HUD: the hub's part, and the labels the player cues keep up to date.
struct HudScreen {
    UiManagerHud hub;
    Engine::Ref<Engine::Text> income;
    Engine::Ref<Engine::Text> onRoad;
    Engine::Ref<Engine::SceneObject> onRoadPill;
    Engine::Ref<Engine::SceneObject> boostBadge;
    Engine::Ref<Engine::Text> boostSpeedUp;
};

// One station's row of the station menu: its slot's widgets and its two buy buttons.
struct StationRow {
    StepTitleWidgets title;
    StepTitleSlotWidgets slot;
    PriceLookWidgets levelUp;
    PriceLookWidgets open;
};

struct StationMenu {
    Engine::Ref<Engine::SceneObject> root;
    UiManagerTabs tabs;
    std::array<StationRow, kStations> rows;
    CapacityCueWidgets capacity;
    StationSpotlightWidgets spotlight;
};

struct BonusPanel {
    Engine::Ref<Engine::SceneObject> root;
    // The pop that says what a find raised.
    Engine::Ref<Engine::SceneObject> payRise;
    Engine::Ref<Engine::Text> payRiseText;
    BonusManagerWidgets widgets;
};

struct OfficeScreen {
    Engine::Ref<Engine::SceneObject> root;
    // Each office's pay rise from its finds.
    std::array<Engine::Ref<Engine::Text>, kOffices> payRise;
    OfficeUiWidgets widgets;
};

// The option panel and the exit dialog of the hub, the welcome-back dialog, and the option
// panel's switches of the welcome-back reward, the guide and the smoothed edges.
struct Dialogs {
    UiManagerDialogs hub;
    WelcomeBackWidgets welcome;
    Engine::Ref<Engine::Toggle> welcomeSwitch;
    Engine::Ref<Engine::Toggle> guideSwitch;
    Engine::Ref<Engine::Toggle> multisamplingSwitch;
};

// A label over the world that shows a payout, with its coin effect.
struct PayoutLabel {
    Engine::Ref<Engine::SceneObject> root;
    CoinPopWidgets widgets;
};

// The game's sprite atlases: the screens' icons and faces, and the prize and office
// variant pictures.
struct ScreenPictures {
    std::shared_ptr<Engine::SpriteAtlas> icons;
    std::shared_ptr<Engine::SpriteAtlas> rewards;
};
inline constexpr const char* kRewardAtlas = "Atlas/Reward";
// Both atlases (the UI one shared with the faces of the UI kit); a missing or unreadable one is
// logged and left empty, so its pictures show nothing.
ScreenPictures LoadScreenPictures(Engine::Scene& scene);

struct GameScreens {
    Engine::Ref<Engine::SceneObject> worldCanvas;
    Engine::Ref<Engine::SceneObject> hudCanvas;
    // The HUD and the station menu: a portrait column centred on the screen.
    Engine::Ref<Engine::SceneObject> safeArea;
    HudScreen hud;
    StationMenu menu;
    FirstSessionGuideWidgets guide;
    BonusPanel bonus;
    OfficeScreen offices;
    Dialogs dialogs;
};

GameScreens BuildScreens(Engine::Scene& scene, const ScreenPictures& pictures,
                         const std::array<std::string, kStations>& stationNames);

// The dim over the world until play starts, across the whole canvas; the screens are drawn
// over it.
Engine::SceneObject& BuildStartBlock(Engine::SceneObject& canvas, const HudLook& look = {});
HudScreen BuildHud(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                   Engine::SceneObject& startBlock, const HudLook& look = {});
StationMenu BuildStationMenu(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                             const std::array<std::string, kStations>& stationNames,
                             const StationMenuLook& look = {});
BonusPanel BuildBonusPanel(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                           const BonusPanelLook& look = {});
OfficeScreen BuildOfficeScreen(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                               const OfficeScreenLook& look = {});
Dialogs BuildDialogs(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                     const DialogsLook& look = {});
// The guide's hint over the station menu and its arrow, over the HUD and under the panels.
FirstSessionGuideWidgets BuildGuide(Engine::SceneObject& column, const ScreenPictures& pictures,
                                    const GuideLook& look = {});
// Three key slots along `row`, `spacing` apart: an empty key with the key picture over it.
std::vector<Engine::Ref<Engine::Image>> BuildKeyRow(Engine::SceneObject& row,
                                                    const ScreenPictures& pictures, float spacing);
// A burst of coins about a glow that pops once each time it is shown, hidden until then.
Engine::SceneObject& BuildCoinBurst(Engine::SceneObject& parent, const ScreenPictures& pictures,
                                    const std::string& name, const Ui::Place& place);
// A payout label on the world canvas, with a coin that rises and fades on each payout.
PayoutLabel BuildPayoutLabel(Engine::SceneObject& worldCanvas, const ScreenPictures& pictures,
                             const std::string& name, const PayoutLabelLook& look = {});

}  // namespace Tycoon::Scene
