/*
 * Lays out the play screen's widgets on a canvas and stores the ones that change later in
 * HudWidgets. BuildHud runs one helper for each cluster, and each helper pins its cluster to a
 * canvas edge or corner, so the clusters keep their places when the screen's shape changes.
 * Offsets are tuned against neighbouring clusters, so moving one means checking the next. Backings
 * that are only decoration turn off `raycastTarget` to let touches through. Parts that depend on
 * play, such as the cooldown cover and the speed-up badge, start hidden.
 */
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
    // The icon is a square with 8 left free above and below. For the coin pill of 440 x 116 the
    // side is 100, the number starts at 24 + 100 = 124 and is 440 - 100 - 40 = 300 wide, which
    // leaves 16 at the right end.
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
void IncomeRate(SceneObject& canvas, HudWidgets& hud) {
    // The coin pill starts 36 down and is 116 high, so it ends at 152 and this one begins at 154.
    // It ends at 212, just above the key row at 216.
    hud.incomeRoot = &Ui::Panel(canvas, "Income", {{0, 1}, {330, 58}, {52, -154}, {0, 1}},
                                Color::Hex(0x16233A, 0.6f), 32)
                          .GetSceneObject();
    hud.incomeRoot->GetComponent<Engine::Image>()->raycastTarget = false;
    hud.income =
        &Ui::Label(*hud.incomeRoot, "Rate", {{0.5f, 0.5f}, {300, 56}, {0, 2}, {0.5f, 0.5f}}, "", 40,
                   Color::Hex(0x9BF2B4));
    hud.income->bestFit = true;
}

void Keys(SceneObject& canvas, const ScreenPictures& pictures, HudWidgets& hud) {
    SceneObject& row = Ui::Node(canvas, "Keys", {{0, 1}, {330, 100}, {36, -216}, {0, 1}});
    // This call fills `hud.keys`, so it must come before the loop that goes through them.
    BuildKeyRow(row, pictures, 108.0f, hud.keys);
    for (Engine::Image* key : hud.keys) {
        // Only the image is switched off. The key's object stays active, and enabling the image is
        // enough to show it.
        key->SetEnabled(false);
    }
}

// The column hangs below the car counter, which ends 152 down. The option button covers 170 to 294
// and the office button 320 to 480, with its caption hanging below that.
void SideButtons(SceneObject& canvas, const ScreenPictures& pictures, HudWidgets& hud) {
    hud.optionOpen =
        Ui::PushButton(canvas, "Option button", {{1, 1}, {124, 124}, {-36, -170}, {1, 1}},
                       Color::Hex(0x5B6B82), "", 0, pictures.icons->GetSprite("icon_gear"))
            .button;
    const auto office =
        Ui::PushButton(canvas, "Office button", {{1, 1}, {160, 160}, {-36, -320}, {1, 1}},
                       Color::Hex(0x8E5BE8), "", 0, pictures.icons->GetSprite("icon_office"));
    hud.office = office.button;
    Ui::Label(office.face->GetSceneObject(), "Caption",
              {{0.5f, 0}, {200, 60}, {0, -36}, {0.5f, 0.5f}}, "OFFICES", 36);
}

void FreeCoin(SceneObject& canvas, const ScreenPictures& pictures, HudWidgets& hud) {
    const Place place{{0, 0}, {220, 220}, {30, Layout::kMenuHeight + 50}, {0, 0}};
    hud.freeImage = pictures.icons->GetSprite("icon_gift");
    auto& face = Ui::Icon(canvas, "Free coin button", place, hud.freeImage);
    // The picture itself is the button: it has to accept touches, and the Button component sits on
    // the same object.
    face.raycastTarget = true;
    SceneObject& object = face.GetSceneObject();
    hud.freeCoin = &object.AddComponent<Engine::Button>();
    SceneObject& tag = Ui::Panel(object, "Amount", {{0.5f, 0}, {210, 70}, {0, -10}, {0.5f, 0.5f}},
                                 Color::Hex(0x219653), 35)
                           .GetSceneObject();
    // The tag overlaps the bottom 25 of the picture, and a touch there has to reach the button
    // behind it.
    tag.GetComponent<Engine::Image>()->raycastTarget = false;
    hud.freeCoinValue =
        &Ui::Label(tag, "Value", {{0.5f, 0.5f}, {190, 70}, {}, {0.5f, 0.5f}}, "300$", 46);
    hud.freeCoinValue->bestFit = true;
    Ui::Label(object, "Caption", {{0.5f, 1}, {260, 56}, {0, 10}, {0.5f, 0}}, "FREE", 44,
              Color::Hex(0xFFE27A));

    // Over the picture and its amount tag alike.
    auto& cover = Ui::Panel(object, "Cooldown", {{0.5f, 0}, {232, 276}, {0, -48}, {0.5f, 0}},
                            Color(0.05f, 0.07f, 0.12f, 0.72f), 40);
    // Measured from the picture's bottom edge, the cover reaches from -48 to 228. That takes in
    // the tag, which ends at -45, and the picture's top at 220, but stops short of the caption at
    // 230.
    hud.coinDisable = &cover.GetSceneObject();
    hud.remainTime = &Ui::Label(*hud.coinDisable, "Remain",
                                {{0.5f, 0.5f}, {220, 90}, {}, {0.5f, 0.5f}}, "60s", 70);
    // Hidden at first, so the gift shows without its cooldown when the game opens.
    hud.coinDisable->SetActive(false);
}

void Boost(SceneObject& canvas, const ScreenPictures& pictures, HudWidgets& hud) {
    SceneObject& root =
        Ui::Node(canvas, "Boost", {{1, 0}, {240, 240}, {-30, Layout::kMenuHeight + 40}, {1, 0}});
    auto& track =
        Ui::Icon(root, "Meter track", {{0.5f, 0.5f}, {240, 240}, {}, {0.5f, 0.5f}}, Ui::RingFace());
    track.color = Color::Hex(0x16233A, 0.7f);
    // The meter has the same ring and size as the track and is created after it, so the filled arc
    // lies exactly over the dark ring. At a fill of 0 only the track shows.
    hud.boostPercent =
        &Ui::Icon(root, "Meter", {{0.5f, 0.5f}, {240, 240}, {}, {0.5f, 0.5f}}, Ui::RingFace());
    hud.boostPercent->color = Color::Hex(0xFFD23F);
    hud.boostPercent->type = Engine::ImageType::Filled;
    hud.boostPercent->fillMethod = Engine::FillMethod::Radial360;
    hud.boostPercent->SetFillAmount(0.0f);
    const auto button =
        Ui::PushButton(root, "Boost button", {{0.5f, 0.5f}, {180, 180}, {}, {0.5f, 0.5f}},
                       Color::Hex(0xFF8A1F), "", 0, pictures.icons->GetSprite("icon_boost"));
    // A corner radius of 90 on a 180 square makes a circle. Inside the 240 ring it leaves a margin
    // of 30 all round for the meter.
    button.face->sprite = Ui::RoundedFace({180, 180}, 90);
    button.icon->Rect().Place({0.5f, 0.5f}, {140, 140}, {0, 4}, {0.5f, 0.5f});
    hud.boost = button.button;
    Ui::Label(root, "Caption", {{0.5f, 1}, {260, 56}, {0, 10}, {0.5f, 0}}, "BOOST", 44,
              Color::Hex(0xFFE27A));
    // The speed-up while the boost acts, on the meter's rim.
    hud.boostBadge =
        &Ui::Panel(root, "Speed-up", {{1, 0}, {120, 70}, {10, 0}, {1, 0}}, Color::Hex(0xE5484D), 35)
             .GetSceneObject();
    hud.boostBadge->GetComponent<Engine::Image>()->raycastTarget = false;
    hud.boostSpeedUp = &Ui::FillLabel(*hud.boostBadge, "Value", "", 44);
    hud.boostBadge->SetActive(false);
}

void Start(SceneObject& canvas, const ScreenPictures& pictures, HudWidgets& hud) {
    // Between the keys and the office button's caption above, clear of the free-coin and
    // boost captions below.
    hud.logo = &Ui::Icon(canvas, "Logo", {{0.5f, 1}, Layout::kLogo, {0, -320}, {0.5f, 1}},
                         pictures.icons->GetSprite("logo"))
                    .GetSceneObject();
    // A child of the logo, so it moves and hides together with it.
    Ui::Label(*hud.logo, "Tagline", {{0.5f, 0}, {900, 64}, {0, -36}, {0.5f, 0.5f}},
              "SERVE CARS - EARN COINS - GROW", 42);

    hud.gameStart =
        Ui::PushButton(canvas, "Start button",
                       {{0.5f, 0}, Layout::kStartButton, {0, Layout::kStartButtonY}, {0.5f, 0.5f}},
                       Color::Hex(0x2FBF5B), "START", 96)
            .button;
}

}  // namespace

// BuildHud does not call this. The caller has to, and the point at which it does so decides which
// widgets the dimming layer covers.
void BuildStartBlock(SceneObject& canvas, HudWidgets& hud) {
    // The whole canvas: in landscape the world shows beside the station menu too. The menu,
    // drawn later, stays clear and takes its taps.
    SceneObject& block = Ui::Fill(canvas, "Start block");
    block.AddComponent<Engine::Image>().color = Color(0.04f, 0.06f, 0.12f, 0.35f);
    hud.startBlock = &block;
}

void BuildHud(SceneObject& canvas, const ScreenPictures& pictures, HudWidgets& hud) {
    // A place reads as anchor, size, offset and pivot. The coins hang from the top left corner, 30
    // in and 36 down, and the cars mirror them from the top right.
    hud.coin = &Counter(canvas, "Coins", {{0, 1}, {440, 116}, {30, -36}, {0, 1}},
                        pictures.icons->GetSprite("icon_coin"));
    hud.car = &Counter(canvas, "Cars", {{1, 1}, {320, 116}, {-30, -36}, {1, 1}},
                       pictures.icons->GetSprite("icon_car"));
    IncomeRate(canvas, hud);
    Keys(canvas, pictures, hud);
    SideButtons(canvas, pictures, hud);
    FreeCoin(canvas, pictures, hud);
    Boost(canvas, pictures, hud);
    Start(canvas, pictures, hud);
}

}  // namespace Tycoon::Scene
