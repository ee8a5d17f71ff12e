#pragma once

#include <array>

#include "app/assembly/look_parts.hpp"
#include "app/assembly/station_menu_look.hpp"
#include "game/economy/first_session_guide.hpp"

namespace Tycoon::Scene {

// The guide: its hint (on two lines where one is too narrow) between the free gift and the
// boost, just over the station menu, and the arrow that points at the button to tap.
struct GuideLook {
    PanelLook hint{{{0.5f, 0}, {530, 124}, {0, kMenuHeight + 70}, {0.5f, 0}},
                   Engine::Color::Hex(0x16233A, 0.9f),
                   48};
    TextLook text{
        {{0.5f, 0.5f}, {494, 116}, {0, 2}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0xFFE27A)};
    Ui::Place arrow{{0.5f, 0.5f}, {110, 110}, {}, {0.5f, 0.5f}};
    Engine::Color arrowColor = Engine::Color::Hex(0xFFD23F);
    // Where the arrow sits at each step, so it covers no caption, price or gain next to
    // the widget: below START and the keys; beside the gift, the buy buttons (over the
    // menu's edge), the offices button and the boost; above the office tabs.
    std::array<ArrowSide, FirstSessionGuide::kSteps> arrowSides{
        ArrowSide::Below,  // START
        ArrowSide::Right,  // the gift
        ArrowSide::Right,  // level up
        ArrowSide::Right,  // open
        ArrowSide::Above,  // office 2's tab
        ArrowSide::Above,  // office 3's tab
        ArrowSide::Left,   // offices
        ArrowSide::Left,   // boost
        ArrowSide::Below,  // the drone: no arrow
        ArrowSide::Below,  // the keys
    };
};

// A payout label over the world: a pill with a coin and the amount.
struct PayoutLabelLook {
    Ui::Place place{{0.5f, 0.5f}, {220, 90}, {}, {0.5f, 0.5f}};
    Engine::Color pill = Engine::Color::Hex(0x16233A, 0.8f);
    float radius = 45;
    Ui::Place coin{{0, 0.5f}, {74, 74}, {8, 0}, {0, 0.5f}};
    TextLook amount{{{0, 0.5f}, {130, 86}, {86, 2}, {0, 0.5f}}, 56, Engine::Color::Hex(0xFFD23F)};
};

}  // namespace Tycoon::Scene
