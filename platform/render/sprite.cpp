/*
 * Cuts named sprites out of textures and builds whole atlases from JSON descriptions. Loading
 * opens the atlas texture once, then checks and converts the entries one by one into sprites that
 * share it. Atlas files count rows from the top while sprite rectangles count from the bottom, so
 * the conversion happens during loading. JSON and image failures leave as SpriteAtlasError.
 */
#include "platform/render/sprite.hpp"

#include <array>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/render/image_file.hpp"

namespace Engine {

// The texture must not be null: its size is read first, and only then is the pointer moved into
// the sprite.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->rect =
        Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::UvRect() const {
    // Without a texture the full 0..1 range is returned. Otherwise pixels become fractions: x 128
    // and width 64 in a 256 pixel wide texture give 0.5 and 0.25.
    if (!texture) {
        return Rect(0, 0, 1, 1);
    }
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    // The name is copied first because the next statement moves the sprite away. A second sprite
    // of the same name replaces the first.
    auto key = sprite->name;
    sprites_[key] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& jsonFile) {
    std::ifstream in(jsonFile);
    if (!in) {
        throw SpriteAtlasError("cannot open sprite atlas " + jsonFile.string());
    }
    try {
        const auto doc = nlohmann::json::parse(in);
        // This reads just the image's size, which is enough for the bounds checks below.
        auto texture =
            Texture2D::Load(jsonFile.parent_path() / doc.at("texture").get<std::string>());
        const float ppu = doc.value("pixelsPerUnit", 100.0f);
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->name = doc.value("name", jsonFile.stem().string());
        for (const auto& entry : doc.at("sprites")) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = entry.at("name").get<std::string>();
            const float x = entry.at("x").get<float>(), y = entry.at("y").get<float>();
            const float w = entry.at("width").get<float>(), h = entry.at("height").get<float>();
            if (w <= 0 || h <= 0 || x < 0 || y < 0 ||
                x + w > static_cast<float>(texture->Width()) ||
                y + h > static_cast<float>(texture->Height())) {
                throw SpriteAtlasError("sprite atlas " + jsonFile.string() + ": sprite \"" +
                                       sprite->name + "\" lies outside its " +
                                       std::to_string(texture->Width()) + "x" +
                                       std::to_string(texture->Height()) + " texture");
            }
            // Flips the row origin: in a 256 pixel high texture, an entry with y 0 and height 64
            // gets a rect.y of 192.
            sprite->rect = Rect(x, static_cast<float>(texture->Height()) - y - h, w, h);
            if (entry.contains("pivot")) {
                sprite->pivot = {entry["pivot"].at(0).get<float>(),
                                 entry["pivot"].at(1).get<float>()};
            }
            if (entry.contains("border")) {
                const auto b = entry["border"].get<std::array<float, 4>>();
                // Opposite borders may meet but not overlap: left 40 and right 30 are refused on a
                // picture 64 wide.
                if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > w ||
                    b[1] + b[3] > h) {
                    throw SpriteAtlasError(
                        "sprite atlas " + jsonFile.string() + ": the border of \"" + sprite->name +
                        "\" does not fit its " + std::to_string(static_cast<int>(w)) + "x" +
                        std::to_string(static_cast<int>(h)) + " picture");
                }
                // The file gives left, top, right, bottom while SpriteBorder holds left, bottom,
                // right, top, so the second and fourth values swap.
                sprite->border = {b[0], b[3], b[2], b[1]};
            }
            sprite->pixelsPerUnit = ppu;
            sprite->texture = texture;
            atlas->Add(std::move(sprite));
        }
        return atlas;
    } catch (const nlohmann::json::exception& e) {
        // The SpriteAtlasErrors thrown above match neither handler and pass through unchanged.
        throw SpriteAtlasError("sprite atlas " + jsonFile.string() + " is not valid: " + e.what());
    } catch (const ImageFileError& e) {
        throw SpriteAtlasError("sprite atlas " + jsonFile.string() + ": " + e.what());
    }
}

}  // namespace Engine
