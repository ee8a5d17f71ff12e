#pragma once

#include <string>

#include "app/assembly/look_parts.hpp"
#include "app/assembly/office_tabs.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/render/color.hpp"

namespace Tycoon::Scene {

// The station menu's height, which the screens over it keep clear of.
inline constexpr float kMenuHeight = 676;

// The station menu at the bottom of the portrait column, in canvas units: the office tabs
// and, per station, a row card with the name, level, times, progress and buy buttons.
struct StationMenuLook {
    // The menu.
    PanelLook menu{{{0.5f, 0}, {Ui::kReference.x, kMenuHeight}, {}, {0.5f, 0}},
                   Engine::Color::Hex(0xEEF1F6),
                   56};
    OfficeTabsLook tabs{{{0.5f, 1}, {1040, 100}, {0, -18}, {0.5f, 1}},
                        {336, 96},
                        348,
                        Engine::Color::Hex(0xC3CAD6),
                        40};
    // The caption's place once the capacity line sits under it.
    Ui::Place tabCaption{{0.5f, 1}, {320, 54}, {0, -6}, {0.5f, 1}};
    // Under the caption: the office's cars per minute beside the road's rate.
    TextLook tabCapacity{{{0.5f, 0}, {320, 34}, {0, 6}, {0.5f, 0}}, 26};
    // On the tab's corner while the office holds the road back.
    PanelLook bottleneck{
        {{1, 1}, {52, 52}, {-6, -6}, {0.5f, 0.5f}}, Engine::Color::Hex(0xE5484D), 26};
    int bottleneckFontSize = 36;
    std::string bottleneckText = "!";

    // A row's card; row r of an office sits `rowTop + r * (rowSize.y + rowGap)` below the
    // menu's top.
    Engine::Vector2 rowSize{1020, 170};
    float rowTop = 128;
    float rowGap = 10;
    float rowRadius = 34;
    // The station's number on its office's colour.
    Ui::Place badge{{0, 0.5f}, {96, 96}, {18, 0}, {0, 0.5f}};
    float badgeRadius = 48;
    int badgeFontSize = 56;
    TextLook name{{{0, 1}, {330, 56}, {130, -8}, {0, 1}}, 44, Engine::Color::Hex(0x22304A)};
    // In the office's darker colour.
    TextLook level{{{0, 1}, {330, 48}, {130, -64}, {0, 1}}, 38};
    std::string levelCaption = "LEVEL.1";
    Ui::Place timeClock{{0, 1}, {40, 40}, {470, -17}, {0, 1}};
    Ui::Place nextClock{{0, 1}, {40, 40}, {470, -71}, {0, 1}};
    Engine::Color clockColor = Engine::Color::Hex(0x7A8599);
    TextLook time{{{0, 1}, {180, 50}, {516, -12}, {0, 1}}, 38, Engine::Color::Hex(0x22304A)};
    std::string timeCaption = "Time 0";
    TextLook nextCaption{{{0, 1}, {84, 50}, {516, -66}, {0, 1}}, 32, Engine::Color::Hex(0x7A8599)};
    std::string nextCaptionText = "NEXT";
    TextLook nextTime{{{0, 1}, {90, 50}, {608, -66}, {0, 1}}, 38, Engine::Color::Hex(0x2FBF5B)};

    // The progress of the car being processed.
    Ui::Place progress{{0, 0}, {560, 40}, {130, 10}, {0, 0}};
    PanelLook progressTrack{
        {{0, 0.5f}, {460, 22}, {}, {0, 0.5f}}, Engine::Color::Hex(0xD5D9E0), 11};
    PanelLook progressBar{{{0, 0.5f}, {460, 22}, {}, {0, 0.5f}}, Engine::Color::Hex(0x2FBF5B), 11};
    TextLook percent{{{0, 0.5f}, {100, 40}, {470, 0}, {0, 0.5f}}, 30, Engine::Color::Hex(0x2FBF5B)};

    // The cover over a closed station's row.
    PanelLook closedCover{
        {{0, 0.5f}, {700, 170}, {}, {0, 0.5f}}, Engine::Color(0.6f, 0.64f, 0.7f), 34};
    Ui::Place lock{{0, 0.5f}, {96, 96}, {150, 0}, {0.5f, 0.5f}};
    TextLook closedName{{{0, 0.5f}, {460, 60}, {220, 30}, {0, 0.5f}}, 44};
    TextLook closed{
        {{0, 0.5f}, {460, 50}, {220, -32}, {0, 0.5f}}, 34, Engine::Color::Hex(0xFFE27A)};
    std::string closedCaption = "CLOSED - OPEN IT!";

    // The buy buttons on the right of a row, the MAX badge in the level-up button's place
    // at the last level, and the note a refused tap shows.
    Ui::Place buyButton{{1, 0.5f}, {300, 136}, {-16, 0}, {1, 0.5f}};
    PanelLook maxBadge{
        {{0.5f, 0.5f}, {220, 110}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0xF2B705), 55};
    Ui::Place maxStar{{0, 0.5f}, {64, 64}, {14, 0}, {0, 0.5f}};
    TextLook maxCaption{{{0, 0.5f}, {130, 90}, {80, 2}, {0, 0.5f}}, 56};
    std::string maxCaptionText = "MAX";
    Engine::Color levelUpColor{0.184f, 0.749f, 0.357f, 1.0f};
    Engine::Color openColor{1.0f, 0.541f, 0.122f, 1.0f};
    TextLook levelUpCaption{{{0.5f, 1}, {280, 40}, {0, -24}, {0.5f, 0.5f}}, 34};
    std::string levelUpCaptionText = "LEVEL UP";
    TextLook openCaption{{{0.5f, 1}, {280, 40}, {0, -24}, {0.5f, 0.5f}}, 36};
    std::string openCaptionText = "OPEN";
    // What the purchase adds to the income, between the caption and the price.
    TextLook gain{{{0.5f, 1}, {280, 30}, {0, -58}, {0.5f, 0.5f}}, 28};
    TextLook price{{{0.5f, 0}, {280, 56}, {0, 36}, {0.5f, 0.5f}},
                   46,
                   Engine::Color{1.0f, 0.953f, 0.690f, 1.0f}};
    // Over the name and level, leaving the times and the price readable.
    PanelLook shortNote{
        {{0, 0.5f}, {310, 76}, {124, 0}, {0, 0.5f}}, Engine::Color::Hex(0xB3261E), 38};
    int shortNoteFontSize = 34;
    std::string shortNoteText = "Not enough coins";

    // Over the whole row of a station tapped in the world, for a moment.
    PanelLook marked{
        {{0.5f, 0.5f}, {1020, 170}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0xFFD23F, 0.35f), 34};
};

}  // namespace Tycoon::Scene
