#pragma once

#include "app/assembly/look_parts.hpp"

namespace Tycoon::Scene {

// The cues laid over the screens: a bought step's coin bursts, on its slot and over its
// building, and the payout pills at the screen's edges.
struct PlayerCuesLook {
    Ui::Place slotBurst{{1, 0.5f}, {220, 220}, {-166, 0}, {0.5f, 0.5f}};
    // The world burst's holder follows the building on screen; the burst pops inside it.
    Ui::Place worldHolder{{0.5f, 0.5f}, {10, 10}, {}, {0.5f, 0.5f}};
    Ui::Place worldBurst{{0.5f, 0.5f}, {300, 300}, {}, {0.5f, 0.5f}};

    PanelLook payoutPill{
        {{0.5f, 0.5f}, {170, 64}, {}, {0.5f, 0.5f}}, Engine::Color::Hex(0x16233A, 0.85f), 32};
    TextLook payoutAmount{
        {{0.5f, 0.5f}, {150, 60}, {0, 2}, {0.5f, 0.5f}}, 40, Engine::Color::Hex(0xFFD23F)};
    // The pill's pop as it shows: its length in seconds, how far it rises, how much it swells.
    float payoutPopSeconds = 1.0f;
    float payoutPopRise = 30.0f;
    float payoutPopSwell = 0.2f;
};

}  // namespace Tycoon::Scene
