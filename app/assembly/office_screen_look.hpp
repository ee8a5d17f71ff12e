#pragma once

#include <string>

#include "app/assembly/look_parts.hpp"
#include "app/assembly/office_tabs.hpp"

namespace Tycoon::Scene {

// The office screen's card: the title and hint (on two lines), the office tabs, the chosen look's
// picture, a page of variant toggles per office (three to a row, `variantStep` apart), and
// the unlock and close buttons.
struct OfficeScreenLook {
    PanelLook card{
        {{0.5f, 0.5f}, {1000, 1560}, {0, 0}, {0.5f, 0.5f}}, Engine::Color::Hex(0x1F2A44), 60};
    TextLook title{
        {{0.5f, 1}, {900, 110}, {0, -70}, {0.5f, 0.5f}}, 88, Engine::Color::Hex(0xFFD23F)};
    std::string titleText = "OFFICES";
    TextLook hint{
        {{0.5f, 1}, {920, 100}, {0, -178}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0xCFE3F7)};
    std::string hintText = "FIND BEST PRICES IN BONUS BOXES TO UNLOCK LOOKS";
    OfficeTabsLook tabs{{{0.5f, 1}, {940, 100}, {0, -236}, {0.5f, 1}},
                        {300, 96},
                        315,
                        Engine::Color::Hex(0x44506A),
                        42};
    Ui::Place chosenLook{{0.5f, 1}, {300, 300}, {0, -342}, {0.5f, 1}};

    Ui::Place page{{0.5f, 0}, {920, 600}, {0, 260}, {0.5f, 0}};
    // Above each page: what the office's finds added to its pay per car.
    TextLook payRise{
        {{0.5f, 1}, {900, 48}, {0, 26}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0x7CE08A)};
    Engine::Vector2 variantSize{280, 280};
    Engine::Vector2 variantStep{305, 150};
    Engine::Color variantOff = Engine::Color::Hex(0x2A3550);
    Engine::Color variantOn = Engine::Color::Hex(0xFFD23F);
    float variantRadius = 40;
    Ui::Place variantPicture{{0.5f, 0.5f}, {240, 240}, {}, {0.5f, 0.5f}};
    Engine::Color locked{0.05f, 0.07f, 0.12f, 0.6f};
    Ui::Place padlock{{0.5f, 0.5f}, {120, 120}, {}, {0.5f, 0.5f}};

    ButtonLook unlock{{{0.5f, 0}, {560, 140}, {-180, 120}, {0.5f, 0.5f}},
                      Engine::Color::Hex(0xFF8A1F)};
    std::string unlockCaption = "GET BOXES";
    ButtonLook close{{{0.5f, 0}, {300, 140}, {290, 120}, {0.5f, 0.5f}},
                     Engine::Color::Hex(0xE5484D)};
    std::string closeCaption = "CLOSE";
    int buttonFontSize = 56;
};

}  // namespace Tycoon::Scene
