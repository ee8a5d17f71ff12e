#include "tools/art/atlas_writer.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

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
        if (sprites[i].border != std::array<int, 4>{0, 0, 0, 0}) {
            entry["border"] = sprites[i].border;
        }
        list.push_back(std::move(entry));
    }
    std::filesystem::create_directories(folder);
    Engine::WritePng(folder / (stem + ".png"), sheet.ToImage());
    const nlohmann::json doc{
        {"name", stem}, {"texture", stem + ".png"}, {"pixelsPerUnit", 100}, {"sprites", list}};
    const std::filesystem::path json = folder / (stem + ".json");
    std::ofstream out(json);
    out << doc.dump(1) << "\n";
    if (!out) {
        throw std::runtime_error("cannot write " + json.string() +
                                 "; check that the folder is writable");
    }
}

}  // namespace Art
