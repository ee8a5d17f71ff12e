#include <string>

#include "app/assembly/look_kit.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::TextAnchor;
using Ui::Place;

const Color kInk = Color::Hex(0x22304A);
constexpr float kSlotWidth = 1020;

Engine::Text& Plain(SceneObject& parent, const char* name, const Place& place, std::string text,
                    int fontSize, Color color, TextAnchor alignment = TextAnchor::MiddleLeft) {
    return Ui::Label(parent, name, place, std::move(text), fontSize, color, alignment, false);
}

// The bar that fills while a car is processed, with its percentage.
struct ProgressParts {
    SceneObject& root;
    Engine::Image& bar;
    Engine::Text& percent;
};

ProgressParts Progress(SceneObject& card) {
    SceneObject& root = Ui::Node(card, "Progress", {{0, 0}, {560, 40}, {130, 10}, {0, 0}});
    Ui::Panel(root, "Track", {{0, 0.5f}, {460, 22}, {}, {0, 0.5f}}, Color::Hex(0xD5D9E0), 11)
        .raycastTarget = false;
    auto& bar =
        Ui::Panel(root, "Bar", {{0, 0.5f}, {460, 22}, {}, {0, 0.5f}}, Color::Hex(0x2FBF5B), 11);
    bar.raycastTarget = false;
    bar.type = Engine::ImageType::Filled;
    bar.fillMethod = Engine::FillMethod::Horizontal;
    bar.SetFillAmount(0.0f);
    Engine::Text& percent = Plain(root, "Percent", {{0, 0.5f}, {100, 40}, {470, 0}, {0, 0.5f}},
                                  "0%", 30, Color::Hex(0x2FBF5B));
    root.SetActive(false);
    return {root, bar, percent};
}

Engine::Text& PriceLabel(SceneObject& face) {
    Engine::Text& price = Ui::Label(face, "Price", {{0.5f, 0}, {280, 70}, {0, 46}, {0.5f, 0.5f}},
                                    "0$", 52, Layout::kPriceColor);
    price.bestFit = true;
    return price;
}

// The buy buttons on the right of a row: level up (or the MAX badge in its place) and open,
// with the note a refused tap shows.
struct BuyParts {
    SceneObject& levelUpArea;
    PriceLookWidgets levelUp;
    PriceLookWidgets open;
};

BuyParts Buttons(SceneObject& card) {
    const Place right{{1, 0.5f}, {300, 136}, {-16, 0}, {1, 0.5f}};
    SceneObject& area = Ui::Node(card, "Level up area", right);
    // Where the level-up button was, once the station is at its last level.
    SceneObject& badge = Ui::Panel(area, "Max", {{0.5f, 0.5f}, {220, 110}, {}, {0.5f, 0.5f}},
                                   Color::Hex(0xF2B705), 55)
                             .GetSceneObject();
    badge.GetComponent<Engine::Image>()->raycastTarget = false;
    Ui::Icon(badge, "Star", {{0, 0.5f}, {64, 64}, {14, 0}, {0, 0.5f}},
             Ui::UiAtlas()->GetSprite("icon_star"));
    Ui::Label(badge, "Caption", {{0, 0.5f}, {130, 90}, {80, 2}, {0, 0.5f}}, "MAX", 56);
    const auto up =
        Ui::PushButton(area, "Level up button", {{0.5f, 0.5f}, {300, 136}, {}, {0.5f, 0.5f}},
                       Layout::kLevelUpColor, "", 0);
    Ui::Label(up.face->GetSceneObject(), "Caption", {{0.5f, 1}, {280, 50}, {0, -30}, {0.5f, 0.5f}},
              "LEVEL UP", 36);
    Engine::Text& upPrice = PriceLabel(up.face->GetSceneObject());

    const auto open = Ui::PushButton(card, "Open button", right, Layout::kOpenColor, "", 0);
    Ui::Label(open.face->GetSceneObject(), "Caption",
              {{0.5f, 1}, {280, 50}, {0, -30}, {0.5f, 0.5f}}, "OPEN", 40);
    Engine::Text& openPrice = PriceLabel(open.face->GetSceneObject());

    // Beside the buttons, over the time rows, when a tap cannot pay.
    auto& note = Ui::Panel(card, "Short of coins", {{1, 0.5f}, {380, 76}, {-330, 0}, {1, 0.5f}},
                           Color::Hex(0xB3261E), 38);
    note.raycastTarget = false;
    Ui::FillLabel(note.GetSceneObject(), "Note", "Not enough coins", 38);
    auto& pop = note.GetSceneObject().AddComponent<Utilities::PopEffect>();
    pop.duration = 1.6f;
    pop.rise = 24.0f;
    pop.swell = 0.12f;
    note.GetSceneObject().SetActive(false);
    return {.levelUpArea = area,
            .levelUp = {.button = up.button,
                        .face = up.face,
                        .price = upPrice,
                        .note = note.GetSceneObject()},
            .open = {.button = open.button,
                     .face = open.face,
                     .price = openPrice,
                     .note = note.GetSceneObject()}};
}

// A clock beside a time row: the times are seconds.
void Clock(SceneObject& card, const char* name, float y) {
    Ui::Icon(card, name, {{0, 1}, {40, 40}, {470, y}, {0, 1}},
             Ui::UiAtlas()->GetSprite("icon_clock"))
        .color = Color::Hex(0x7A8599);
}

StationRow Slot(SceneObject& menu, const ScreenPictures& pictures, int station,
                const std::string& name) {
    const int office = station / kStationsPerOffice;
    const int row = station % kStationsPerOffice;
    const Place place{{0.5f, 1},
                      {kSlotWidth, Layout::kSlotHeight},
                      {0, -128 - row * (Layout::kSlotHeight + 10)},
                      {0.5f, 1}};
    SceneObject& card =
        Ui::Panel(menu, "Slot " + std::to_string(station + 1), place, Color::White(), 34)
            .GetSceneObject();
    SceneObject& badge = Ui::Panel(card, "Badge", {{0, 0.5f}, {96, 96}, {18, 0}, {0, 0.5f}},
                                   OfficeColor(office + 1, true), 48)
                             .GetSceneObject();
    Ui::FillLabel(badge, "Number", std::to_string(station + 1), 56);
    Engine::Text& title =
        Plain(card, "Name", {{0, 1}, {330, 56}, {130, -8}, {0, 1}}, name, 44, kInk);
    Engine::Text& level = Plain(card, "Level", {{0, 1}, {330, 48}, {130, -64}, {0, 1}}, "LEVEL.1",
                                38, OfficeColor(office + 1, false));
    Clock(card, "Time clock", -17);
    Engine::Text& time =
        Plain(card, "Time", {{0, 1}, {180, 50}, {516, -12}, {0, 1}}, "Time 0", 38, kInk);
    Clock(card, "Next clock", -71);
    Plain(card, "Next caption", {{0, 1}, {84, 50}, {516, -66}, {0, 1}}, "NEXT", 32,
          Color::Hex(0x7A8599));
    Engine::Text& nextTime = Plain(card, "Next time", {{0, 1}, {90, 50}, {608, -66}, {0, 1}}, "0",
                                   38, Color::Hex(0x2FBF5B));
    const ProgressParts progress = Progress(card);
    SceneObject& block =
        Ui::Panel(card, "Closed cover", {{0, 0.5f}, {700, Layout::kSlotHeight}, {}, {0, 0.5f}},
                  Color(0.6f, 0.64f, 0.7f), 34)
            .GetSceneObject();
    Ui::Icon(block, "Lock", {{0, 0.5f}, {96, 96}, {150, 0}, {0.5f, 0.5f}},
             pictures.icons->GetSprite("icon_lock"));
    Ui::Label(block, "Closed name", {{0, 0.5f}, {460, 60}, {220, 30}, {0, 0.5f}}, name, 44,
              Color::White(), TextAnchor::MiddleLeft);
    Ui::Label(block, "Closed", {{0, 0.5f}, {460, 50}, {220, -32}, {0, 0.5f}}, "CLOSED - OPEN IT!",
              34, Color::Hex(0xFFE27A), TextAnchor::MiddleLeft);
    BuyParts buy = Buttons(card);
    return {.title = {._LevelUpObject = buy.levelUpArea,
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
            .open = std::move(buy.open)};
}

}  // namespace

StationMenu BuildStationMenu(SceneObject& canvas, const ScreenPictures& pictures,
                             const std::array<std::string, kStations>& stationNames) {
    SceneObject& root =
        Ui::Panel(canvas, "Station menu",
                  {{0.5f, 0}, {Ui::kReference.x, Layout::kMenuHeight}, {}, {0.5f, 0}},
                  Color::Hex(0xEEF1F6), 56)
            .GetSceneObject();
    SceneObject& tabs =
        Ui::Node(root, "Office tabs", {{0.5f, 1}, {1040, 100}, {0, -18}, {0.5f, 1}});
    auto& group = tabs.AddComponent<Engine::ToggleGroup>();
    std::array<Engine::Toggle*, kOffices> toggles{};
    for (int office = 0; office < kOffices; ++office) {
        const auto tab =
            Ui::Switch(tabs, "Office tab " + std::to_string(office + 1),
                       {{0.5f, 0.5f}, {336, 96}, {(office - 1) * 348.0f, 0}, {0.5f, 0.5f}},
                       Color::Hex(0xC3CAD6), OfficeColor(office + 1, true),
                       "OFFICE " + std::to_string(office + 1), 44);
        tab.toggle->group = &group;
        toggles[static_cast<size_t>(office)] = tab.toggle;
    }
    StationMenu menu{.root = root,
                     .tabs = {._Step01Toggle = toggles[0],
                              ._Step02Toggle = toggles[1],
                              ._Step03Toggle = toggles[2]},
                     .rows = {}};
    for (int station = 0; station < kStations; ++station) {
        menu.rows[static_cast<size_t>(station)] =
            Slot(root, pictures, station, stationNames[static_cast<size_t>(station)]);
    }
    return menu;
}

}  // namespace Tycoon::Scene
