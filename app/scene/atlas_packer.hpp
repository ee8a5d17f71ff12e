#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/pixel_canvas.hpp"
#include "platform/render/sprite.hpp"

namespace Tycoon::Scene {

// Draws one square picture per name, `cell` pixels a side, into the cells of a shared
// texture and names a sprite after each.
std::shared_ptr<Engine::SpriteAtlas> PackAtlas(
    const std::string& atlasName, const std::vector<std::string>& names, int cell,
    const std::function<void(PixelCanvas&, const std::string&)>& draw);

}  // namespace Tycoon::Scene
