#pragma once

#include "platform/core/vector2.hpp"
#include "platform/render/color.hpp"

// Where the demo overlays put their widgets, in canvas units of the reference screen;
// the windowed test reads the screenshot at these places.
namespace Tycoon::OverlayLayout {

inline constexpr Engine::Vector2 kReferenceResolution{720, 1280};
// The button that pauses the traffic: centred at the bottom.
inline constexpr Engine::Vector2 kButtonSize{320, 104};
inline constexpr float kButtonBottom = 72;
inline constexpr Engine::Color kButtonColor = Engine::Color::Hex(0xF5A623);
// The bar along the top that holds the counter.
inline constexpr float kTopBarHeight = 128;

}  // namespace Tycoon::OverlayLayout
