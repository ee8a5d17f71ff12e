/*
 * Lays the pictures out on a grid of eight columns in one texture, has the caller's function paint
 * each cell, and adds a sprite for each to an atlas. Cells follow the order of the names, and all
 * sprites share ownership of the texture.
 */
#include "app/scene/atlas_packer.hpp"

#include <algorithm>

namespace Tycoon::Scene {

std::shared_ptr<Engine::SpriteAtlas> PackAtlas(
    const std::string& atlasName, const std::vector<std::string>& names, int cell,
    const std::function<void(PixelCanvas&, const std::string&)>& draw) {
    constexpr int kColumns = 8;
    // Counting at least one keeps an empty list from asking for a texture of height zero.
    const int count = std::max<int>(1, static_cast<int>(names.size()));
    // Rounds up to whole rows: 18 names need 3, and 8 names need 1.
    const int rows = (count + kColumns - 1) / kColumns;
    auto texture =
        std::make_shared<Engine::Texture2D>(kColumns * cell, rows * cell, Engine::Color::Clear());
    texture->name = atlasName;
    auto atlas = std::make_shared<Engine::SpriteAtlas>();
    atlas->name = atlasName;
    for (size_t i = 0; i < names.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        PixelCanvas canvas(*texture, col * cell, row * cell, cell, cell);
        draw(canvas, names[i]);
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = names[i];
        sprite->texture = texture;
        // Canvas rows count from the top but sprite rectangles from the bottom, so y is flipped.
        // With 3 rows of 128 pixels the texture is 384 high and row 0 gets y 256.
        sprite->rect = Engine::Rect(static_cast<float>(col * cell),
                                    static_cast<float>(texture->Height() - (row + 1) * cell),
                                    static_cast<float>(cell), static_cast<float>(cell));
        atlas->Add(std::move(sprite));
    }
    // Called once, after the last cell is painted, so that it covers every picture.
    texture->Apply();
    return atlas;
}

}  // namespace Tycoon::Scene
