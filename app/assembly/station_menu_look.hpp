#pragma once

#include <string>

#include "app/assembly/look_parts.hpp"
#include "app/assembly/office_tabs.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/render/color.hpp"

namespace Tycoon::Scene {

// The station menu's height, which the screens over it keep clear of.
inline constexpr float kMenuHeight = 828;

// The station menu at the bottom of the portrait column, in canvas units: the office tabs
// and, per station, a row card with the name, level, times, progress and buy buttons. No
// label is under 41 units, which is 12 pixels on a 320-pixel-wide phone.
struct StationMenuLook {
    // The menu.
    PanelLook menu{{{0.5f, 0}, {Ui::kReference.x, kMenuHeight}, {}, {0.5f, 0}},
                   Engine::Color::Hex(0xEEF1F6),
                   56};
    OfficeTabsLook tabs{{{0.5f, 1}, {1040, 164}, {0, -16}, {0.5f, 1}},
                        {336, 164},
                        348,
                        Engine::Color::Hex(0xC3CAD6),
                        44};
    // The caption's place once the capacity line sits under it.
    Ui::Place tabCaption{{0.5f, 1}, {320, 52}, {0, -8}, {0.5f, 1}};
    // Under the caption, on two lines where one is too narrow: the office's cars per minute
    // beside the road's rate.
    TextLook tabCapacity{{{0.5f, 0}, {262, 98}, {0, 6}, {0.5f, 0}}, 41};
    // On the tab's corner while the office holds the road back.
    PanelLook bottleneck{
        {{1, 1}, {56, 56}, {-6, -6}, {0.5f, 0.5f}}, Engine::Color::Hex(0xE5484D), 28};
    int bottleneckFontSize = 44;
    std::string bottleneckText = "!";

    // A row's card; row r of an office sits `rowTop + r * (rowSize.y + rowGap)` below the
    // menu's top. Left of the buy buttons, three lines: the name; the level and the time;
    // the progress and the next level's time.
    Engine::Vector2 rowSize{1020, 200};
    float rowTop = 192;
    float rowGap = 10;
    float rowRadius = 34;
    // The station's number on its office's colour.
    Ui::Place badge{{0, 0.5f}, {84, 84}, {14, 0}, {0, 0.5f}};
    float badgeRadius = 42;
    int badgeFontSize = 52;
    TextLook name{{{0, 1}, {490, 56}, {112, -12}, {0, 1}}, 44, Engine::Color::Hex(0x22304A)};
    // In the office's darker colour.
    TextLook level{{{0, 1}, {218, 50}, {112, -72}, {0, 1}}, 41};
    std::string levelCaption = "LEVEL.1";
    Ui::Place timeClock{{0, 1}, {40, 40}, {334, -77}, {0, 1}};
    Ui::Place nextClock{{0, 1}, {40, 40}, {334, -135}, {0, 1}};
    Engine::Color clockColor = Engine::Color::Hex(0x7A8599);
    TextLook time{{{0, 1}, {224, 50}, {380, -72}, {0, 1}}, 41, Engine::Color::Hex(0x22304A)};
    std::string timeCaption = "Time 0";
    TextLook nextCaption{
        {{0, 1}, {126, 50}, {380, -130}, {0, 1}}, 41, Engine::Color::Hex(0x7A8599)};
    std::string nextCaptionText = "NEXT";
    TextLook nextTime{{{0, 1}, {96, 50}, {508, -130}, {0, 1}}, 41, Engine::Color::Hex(0x2FBF5B)};

    // The progress of the car being processed, its percentage over the bar.
    Ui::Place progress{{0, 1}, {210, 44}, {112, -133}, {0, 1}};
    PanelLook progressTrack{
        {{0.5f, 0.5f}, {210, 44}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0xD5D9E0), 22};
    PanelLook progressBar{{{0, 0.5f}, {210, 44}, {}, {0, 0.5f}}, Engine::Color::Hex(0x2FBF5B), 22};
    TextLook percent{
        {{0.5f, 0.5f}, {210, 44}, {0, 2}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0x22304A)};

    // The cover over a closed station's row, up to the buy buttons.
    PanelLook closedCover{
        {{0, 0.5f}, {604, 200}, {}, {0, 0.5f}}, Engine::Color(0.6f, 0.64f, 0.7f), 34};
    Ui::Place lock{{0, 0.5f}, {80, 80}, {56, 0}, {0.5f, 0.5f}};
    TextLook closedName{{{0, 0.5f}, {496, 60}, {104, 32}, {0, 0.5f}}, 44};
    TextLook closed{
        {{0, 0.5f}, {496, 54}, {104, -32}, {0, 0.5f}}, 41, Engine::Color::Hex(0xFFE27A)};
    std::string closedCaption = "CLOSED - OPEN IT!";

    // The buy buttons on the right of a row, the MAX badge in the level-up button's place
    // at the last level, and the note a refused tap shows.
    Ui::Place buyButton{{1, 0.5f}, {390, 180}, {-16, 0}, {1, 0.5f}};
    PanelLook maxBadge{
        {{0.5f, 0.5f}, {240, 120}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0xF2B705), 60};
    Ui::Place maxStar{{0, 0.5f}, {64, 64}, {18, 0}, {0, 0.5f}};
    TextLook maxCaption{{{0, 0.5f}, {140, 90}, {88, 2}, {0, 0.5f}}, 56};
    std::string maxCaptionText = "MAX";
    Engine::Color levelUpColor{0.184f, 0.749f, 0.357f, 1.0f};
    Engine::Color openColor{1.0f, 0.541f, 0.122f, 1.0f};
    TextLook levelUpCaption{{{0.5f, 1}, {370, 48}, {0, -30}, {0.5f, 0.5f}}, 41};
    std::string levelUpCaptionText = "LEVEL UP";
    TextLook openCaption{{{0.5f, 1}, {370, 48}, {0, -30}, {0.5f, 0.5f}}, 41};
    std::string openCaptionText = "OPEN";
    // What the purchase adds to the income, between the caption and the price.
    TextLook gain{{{0.5f, 1}, {380, 46}, {0, -74}, {0.5f, 0.5f}}, 41};
    TextLook price{{{0.5f, 0}, {370, 56}, {0, 40}, {0.5f, 0.5f}},
                   46,
                   Engine::Color{1.0f, 0.953f, 0.690f, 1.0f}};
    // Over the name, leaving the level, the times and the price readable.
    PanelLook shortNote{{{0, 1}, {460, 60}, {108, -8}, {0, 1}}, Engine::Color::Hex(0xB3261E), 30};
    int shortNoteFontSize = 41;
    std::string shortNoteText = "Not enough coins";

    // Over the whole row of a station tapped in the world, for a moment.
    PanelLook marked{
        {{0.5f, 0.5f}, {1020, 170}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0xFFD23F, 0.35f), 34};
};

}  // namespace Tycoon::Scene
