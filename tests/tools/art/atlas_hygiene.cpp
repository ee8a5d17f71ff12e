/*
 * Checks an atlas from its files on disk rather than from the drawing code's data. The JSON names
 * the texture, looked up in the same folder, and lists the sprites' rectangles, which are then
 * tested against the image and against each other. Problems are reported with the sprite's name
 * and don't stop the remaining checks.
 */
#include "tests/tools/art/atlas_hygiene.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/render/image_file.hpp"

namespace Art {

void ExpectCleanAtlas(const std::filesystem::path& jsonFile) {
    std::ifstream in(jsonFile);
    const auto doc = nlohmann::json::parse(in);
    const auto image =
        Engine::ReadImage(jsonFile.parent_path() / doc.at("texture").get<std::string>());
    struct Rect {
        std::string name;
        int x, y, w, h;
    };
    std::vector<Rect> rects;
    for (const auto& s : doc.at("sprites")) {
        rects.push_back({s.at("name"), s.at("x"), s.at("y"), s.at("width"), s.at("height")});
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& a = rects[i];
        EXPECT_LE(a.x + a.w, image.width) << a.name;
        EXPECT_LE(a.y + a.h, image.height) << a.name;
        // Comparing only with earlier sprites covers each pair once.
        for (size_t j = 0; j < i; ++j) {
            const Rect& b = rects[j];
            // The comparisons are strict, so sprites that share an edge don't count as
            // overlapping.
            const bool overlap =
                a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << a.name << " overlaps " << b.name;
        }
        int visible = 0;
        for (int y = a.y; y < a.y + a.h; ++y) {
            for (int x = a.x; x < a.x + a.w; ++x) {
                visible += image.At(x, y)[3] > 128 ? 1 : 0;
            }
        }
        // More than a fiftieth of the area must be over half opaque: a 100 x 50 sprite needs at
        // least 101 such pixels.
        EXPECT_GT(visible, a.w * a.h / 50) << a.name << " is (nearly) blank";
    }
}

}  // namespace Art
