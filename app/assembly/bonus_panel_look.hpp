#pragma once

#include <string>

#include "app/assembly/look_parts.hpp"

namespace Tycoon::Scene {

// The bonus-box panel's card: the title and hint, the keys and the next find under them,
// the grid of six boxes, and the key and close buttons below.
struct BonusPanelLook {
    PanelLook card{
        {{0.5f, 0.5f}, {1000, 1380}, {0, 40}, {0.5f, 0.5f}}, Engine::Color::Hex(0x5B3FB5), 60};
    TextLook title{
        {{0.5f, 1}, {900, 100}, {0, -66}, {0.5f, 0.5f}}, 88, Engine::Color::Hex(0xFFD23F)};
    std::string titleText = "BONUS BOXES";
    TextLook hint{
        {{0.5f, 1}, {900, 56}, {0, -144}, {0.5f, 0.5f}}, 44, Engine::Color::Hex(0xE0D6FF)};
    std::string hintText = "EACH KEY OPENS ONE BOX";
    Ui::Place keys{{0, 1}, {360, 100}, {60, -270}, {0, 1}};
    float keySpacing = 110;
    PanelLook nextFind{{{1, 1}, {290, 264}, {-50, -192}, {1, 1}}, Engine::Color::Hex(0x3A2A6B), 36};
    TextLook nextCaption{
        {{0.5f, 1}, {280, 50}, {0, -32}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0xFFE27A)};
    std::string nextCaptionText = "NEXT FIND";
    Ui::Place nextPicture{{0.5f, 0.5f}, {180, 180}, {0, -28}, {0.5f, 0.5f}};

    // The boxes, three to a row, `cellStep` apart.
    Ui::Place grid{{0.5f, 1}, {900, 640}, {0, -480}, {0.5f, 1}};
    Engine::Vector2 cellStep{300, 160};
    PanelLook box{{{0.5f, 0.5f}, {270, 300}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0x3A2A6B), 40};
    Ui::Place closedBox{{0.5f, 0.5f}, {200, 200}, {0, 30}, {0.5f, 0.5f}};
    // On two lines under the closed box.
    TextLook tap{{{0.5f, 0}, {260, 96}, {0, 30}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0xFFE27A)};
    std::string tapText = "TAP TO OPEN";
    Ui::Place prize{{0.5f, 0.5f}, {230, 230}, {}, {0.5f, 0.5f}};
    Ui::Place burst{{0.5f, 0.5f}, {320, 320}, {}, {0.5f, 0.5f}};

    // Between the boxes and the buttons: a find's rise of its office's pay.
    PanelLook payRise{
        {{0.5f, 0}, {900, 64}, {0, 226}, {0.5f, 0.5f}}, Engine::Color::Hex(0x2FBF5B), 32};
    int payRiseFontSize = 41;

    ButtonLook keyAdd{{{0.5f, 0}, {560, 140}, {-170, 120}, {0.5f, 0.5f}},
                      Engine::Color::Hex(0xFF8A1F)};
    std::string keyAddCaption = "+3 KEYS";
    int keyAddFontSize = 60;
    ButtonLook close{{{0.5f, 0}, {300, 140}, {280, 120}, {0.5f, 0.5f}},
                     Engine::Color::Hex(0xE5484D)};
    std::string closeCaption = "CLOSE";
    int closeFontSize = 56;
};

}  // namespace Tycoon::Scene
