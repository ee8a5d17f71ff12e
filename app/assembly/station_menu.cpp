/*
 * Builds the station menu as a tree of UI objects and hands back the widgets that other code
 * drives. BuildStationMenu makes the panel and the office tabs, then calls Slot once per station;
 * Slot puts a row together from Progress, Buttons and Mark. Sizes, places and most colours and
 * captions come from StationMenuLook. Siblings draw in the order they are created, so the order of
 * calls decides what covers what. Parts that depend on the game's state start hidden, empty or
 * with a placeholder text, and the returned references are how they get their real values.
 */
#include <string>

#include "app/assembly/look_kit.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/station_menu_look.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/ui/rect_transform.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::TextAnchor;
using Ui::Place;

Engine::Text& Plain(SceneObject& parent, const char* name, const TextLook& look, std::string text,
                    TextAnchor alignment = TextAnchor::MiddleLeft) {
    return Ui::Label(parent, name, look.place, std::move(text), look.fontSize, look.color,
                     alignment, false);
}

Engine::Image& Face(SceneObject& parent, std::string name, const PanelLook& look) {
    return Ui::Panel(parent, std::move(name), look.place, look.color, look.radius);
}

// The bar that fills while a car is processed, with its percentage over it.
struct ProgressParts {
    SceneObject& root;
    Engine::Image& bar;
    Engine::Text& percent;
};

// Track, bar and percentage are created from back to front, so the number stays readable over the
// bar. The group starts hidden, and the returned root shows or hides all three together.
ProgressParts Progress(SceneObject& card, const StationMenuLook& look) {
    SceneObject& root = Ui::Node(card, "Progress", look.progress);
    Face(root, "Track", look.progressTrack).raycastTarget = false;
    auto& bar = Face(root, "Bar", look.progressBar);
    bar.raycastTarget = false;
    // A filled image keeps its full size and draws only a share of it, so progress is a fill
    // amount from 0 to 1: 0.25 shows a quarter of the bar.
    bar.type = Engine::ImageType::Filled;
    bar.fillMethod = Engine::FillMethod::Horizontal;
    bar.SetFillAmount(0.0f);
    Engine::Text& percent = Plain(root, "Percent", look.percent, "0%", TextAnchor::MiddleCenter);
    root.SetActive(false);
    return {root, bar, percent};
}

Engine::Text& PriceLabel(SceneObject& face, const StationMenuLook& look) {
    Engine::Text& price =
        Ui::Label(face, "Price", look.price.place, "0$", look.price.fontSize, look.price.color);
    // Prices grow by many digits over a game, so the text shrinks to stay inside its box.
    price.bestFit = true;
    return price;
}

// The buy buttons on the right of a row: level up (or the MAX badge in its place) and open,
// with the note a refused tap shows.
struct BuyParts {
    SceneObject& levelUpArea;
    PriceLookWidgets levelUp;
    PriceLookWidgets open;
    CapacityCueStation gains;
};

// Starts empty; the label goes out through BuyParts::gains, so its text can be set apart from the
// price.
Engine::Text& GainLabel(SceneObject& face, const StationMenuLook& look) {
    Engine::Text& gain =
        Ui::Label(face, "Gain", look.gain.place, "", look.gain.fontSize, look.gain.color);
    gain.bestFit = true;
    return gain;
}

// The level-up button and the MAX badge share one area, while the open button sits directly on the
// card at the same place. Hiding the area therefore takes away both the button and the badge but
// leaves the open button alone.
BuyParts Buttons(SceneObject& card, const StationMenuLook& look) {
    SceneObject& area = Ui::Node(card, "Level up area", look.buyButton);
    // Where the level-up button was, once the station is at its last level.
    auto& badge = Face(area, "Max", look.maxBadge);
    // The badge is created before the button and lies under it, showing once the button's object
    // is hidden. It is only a picture, so it lets taps through.
    badge.raycastTarget = false;
    Ui::Icon(badge.GetSceneObject(), "Star", look.maxStar,
             Ui::UiAtlas(badge.GetSceneObject().GetScene())->GetSprite("icon_star"));
    Ui::Label(badge.GetSceneObject(), "Caption", look.maxCaption.place, look.maxCaptionText,
              look.maxCaption.fontSize, look.maxCaption.color);
    // Anchor and pivot are both the centre and the size is that of the area, so the button fills
    // its parent exactly.
    const Place buttonPlace{{0.5f, 0.5f}, look.buyButton.size, {}, {0.5f, 0.5f}};
    // The built-in caption stays empty because the face carries three labels of its own: caption,
    // gain and price.
    const auto up = Ui::PushButton(area, "Level up button", buttonPlace, look.levelUpColor, "", 0);
    Ui::Label(up.face->GetSceneObject(), "Caption", look.levelUpCaption.place,
              look.levelUpCaptionText, look.levelUpCaption.fontSize, look.levelUpCaption.color);
    Engine::Text& upGain = GainLabel(up.face->GetSceneObject(), look);
    Engine::Text& upPrice = PriceLabel(up.face->GetSceneObject(), look);

    const auto open = Ui::PushButton(card, "Open button", look.buyButton, look.openColor, "", 0);
    Ui::Label(open.face->GetSceneObject(), "Caption", look.openCaption.place, look.openCaptionText,
              look.openCaption.fontSize, look.openCaption.color);
    Engine::Text& openGain = GainLabel(open.face->GetSceneObject(), look);
    Engine::Text& openPrice = PriceLabel(open.face->GetSceneObject(), look);

    // Over the name, when a tap cannot pay.
    auto& note = Face(card, "Short of coins", look.shortNote);
    // The note is drawn over the row, so it must not catch taps meant for what lies beneath it.
    note.raycastTarget = false;
    Ui::FillLabel(note.GetSceneObject(), "Note", look.shortNoteText, look.shortNoteFontSize);
    auto& pop = note.GetSceneObject().AddComponent<Utilities::PopEffect>();
    pop.duration = 1.6f;
    pop.rise = 24.0f;
    pop.swell = 0.12f;
    // Hidden only after the pop effect has its settings, so showing the note later finds them in
    // place.
    note.GetSceneObject().SetActive(false);
    // Both buttons get the same note object, so a refused tap on either one shows it in the same
    // spot.
    return {.levelUpArea = area,
            .levelUp = {.button = up.button,
                        .face = up.face,
                        .price = upPrice,
                        .note = note.GetSceneObject()},
            .open = {.button = open.button,
                     .face = open.face,
                     .price = openPrice,
                     .note = note.GetSceneObject()},
            .gains = {.levelUpGain = upGain, .openGain = openGain}};
}

// A clock beside a time row: the times are seconds.
void Clock(SceneObject& card, const char* name, const Place& place, Color color) {
    Ui::Icon(card, name, place, Ui::UiAtlas(card.GetScene())->GetSprite("icon_clock")).color =
        color;
}

// A station's row, what its buy buttons add, and its mark.
struct SlotParts {
    StationRow row;
    CapacityCueStation gains;
    Engine::Ref<SceneObject> mark;
};

// Over everything in the row, so it shows on a closed row's cover too.
SceneObject& Mark(SceneObject& card, const StationMenuLook& look) {
    auto& mark = Face(card, "Marked", look.marked);
    // The mark lies over the buy buttons as well, and they would stop receiving taps if it were a
    // raycast target.
    mark.raycastTarget = false;
    mark.GetSceneObject().SetActive(false);
    return mark.GetSceneObject();
}

// The order of creation matters here: the closed cover comes after the name, level, times and
// progress and so lies over them, the buy buttons come after the cover so that a closed station
// can still be opened, and the mark comes last.
SlotParts Slot(SceneObject& menu, const ScreenPictures& pictures, const StationMenuLook& look,
               int station, const std::string& name) {
    const int office = station / kStationsPerOffice;
    const int row = station % kStationsPerOffice;
    // Anchor and pivot are at the top centre, so y is the distance down from the menu's top edge.
    // With a rowTop of 100, rows 80 high and a gap of 10, row 2 sits at -100 - 2 * 90 = -280. Rows
    // restart at the top for each office, so the same row of two offices shares one place.
    const Place place{{0.5f, 1},
                      look.rowSize,
                      {0, -look.rowTop - static_cast<float>(row) * (look.rowSize.y + look.rowGap)},
                      {0.5f, 1}};
    SceneObject& card = Ui::Panel(menu, "Slot " + std::to_string(station + 1), place,
                                  Color::White(), look.rowRadius)
                            .GetSceneObject();
    // Offices count from 0 in this code, but OfficeColor is given a number that counts from 1.
    SceneObject& badge =
        Ui::Panel(card, "Badge", look.badge, OfficeColor(office + 1, true), look.badgeRadius)
            .GetSceneObject();
    Ui::FillLabel(badge, "Number", std::to_string(station + 1), look.badgeFontSize);
    Engine::Text& title = Plain(card, "Name", look.name, name);
    title.bestFit = true;  // a long name stays on its line, over the level
    // The look is shared by all the rows and is const, so the office's colour goes into a copy.
    TextLook levelLook = look.level;
    levelLook.color = OfficeColor(office + 1, false);
    Engine::Text& level = Plain(card, "Level", levelLook, look.levelCaption);
    Clock(card, "Time clock", look.timeClock, look.clockColor);
    Engine::Text& time = Plain(card, "Time", look.time, look.timeCaption);
    Clock(card, "Next clock", look.nextClock, look.clockColor);
    Plain(card, "Next caption", look.nextCaption, look.nextCaptionText);
    Engine::Text& nextTime = Plain(card, "Next time", look.nextTime, "0");
    const ProgressParts progress = Progress(card, look);
    SceneObject& block = Face(card, "Closed cover", look.closedCover).GetSceneObject();
    Ui::Icon(block, "Lock", look.lock, pictures.icons->GetSprite("icon_lock"));
    // The name is written again on the cover, because the row's own title is drawn beneath it.
    Ui::Label(block, "Closed name", look.closedName.place, name, look.closedName.fontSize,
              look.closedName.color, TextAnchor::MiddleLeft);
    Ui::Label(block, "Closed", look.closed.place, look.closedCaption, look.closed.fontSize,
              look.closed.color, TextAnchor::MiddleLeft);
    BuyParts buy = Buttons(card, look);
    SceneObject& mark = Mark(card, look);
    // Braced initializers run from left to right, so the title and slot fields read the buttons
    // and prices out of buy before levelUp and open are moved from. Keep the two moves after those
    // reads.
    return {.row = {.title = {._LevelUpObject = buy.levelUpArea,
                              ._BlockObject = block,
                              ._LevelUp = buy.levelUp.button,
                              ._Open = buy.open.button,
                              ._Level = level,
                              ._Name = title,
                              ._Time = time,
                              ._NextTime = nextTime,
                              ._Price = buy.levelUp.price,
                              ._Percent = progress.percent,
                              ._ProgressRoot = progress.root,
                              ._ProgressBar = progress.bar},
                    .slot = {._OpenPrice = buy.open.price, .BaseRoot = card},
                    .levelUp = std::move(buy.levelUp),
                    .open = std::move(buy.open)},
            .gains = buy.gains,
            .mark = mark};
}

// On an office tab: its caption moves up over the capacity line, and the bottleneck mark
// sits on its corner.
CapacityCueOffice CapacityParts(SceneObject& tab, const StationMenuLook& look) {
    // The caption is looked up before the capacity label is added, so the text found is the tab's
    // own. A tab without any text just skips the move.
    if (auto* caption = tab.GetComponentInChildren<Engine::Text>()) {
        const Place& place = look.tabCaption;
        caption->GetSceneObject().GetComponent<Engine::RectTransform>()->Place(
            place.anchor, place.size, place.position, place.pivot);
    }
    Engine::Text& capacity = Ui::Label(tab, "Capacity", look.tabCapacity.place, "",
                                       look.tabCapacity.fontSize, look.tabCapacity.color);
    auto& mark = Face(tab, "Bottleneck", look.bottleneck);
    // The mark sits on the tab's corner, and a tap there should still reach the tab.
    mark.raycastTarget = false;
    Ui::FillLabel(mark.GetSceneObject(), "Mark", look.bottleneckText, look.bottleneckFontSize);
    mark.GetSceneObject().SetActive(false);
    return {.capacity = capacity, .bottleneck = mark.GetSceneObject()};
}

}  // namespace

StationMenu BuildStationMenu(SceneObject& canvas, const ScreenPictures& pictures,
                             const std::array<std::string, kStations>& stationNames,
                             const StationMenuLook& look) {
    SceneObject& root = Face(canvas, "Station menu", look.menu).GetSceneObject();
    // The toggles are indexed by office from 0, and the first three are bound by position to the
    // tab fields below.
    const auto toggles = BuildOfficeTabs(root, "Office tabs", "Office tab ", look.tabs);
    CapacityCueWidgets capacity;
    for (int office = 0; office < kOffices; ++office) {
        capacity.offices[static_cast<size_t>(office)] =
            CapacityParts(toggles[static_cast<size_t>(office)]->GetSceneObject(), look);
    }
    // Rows, capacity and spotlight start empty, because a single Slot call yields a station's part
    // of all three and the loop below hands them out.
    StationMenu menu{.root = root,
                     .tabs = {._Step01Toggle = toggles[0],
                              ._Step02Toggle = toggles[1],
                              ._Step03Toggle = toggles[2]},
                     .rows = {},
                     .capacity = {},
                     .spotlight = {}};
    // The station index is the shared key: the same number picks the name, the row, the gain
    // labels and the mark, so these arrays must keep one order.
    for (int station = 0; station < kStations; ++station) {
        SlotParts slot =
            Slot(root, pictures, look, station, stationNames[static_cast<size_t>(station)]);
        menu.rows[static_cast<size_t>(station)] = std::move(slot.row);
        capacity.stations[static_cast<size_t>(station)] = std::move(slot.gains);
        menu.spotlight.marks[static_cast<size_t>(station)] = slot.mark;
    }
    // Moved in last, once both the office and the station entries are filled.
    menu.capacity = std::move(capacity);
    return menu;
}

}  // namespace Tycoon::Scene
