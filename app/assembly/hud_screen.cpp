#include <memory>
#include <utility>
#include <vector>

#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::TextAnchor;
using Ui::Place;

const Color kBar = Color::Hex(0x16233A, 0.78f);

// A dark pill with an icon on its left and a number beside it.
Engine::Text& Counter(SceneObject& canvas, const char* name, const Place& place,
                      std::shared_ptr<Engine::Sprite> icon) {
    SceneObject& pill = Ui::Panel(canvas, name, place, kBar, 56).GetSceneObject();
    pill.GetComponent<Engine::Image>()->raycastTarget = false;
    const float side = place.size.y - 16;
    Ui::Icon(pill, "Icon", {{0, 0.5f}, {side, side}, {8, 0}, {0, 0.5f}}, std::move(icon));
    Engine::Text& value =
        Ui::Label(pill, "Value",
                  {{0, 0.5f}, {place.size.x - side - 40, place.size.y}, {side + 24, 2}, {0, 0.5f}},
                  "0", 62, Color::White(), TextAnchor::MiddleLeft);
    value.bestFit = true;
    return value;
}

// The coins the cars paid over the last minute, under the coin counter.
Engine::Text& IncomeRate(SceneObject& canvas) {
    auto& root = Ui::Panel(canvas, "Income", {{0, 1}, {330, 58}, {52, -154}, {0, 1}},
                           Color::Hex(0x16233A, 0.6f), 32);
    root.raycastTarget = false;
    auto& income =
        Ui::Label(root.GetSceneObject(), "Rate", {{0.5f, 0.5f}, {300, 56}, {0, 2}, {0.5f, 0.5f}},
                  "", 40, Color::Hex(0x9BF2B4));
    income.bestFit = true;
    return income;
}

std::vector<Engine::Ref<Engine::Image>> Keys(SceneObject& canvas, const ScreenPictures& pictures) {
    SceneObject& row = Ui::Node(canvas, "Keys", {{0, 1}, {330, 100}, {36, -216}, {0, 1}});
    std::vector<Engine::Ref<Engine::Image>> keys = BuildKeyRow(row, pictures, 108.0f);
    for (const auto& key : keys) {
        key->SetEnabled(false);
    }
    return keys;
}

Engine::Button& OptionButton(SceneObject& canvas, const ScreenPictures& pictures) {
    return *Ui::PushButton(canvas, "Option button", {{1, 1}, {124, 124}, {-36, -170}, {1, 1}},
                           Color::Hex(0x5B6B82), "", 0, pictures.icons->GetSprite("icon_gear"))
                .button;
}

Engine::Button& OfficeButton(SceneObject& canvas, const ScreenPictures& pictures) {
    const auto office =
        Ui::PushButton(canvas, "Office button", {{1, 1}, {160, 160}, {-36, -320}, {1, 1}},
                       Color::Hex(0x8E5BE8), "", 0, pictures.icons->GetSprite("icon_office"));
    Ui::Label(office.face->GetSceneObject(), "Caption",
              {{0.5f, 0}, {200, 60}, {0, -36}, {0.5f, 0.5f}}, "OFFICES", 36);
    return *office.button;
}

// The free-coin offer: its button with the amount, and the cooldown cover over both.
struct FreeCoinParts {
    Engine::Button& button;
    Engine::Text& value;
    Engine::SceneObject& cover;
    Engine::Text& remain;
    std::shared_ptr<Engine::Sprite> picture;
};

FreeCoinParts FreeCoin(SceneObject& canvas, const ScreenPictures& pictures) {
    const Place place{{0, 0}, {220, 220}, {30, kMenuHeight + 50}, {0, 0}};
    std::shared_ptr<Engine::Sprite> picture = pictures.icons->GetSprite("icon_gift");
    auto& face = Ui::Icon(canvas, "Free coin button", place, picture);
    face.raycastTarget = true;
    SceneObject& object = face.GetSceneObject();
    auto& button = object.AddComponent<Engine::Button>();
    SceneObject& tag = Ui::Panel(object, "Amount", {{0.5f, 0}, {210, 70}, {0, -10}, {0.5f, 0.5f}},
                                 Color::Hex(0x219653), 35)
                           .GetSceneObject();
    tag.GetComponent<Engine::Image>()->raycastTarget = false;
    auto& value = Ui::Label(tag, "Value", {{0.5f, 0.5f}, {190, 70}, {}, {0.5f, 0.5f}}, "300$", 46);
    value.bestFit = true;
    Ui::Label(object, "Caption", {{0.5f, 1}, {260, 56}, {0, 10}, {0.5f, 0}}, "FREE", 44,
              Color::Hex(0xFFE27A));

    // Over the picture and its amount tag alike.
    SceneObject& cover = Ui::Panel(object, "Cooldown", {{0.5f, 0}, {232, 276}, {0, -48}, {0.5f, 0}},
                                   Color(0.05f, 0.07f, 0.12f, 0.72f), 40)
                             .GetSceneObject();
    auto& remain =
        Ui::Label(cover, "Remain", {{0.5f, 0.5f}, {220, 90}, {}, {0.5f, 0.5f}}, "60s", 70);
    cover.SetActive(false);
    return {button, value, cover, remain, std::move(picture)};
}

// The boost button in its meter, and the speed-up badge shown while the boost acts.
struct BoostParts {
    Engine::Button& button;
    Engine::Image& meter;
    Engine::SceneObject& badge;
    Engine::Text& speedUp;
};

BoostParts Boost(SceneObject& canvas, const ScreenPictures& pictures) {
    SceneObject& root =
        Ui::Node(canvas, "Boost", {{1, 0}, {240, 240}, {-30, kMenuHeight + 40}, {1, 0}});
    auto& track =
        Ui::Icon(root, "Meter track", {{0.5f, 0.5f}, {240, 240}, {}, {0.5f, 0.5f}}, Ui::RingFace());
    track.color = Color::Hex(0x16233A, 0.7f);
    auto& meter =
        Ui::Icon(root, "Meter", {{0.5f, 0.5f}, {240, 240}, {}, {0.5f, 0.5f}}, Ui::RingFace());
    meter.color = Color::Hex(0xFFD23F);
    meter.type = Engine::ImageType::Filled;
    meter.fillMethod = Engine::FillMethod::Radial360;
    meter.SetFillAmount(0.0f);
    const auto button =
        Ui::PushButton(root, "Boost button", {{0.5f, 0.5f}, {180, 180}, {}, {0.5f, 0.5f}},
                       Color::Hex(0xFF8A1F), "", 0, pictures.icons->GetSprite("icon_boost"));
    button.face->sprite = Ui::RoundedFace({180, 180}, 90);
    button.icon->Rect().Place({0.5f, 0.5f}, {140, 140}, {0, 4}, {0.5f, 0.5f});
    Ui::Label(root, "Caption", {{0.5f, 1}, {260, 56}, {0, 10}, {0.5f, 0}}, "BOOST", 44,
              Color::Hex(0xFFE27A));
    // The speed-up while the boost acts, on the meter's rim.
    auto& badge =
        Ui::Panel(root, "Speed-up", {{1, 0}, {120, 70}, {10, 0}, {1, 0}}, Color::Hex(0xE5484D), 35);
    badge.raycastTarget = false;
    auto& speedUp = Ui::FillLabel(badge.GetSceneObject(), "Value", "", 44);
    badge.GetSceneObject().SetActive(false);
    return {*button.button, meter, badge.GetSceneObject(), speedUp};
}

// Between the keys and the office button's caption above, clear of the free-coin and
// boost captions below.
SceneObject& Logo(SceneObject& canvas, const ScreenPictures& pictures) {
    SceneObject& logo = Ui::Icon(canvas, "Logo", {{0.5f, 1}, Layout::kLogo, {0, -320}, {0.5f, 1}},
                                 pictures.icons->GetSprite("logo"))
                            .GetSceneObject();
    Ui::Label(logo, "Tagline", {{0.5f, 0}, {900, 64}, {0, -36}, {0.5f, 0.5f}},
              "SERVE CARS - EARN COINS - GROW", 42);
    return logo;
}

Engine::Button& StartButton(SceneObject& canvas) {
    return *Ui::PushButton(
                canvas, "Start button",
                {{0.5f, 0}, Layout::kStartButton, {0, Layout::kStartButtonY}, {0.5f, 0.5f}},
                Color::Hex(0x2FBF5B), "START", 96)
                .button;
}

}  // namespace

SceneObject& BuildStartBlock(SceneObject& canvas) {
    // The whole canvas: in landscape the world shows beside the station menu too. The menu,
    // drawn later, stays clear and takes its taps.
    SceneObject& block = Ui::Fill(canvas, "Start block");
    block.AddComponent<Engine::Image>().color = Color(0.04f, 0.06f, 0.12f, 0.35f);
    return block;
}

HudScreen BuildHud(SceneObject& canvas, const ScreenPictures& pictures, SceneObject& startBlock) {
    Engine::Text& coin = Counter(canvas, "Coins", {{0, 1}, {440, 116}, {30, -36}, {0, 1}},
                                 pictures.icons->GetSprite("icon_coin"));
    Engine::Text& car = Counter(canvas, "Cars", {{1, 1}, {320, 116}, {-30, -36}, {1, 1}},
                                pictures.icons->GetSprite("icon_car"));
    Engine::Text& income = IncomeRate(canvas);
    std::vector<Engine::Ref<Engine::Image>> keys = Keys(canvas, pictures);
    Engine::Button& option = OptionButton(canvas, pictures);
    Engine::Button& office = OfficeButton(canvas, pictures);
    FreeCoinParts free = FreeCoin(canvas, pictures);
    const BoostParts boost = Boost(canvas, pictures);
    SceneObject& logo = Logo(canvas, pictures);
    return {.hub = {._Coin = coin,
                    ._Car = car,
                    ._Keys = std::move(keys),
                    ._GameStart = StartButton(canvas),
                    ._Logo = logo,
                    ._StartBlock = startBlock,
                    ._FreeCoin = free.button,
                    ._FreeCoinValue = free.value,
                    ._RemainTime = free.remain,
                    ._CoinDisable = free.cover,
                    ._FreeImage = std::move(free.picture),
                    ._Boost = boost.button,
                    ._BoostPercent = boost.meter,
                    ._Office = office,
                    ._OptionOpen = option},
            .income = income,
            .boostBadge = boost.badge,
            .boostSpeedUp = boost.speedUp};
}

}  // namespace Tycoon::Scene
