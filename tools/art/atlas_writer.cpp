/*
 * Builds one texture sheet from separate sprite canvases and saves it as a PNG with a JSON
 * description. A first pass rejects repeated names and collects sizes; the packer's rectangles are
 * then read by index, so packing.rects[i] has to belong to sprites[i]. Drawing and the JSON list
 * share that loop, which keeps the stored positions equal to the pixels. The disk is touched after
 * this work is done, so a repeated name throws before a folder or file is created.
 */
#include "tools/art/atlas_writer.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "tools/art/colour_bleed.hpp"
#include "tools/art/packer.hpp"

namespace Art {

void WriteAtlas(const std::filesystem::path& folder, const std::string& stem,
                const std::vector<SpriteArt>& sprites, int sheetWidth) {
    std::set<std::string> names;
    std::vector<PackedRect> sizes;
    for (const SpriteArt& sprite : sprites) {
        if (!names.insert(sprite.name).second) {
            throw std::runtime_error("the atlas " + stem + " would hold the sprite \"" +
                                     sprite.name + "\" twice");
        }
        sizes.push_back({0, 0, sprite.canvas.Width(), sprite.canvas.Height()});
    }
    const Packing packing = PackShelves(sizes, sheetWidth, 4);
    Canvas sheet(packing.width, packing.height);
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const PackedRect& r = packing.rects[i];
        sheet.Draw(sprites[i].canvas, r.x, r.y);
        nlohmann::json entry{{"name", sprites[i].name},
                             {"x", r.x},
                             {"y", r.y},
                             {"width", r.width},
                             {"height", r.height},
                             {"pivot", {sprites[i].pivot.x, sprites[i].pivot.y}}};
        // The key is written when at least one side is non-zero, so a reader has to treat a
        // missing "border" as no stretching.
        if (sprites[i].border != std::array<int, 4>{0, 0, 0, 0}) {
            entry["border"] = sprites[i].border;
        }
        list.push_back(std::move(entry));
    }
    // Both files are written beside their final names first, so a failure leaves the
    // atlas that was there before intact.
    std::filesystem::create_directories(folder);
    const std::filesystem::path png = folder / (stem + ".png");
    const std::filesystem::path json = folder / (stem + ".json");
    const std::filesystem::path pngPart = folder / (stem + ".png.part");
    const std::filesystem::path jsonPart = folder / (stem + ".json.part");
    Engine::RgbaImage image = sheet.ToImage();
    // ToImage turns fully transparent pixels black, so the edge colours have to be spread after it
    // and before the PNG is encoded.
    BleedColours(image, 4);
    Engine::WritePng(pngPart, image);
    const nlohmann::json doc{
        {"name", stem}, {"texture", stem + ".png"}, {"pixelsPerUnit", 100}, {"sprites", list}};
    {
        std::ofstream out(jsonPart);
        out << doc.dump(1) << "\n";
        // Flushing here brings a late write error to light while it can still be thrown; the
        // enclosing block then closes the stream before the renames.
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + jsonPart.string() +
                                     "; check that the folder is writable");
        }
    }
    std::filesystem::rename(pngPart, png);
    std::filesystem::rename(jsonPart, json);
}

}  // namespace Art
