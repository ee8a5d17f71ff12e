#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/assembly/road_layout.hpp"
#include "app/assembly/station_looks.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/color.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon::Scene {

// The widgets of every screen, as the economy components are wired to them. Built hidden
// or shown as a fresh game starts: the HUD with the start button, the station menu on
// office 1, every panel closed.

struct HudWidgets {
    Engine::Text* coin = nullptr;
    Engine::Text* car = nullptr;
    std::array<Engine::Image*, 3> keys{};
    Engine::Button* gameStart = nullptr;
    Engine::SceneObject* logo = nullptr;
    Engine::SceneObject* startBlock = nullptr;
    Engine::Button* freeCoin = nullptr;
    Engine::Text* freeCoinValue = nullptr;
    Engine::Text* remainTime = nullptr;
    Engine::SceneObject* coinDisable = nullptr;
    std::shared_ptr<Engine::Sprite> freeImage;
    Engine::Button* boost = nullptr;
    Engine::Image* boostPercent = nullptr;
    Engine::Button* office = nullptr;
    Engine::Button* optionOpen = nullptr;
    Engine::SceneObject* incomeRoot = nullptr;
    Engine::Text* income = nullptr;
    Engine::SceneObject* boostBadge = nullptr;
    Engine::Text* boostSpeedUp = nullptr;
};

struct SlotWidgets {
    Engine::SceneObject* baseRoot = nullptr;
    Engine::SceneObject* levelUpObject = nullptr;
    Engine::SceneObject* blockObject = nullptr;
    Engine::Button* levelUp = nullptr;
    Engine::Button* open = nullptr;
    Engine::Text* level = nullptr;
    Engine::Text* name = nullptr;
    Engine::Text* time = nullptr;
    Engine::Text* nextTime = nullptr;
    Engine::Text* price = nullptr;
    Engine::Text* openPrice = nullptr;
    Engine::Text* percent = nullptr;
    Engine::SceneObject* progressRoot = nullptr;
    Engine::Image* progressBar = nullptr;
    Engine::Image* levelUpFace = nullptr;
    Engine::Image* openFace = nullptr;
    Engine::SceneObject* shortNote = nullptr;
};

struct StationMenuWidgets {
    Engine::SceneObject* root = nullptr;
    std::array<Engine::Toggle*, kOffices> tabs{};
    std::array<SlotWidgets, kStations> slots{};
};

struct BonusWidgets {
    Engine::SceneObject* root = nullptr;
    std::array<Engine::SceneObject*, 6> boxObjects{};
    std::array<Engine::Animator*, 6> boxAnimators{};
    std::array<Engine::Button*, 6> rewardButtons{};
    std::array<Engine::Image*, 6> rewardImages{};
    Engine::Button* keyAdd = nullptr;
    Engine::Button* close = nullptr;
    Engine::Image* currentObject = nullptr;
    std::array<Engine::Image*, 3> keys{};
    Engine::Image* boxEffect = nullptr;
};

struct OfficeWidgets {
    Engine::SceneObject* root = nullptr;
    std::array<Engine::Toggle*, kOffices> tabs{};
    std::array<Engine::SceneObject*, kOffices> pages{};
    std::array<std::array<Engine::Toggle*, kVariantLooks>, kOffices> variants{};
    std::array<Engine::Image*, kOffices> selected{};
    Engine::Button* unlock = nullptr;
    Engine::Button* close = nullptr;
};

struct DialogWidgets {
    Engine::SceneObject* optionRoot = nullptr;
    Engine::Button* optionClose = nullptr;
    Engine::Toggle* sound = nullptr;
    Engine::Toggle* haptic = nullptr;
    Engine::SceneObject* exitRoot = nullptr;
    Engine::Button* exitOk = nullptr;
    Engine::Button* exitNo = nullptr;
    Engine::Toggle* welcomeBack = nullptr;
    Engine::Toggle* guide = nullptr;
    Engine::SceneObject* welcomeRoot = nullptr;
    Engine::Text* welcomeAmount = nullptr;
    Engine::Button* welcomeCollect = nullptr;
};

struct GuideWidgets {
    Engine::SceneObject* root = nullptr;
    Engine::RectTransform* arrow = nullptr;
    Engine::Text* hint = nullptr;
};

// A label over the world that shows a payout, with its coin effect.
struct PayoutLabelWidgets {
    Engine::SceneObject* root = nullptr;
    Engine::Text* text = nullptr;
    Engine::SceneObject* coinTween = nullptr;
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
ScreenPictures LoadScreenPictures();

struct GameScreens {
    Engine::SceneObject* worldCanvas = nullptr;
    Engine::SceneObject* hudCanvas = nullptr;
    // The HUD and the station menu: a portrait column centred on the screen.
    Engine::SceneObject* safeArea = nullptr;
    HudWidgets hud;
    StationMenuWidgets menu;
    BonusWidgets bonus;
    OfficeWidgets offices;
    DialogWidgets dialogs;
    GuideWidgets guide;
};

GameScreens BuildScreens(Engine::Scene& scene, const ScreenPictures& pictures,
                         const std::array<std::string, kStations>& stationNames);

// The dim over the world until play starts, across the whole canvas; the screens are drawn
// over it.
void BuildStartBlock(Engine::SceneObject& canvas, HudWidgets& hud);
void BuildHud(Engine::SceneObject& canvas, const ScreenPictures& pictures, HudWidgets& hud);
void BuildStationMenu(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                      const std::array<std::string, kStations>& stationNames,
                      StationMenuWidgets& menu);
void BuildBonusPanel(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                     BonusWidgets& bonus);
void BuildOfficeScreen(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                       OfficeWidgets& offices);
void BuildDialogs(Engine::SceneObject& canvas, const ScreenPictures& pictures,
                  DialogWidgets& dialogs);
// The guide's hint over the station menu and its arrow, over the HUD and under the panels.
void BuildGuide(Engine::SceneObject& column, const ScreenPictures& pictures, GuideWidgets& guide);
// Three key slots along `row`, `spacing` apart: an empty key with the key picture over it.
void BuildKeyRow(Engine::SceneObject& row, const ScreenPictures& pictures, float spacing,
                 std::array<Engine::Image*, 3>& keys);
// A burst of coins about a glow that pops once each time it is shown, hidden until then.
Engine::SceneObject& BuildCoinBurst(Engine::SceneObject& parent, const ScreenPictures& pictures,
                                    const std::string& name, const Ui::Place& place);
// A payout label on the world canvas, with a coin that rises and fades on each payout.
PayoutLabelWidgets BuildPayoutLabel(Engine::SceneObject& worldCanvas,
                                    const ScreenPictures& pictures, const std::string& name);

// Screen layout shared by the screens and the windowed test, in canvas units.
namespace Layout {
inline constexpr float kMenuHeight = 676;
inline constexpr float kSlotHeight = 170;
inline constexpr Engine::Vector2 kLogo{640, 320};
inline constexpr Engine::Vector2 kStartButton{560, 170};
inline constexpr float kStartButtonY = 1120;  // its centre, from the bottom
inline constexpr Engine::Color kLevelUpColor{0.184f, 0.749f, 0.357f, 1.0f};
inline constexpr Engine::Color kOpenColor{1.0f, 0.541f, 0.122f, 1.0f};
inline constexpr Engine::Color kPriceColor{1.0f, 0.953f, 0.690f, 1.0f};
}  // namespace Layout

}  // namespace Tycoon::Scene
