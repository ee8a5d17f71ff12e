#pragma once

#include <string>

#include "app/assembly/station_menu_look.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/render/color.hpp"

namespace Tycoon::Scene {

// The HUD over the world, in canvas units of the portrait column: the coin and car
// counters, the income rate, the keys, the option and office buttons, the free coins and
// the boost just over the station menu, and the start screen's logo and button.
struct HudLook {
    // The counters: a dark pill with an icon and a number.
    Engine::Color counterColor = Engine::Color::Hex(0x16233A, 0.78f);
    float counterRadius = 56;
    int counterFontSize = 62;
    Ui::Place coins{{0, 1}, {440, 116}, {30, -36}, {0, 1}};
    Ui::Place cars{{1, 1}, {320, 116}, {-30, -36}, {1, 1}};
    PanelLook income{
        {{0, 1}, {354, 60}, {38, -154}, {0, 1}}, Engine::Color::Hex(0x16233A, 0.6f), 30};
    TextLook incomeRate{
        {{0.5f, 0.5f}, {344, 58}, {0, 2}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0x9BF2B4)};
    // In the top bar, just left of the car counter: the cars on the road now, which pay at
    // the stations before the counter (cars through the road's end) moves.
    PanelLook onRoad{
        {{1, 1}, {240, 60}, {-360, -64}, {1, 1}}, Engine::Color::Hex(0x16233A, 0.6f), 30};
    TextLook onRoadCount{
        {{0.5f, 0.5f}, {230, 58}, {0, 2}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0xCFE3FF)};
    Ui::Place keys{{0, 1}, {330, 100}, {36, -216}, {0, 1}};
    float keySpacing = 108;

    ButtonLook optionButton{{{1, 1}, {124, 124}, {-36, -170}, {1, 1}},
                            Engine::Color::Hex(0x5B6B82)};
    ButtonLook officeButton{{{1, 1}, {160, 160}, {-36, -320}, {1, 1}},
                            Engine::Color::Hex(0x8E5BE8)};
    TextLook officeCaption{{{0.5f, 0}, {204, 60}, {0, -36}, {0.5f, 0.5f}}, 41};
    std::string officeCaptionText = "OFFICES";

    // The free coins: the gift, its amount tag, its caption and the cooldown cover over both.
    Ui::Place freeCoin{{0, 0}, {220, 220}, {30, kMenuHeight + 50}, {0, 0}};
    PanelLook freeCoinTag{
        {{0.5f, 0}, {210, 70}, {0, -10}, {0.5f, 0.5f}}, Engine::Color::Hex(0x219653), 35};
    TextLook freeCoinValue{{{0.5f, 0.5f}, {190, 70}, {}, {0.5f, 0.5f}}, 46};
    std::string freeCoinValueText = "300$";
    TextLook freeCoinCaption{
        {{0.5f, 1}, {260, 56}, {0, 10}, {0.5f, 0}}, 44, Engine::Color::Hex(0xFFE27A)};
    std::string freeCoinCaptionText = "FREE";
    PanelLook cooldown{{{0.5f, 0}, {232, 276}, {0, -48}, {0.5f, 0}},
                       Engine::Color(0.05f, 0.07f, 0.12f, 0.72f),
                       40};
    TextLook remain{{{0.5f, 0.5f}, {220, 90}, {}, {0.5f, 0.5f}}, 70};
    std::string remainText = "60s";

    // The boost: its button inside a radial meter, its caption and the speed-up badge.
    Ui::Place boost{{1, 0}, {240, 240}, {-30, kMenuHeight + 40}, {1, 0}};
    Engine::Color meterTrack = Engine::Color::Hex(0x16233A, 0.7f);
    Engine::Color meter = Engine::Color::Hex(0xFFD23F);
    PanelLook boostButton{
        {{0.5f, 0.5f}, {180, 180}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0xFF8A1F), 90};
    Ui::Place boostIcon{{0.5f, 0.5f}, {140, 140}, {0, 4}, {0.5f, 0.5f}};
    TextLook boostCaption{
        {{0.5f, 1}, {260, 56}, {0, 10}, {0.5f, 0}}, 44, Engine::Color::Hex(0xFFE27A)};
    std::string boostCaptionText = "BOOST";
    PanelLook speedUp{{{1, 0}, {120, 70}, {10, 0}, {1, 0}}, Engine::Color::Hex(0xE5484D), 35};
    int speedUpFontSize = 44;

    // The start screen: the dim over the world, the logo with its tagline (between the keys
    // and the office button's caption above, clear of the free-coin and boost captions
    // below) and the start button under them, above the guide's hint.
    Engine::Color startBlock{0.04f, 0.06f, 0.12f, 0.35f};
    Ui::Place logo{{0.5f, 1}, {480, 240}, {0, -320}, {0.5f, 1}};
    TextLook tagline{{{0.5f, 0}, {900, 64}, {0, -36}, {0.5f, 0.5f}}, 42};
    std::string taglineText = "SERVE CARS - EARN COINS - GROW";
    ButtonLook startButton{{{0.5f, 0}, {500, 170}, {0, kMenuHeight + 372}, {0.5f, 0.5f}},
                           Engine::Color::Hex(0x2FBF5B)};
    int startFontSize = 96;
    std::string startCaption = "START";
};

}  // namespace Tycoon::Scene
