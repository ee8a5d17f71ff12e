/*
 * Builds the heads-up display as children of a canvas and returns references to the parts that
 * change during play. BuildStartBlock comes first, because BuildHud takes its object as an
 * argument and passes it on in the result. BuildHud then runs one helper per widget: each takes
 * its places, sizes and colours from HudLook, and returns the components that later code has to
 * drive. Starting states are set here too, with the keys, the cooldown cover and the speed-up
 * badge hidden. No handlers are attached to the buttons at this point.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/assembly/hud_look.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::TextAnchor;
using Ui::Place;

// Gives no alignment, so these labels take the default of Ui::Label. Counter calls Ui::Label
// directly because its number has to be left-aligned.
Engine::Text& Label(SceneObject& parent, const char* name, const TextLook& look, std::string text) {
    return Ui::Label(parent, name, look.place, std::move(text), look.fontSize, look.color);
}

// A dark pill with an icon on its left and a number beside it.
Engine::Text& Counter(SceneObject& canvas, const char* name, const Place& place,
                      std::shared_ptr<Engine::Sprite> icon, const HudLook& look) {
    SceneObject& pill =
        Ui::Panel(canvas, name, place, look.counterColor, look.counterRadius).GetSceneObject();
    // The pill is only for reading, so it must not catch taps meant for something behind it.
    pill.GetComponent<Engine::Image>()->raycastTarget = false;
    // The icon is a square with 8 units free above, below and to its left. For the coin pill of
    // 440 by 116 the side is 100, so the icon spans x 8 to 108. The number then starts at 124 and
    // is 300 wide, which ends it at 424, 16 units short of the right edge.
    const float side = place.size.y - 16;
    Ui::Icon(pill, "Icon", {{0, 0.5f}, {side, side}, {8, 0}, {0, 0.5f}}, std::move(icon));
    Engine::Text& value =
        Ui::Label(pill, "Value",
                  {{0, 0.5f}, {place.size.x - side - 40, place.size.y}, {side + 24, 2}, {0, 0.5f}},
                  "0", look.counterFontSize, Color::White(), TextAnchor::MiddleLeft);
    // The width is fixed by the pill, so a number with many digits has to shrink to stay inside.
    value.bestFit = true;
    return value;
}

// A pill with one line of text that shrinks to fit.
Engine::Text& TextPill(SceneObject& canvas, const char* name, const PanelLook& pill,
                       const char* textName, const TextLook& text) {
    auto& root = Ui::Panel(canvas, name, pill.place, pill.color, pill.radius);
    root.raycastTarget = false;
    // Starts empty; the text is filled in later through the returned reference.
    auto& label = Label(root.GetSceneObject(), textName, text, "");
    label.bestFit = true;
    return label;
}

// The rate the cars pay, under the coin counter.
Engine::Text& IncomeRate(SceneObject& canvas, const HudLook& look) {
    return TextPill(canvas, "Income", look.income, "Rate", look.incomeRate);
}

// The cars on the road now, beside the car counter; shown once play has started.
Engine::Text& OnRoad(SceneObject& canvas, const HudLook& look) {
    Engine::Text& count = TextPill(canvas, "On the road", look.onRoad, "Count", look.onRoadCount);
    // TextPill returns just the label, so the pill is reached as its parent, and hiding the pill
    // hides the number with it. BuildHud finds onRoadPill the same way, so a node put between the
    // pill and its label would break both.
    count.GetSceneObject().GetTransform().Parent()->GetSceneObject().SetActive(false);
    return count;
}

std::vector<Engine::Ref<Engine::Image>> Keys(SceneObject& canvas, const ScreenPictures& pictures,
                                             const HudLook& look) {
    SceneObject& row = Ui::Node(canvas, "Keys", look.keys);
    std::vector<Engine::Ref<Engine::Image>> keys = BuildKeyRow(row, pictures, look.keySpacing);
    // Turns off the image component and leaves the key's object active. The row starts with no key
    // showing, and enabling an image later reveals that key at its own spot.
    for (const auto& key : keys) {
        key->SetEnabled(false);
    }
    return keys;
}

Engine::Button& OptionButton(SceneObject& canvas, const ScreenPictures& pictures,
                             const HudLook& look) {
    return *Ui::PushButton(canvas, "Option button", look.optionButton.place,
                           look.optionButton.color, "", 0, pictures.icons->GetSprite("icon_gear"))
                .button;
}

Engine::Button& OfficeButton(SceneObject& canvas, const ScreenPictures& pictures,
                             const HudLook& look) {
    const auto office =
        Ui::PushButton(canvas, "Office button", look.officeButton.place, look.officeButton.color,
                       "", 0, pictures.icons->GetSprite("icon_office"));
    // The caption is a child of the button's face and hangs below it: centred 36 units under the
    // bottom edge and 60 high, it spans 6 to 66 units below the button.
    Label(office.face->GetSceneObject(), "Caption", look.officeCaption, look.officeCaptionText);
    return *office.button;
}

// The free-coin offer: its button with the amount, and the cooldown cover over both.
struct FreeCoinParts {
    Engine::Button& button;
    Engine::Text& value;
    Engine::SceneObject& cover;
    Engine::Text& remain;
    // Shares ownership of the gift sprite that the button shows, so the caller can keep it and put
    // it back after a change of picture.
    std::shared_ptr<Engine::Sprite> picture;
};

// The cover's default size is fitted to what lies under it. Measured from the bottom edge of the
// 220-unit gift, the amount tag spans -45 to 25 and the cover -48 to 228, so both are hidden. The
// caption starts at 230 and stays readable during the cooldown.
FreeCoinParts FreeCoin(SceneObject& canvas, const ScreenPictures& pictures, const HudLook& look) {
    std::shared_ptr<Engine::Sprite> picture = pictures.icons->GetSprite("icon_gift");
    auto& face = Ui::Icon(canvas, "Free coin button", look.freeCoin, picture);
    // The gift picture itself is the button's face here, with no push button behind it, so it has
    // to accept taps.
    face.raycastTarget = true;
    SceneObject& object = face.GetSceneObject();
    auto& button = object.AddComponent<Engine::Button>();
    auto& tag = Ui::Panel(object, "Amount", look.freeCoinTag.place, look.freeCoinTag.color,
                          look.freeCoinTag.radius);
    tag.raycastTarget = false;
    auto& value = Label(tag.GetSceneObject(), "Value", look.freeCoinValue, look.freeCoinValueText);
    value.bestFit = true;
    Label(object, "Caption", look.freeCoinCaption, look.freeCoinCaptionText);

    // Over the picture and its amount tag alike.
    SceneObject& cover = Ui::Panel(object, "Cooldown", look.cooldown.place, look.cooldown.color,
                                   look.cooldown.radius)
                             .GetSceneObject();
    auto& remain = Label(cover, "Remain", look.remain, look.remainText);
    // Hiding the cover also hides the remaining time, which is its child. The offer therefore
    // starts out available, and the placeholder time is not seen until the cover is shown.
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

BoostParts Boost(SceneObject& canvas, const ScreenPictures& pictures, const HudLook& look) {
    SceneObject& root = Ui::Node(canvas, "Boost", look.boost);
    // Track and meter share this place and the same ring shape, so the filled part lies exactly on
    // the track. With the default sizes the ring is 240 across and the button 180, which leaves a
    // band 30 units wide around the button.
    const Place ring{{0.5f, 0.5f}, look.boost.size, {}, {0.5f, 0.5f}};
    auto& track = Ui::Icon(root, "Meter track", ring, Ui::RingFace(root.GetScene()));
    track.color = look.meterTrack;
    auto& meter = Ui::Icon(root, "Meter", ring, Ui::RingFace(root.GetScene()));
    meter.color = look.meter;
    meter.type = Engine::ImageType::Filled;
    meter.fillMethod = Engine::FillMethod::Radial360;
    // An empty meter shows the bare track. The fill runs from 0 to 1 around the circle.
    meter.SetFillAmount(0.0f);
    const auto button =
        Ui::PushButton(root, "Boost button", look.boostButton.place, look.boostButton.color, "", 0,
                       pictures.icons->GetSprite("icon_boost"));
    // Swaps in a face cut to this button's own radius. At the default size of 180 a radius of 90
    // is half the side, which makes the face a full circle that fits the ring.
    button.face->sprite =
        Ui::RoundedFace(root.GetScene(), look.boostButton.place.size, look.boostButton.radius);
    const Place& icon = look.boostIcon;
    // PushButton has already placed the icon by its own rule, so it is placed again here to suit
    // the round face.
    button.icon->Rect().Place(icon.anchor, icon.size, icon.position, icon.pivot);
    Label(root, "Caption", look.boostCaption, look.boostCaptionText);
    // The speed-up while the boost acts, on the meter's rim.
    auto& badge =
        Ui::Panel(root, "Speed-up", look.speedUp.place, look.speedUp.color, look.speedUp.radius);
    badge.raycastTarget = false;
    auto& speedUp = Ui::FillLabel(badge.GetSceneObject(), "Value", "", look.speedUpFontSize);
    badge.GetSceneObject().SetActive(false);
    return {*button.button, meter, badge.GetSceneObject(), speedUp};
}

SceneObject& Logo(SceneObject& canvas, const ScreenPictures& pictures, const HudLook& look) {
    SceneObject& logo =
        Ui::Icon(canvas, "Logo", look.logo, pictures.icons->GetSprite("logo")).GetSceneObject();
    // As a child of the logo, the tagline moves and hides with it.
    Label(logo, "Tagline", look.tagline, look.taglineText);
    return logo;
}

Engine::Button& StartButton(SceneObject& canvas, const HudLook& look) {
    return *Ui::PushButton(canvas, "Start button", look.startButton.place, look.startButton.color,
                           look.startCaption, look.startFontSize)
                .button;
}

}  // namespace

// The returned object has to reach BuildHud. If both are given the same canvas, the HUD is created
// later and so is drawn over the dim, with the start button among it.
SceneObject& BuildStartBlock(SceneObject& canvas, const HudLook& look) {
    // The whole canvas: in landscape the world shows beside the station menu too. The menu,
    // drawn later, stays clear and takes its taps.
    SceneObject& block = Ui::Fill(canvas, "Start block");
    block.AddComponent<Engine::Image>().color = look.startBlock;
    return block;
}

HudScreen BuildHud(SceneObject& canvas, const ScreenPictures& pictures, SceneObject& startBlock,
                   const HudLook& look) {
    Engine::Text& coin =
        Counter(canvas, "Coins", look.coins, pictures.icons->GetSprite("icon_coin"), look);
    Engine::Text& car =
        Counter(canvas, "Cars", look.cars, pictures.icons->GetSprite("icon_car"), look);
    Engine::Text& income = IncomeRate(canvas, look);
    Engine::Text& onRoad = OnRoad(canvas, look);
    std::vector<Engine::Ref<Engine::Image>> keys = Keys(canvas, pictures, look);
    Engine::Button& option = OptionButton(canvas, pictures, look);
    Engine::Button& office = OfficeButton(canvas, pictures, look);
    // Not const, unlike the boost parts, because its sprite is moved out below; from a const
    // object the move would quietly become a copy.
    FreeCoinParts free = FreeCoin(canvas, pictures, look);
    const BoostParts boost = Boost(canvas, pictures, look);
    SceneObject& logo = Logo(canvas, pictures, look);
    // Braced initialisers run in order, so StartButton is called here after the logo and
    // everything before it exists, which makes the start button the last HUD object created.
    return {.hub = {._Coin = coin,
                    ._Car = car,
                    ._Keys = std::move(keys),
                    ._GameStart = StartButton(canvas, look),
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
            .onRoad = onRoad,
            .onRoadPill = onRoad.GetSceneObject().GetTransform().Parent()->GetSceneObject(),
            .boostBadge = boost.badge,
            .boostSpeedUp = boost.speedUp};
}

}  // namespace Tycoon::Scene
