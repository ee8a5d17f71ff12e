#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/vector2.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/texture.hpp"

namespace Engine {

// The edges of a stretchable (9-slice) sprite, in its pixels: the corners keep their size,
// the edges stretch one way, the middle both.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A rectangle of a texture (pixels from its lower-left corner) with a pivot (0..1).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name);
    // Texture coordinates of the rectangle.
    Rect UvRect() const;
};

class SpriteAtlasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Named sprites that share one texture.
class SpriteAtlas {
public:
    std::string name;

    void Add(std::shared_ptr<Sprite> sprite);
    // The sprite of that name; null when the atlas holds none.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }

    // Reads an atlas description (JSON): {"texture": "file.png", "pixelsPerUnit": 100,
    // "sprites": [{"name": "50coin", "x": 0, "y": 0, "width": 64, "height": 64,
    // "pivot": [0.5, 0.5], "border": [left, top, right, bottom]}]}. Sprite rectangles and
    // borders are in image pixels from the top-left corner, as image editors show them; the
    // texture path is relative to the JSON file.
    // Throws SpriteAtlasError naming the file and what is wrong.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& jsonFile);

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace Engine
