#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene/pixel_canvas.hpp"
#include "platform/render/sprite.hpp"

namespace Tycoon::Scene {

// A gold coin with a dollar sign, centred on (cx, cy).
void DrawCoin(PixelCanvas& canvas, float cx, float cy, float radius);

// The icons of the screens: "coin", "car", "key", "key-slot", "bolt", "sliders",
// "office", "gift", "box", "box-open", "sound", "vibrate", "lock", "close", "check",
// "clock", "play", "star".
std::vector<std::string> UiIconNames();
std::shared_ptr<Engine::SpriteAtlas> BuildUiIcons();

}  // namespace Tycoon::Scene
