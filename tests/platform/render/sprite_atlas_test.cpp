/*
 * Loads sprite atlases from a JSON description and a PNG written to a temporary folder, and checks
 * the sprites that come out. Rectangles in the file count from the top of the picture, while a
 * sprite's rectangle counts from the bottom. A bad description must throw an error whose text
 * names the problem.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/image_file.hpp"
#include "platform/render/sprite.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Engine::SpriteAtlas;

// Writes an opaque white 8x4 picture, 4 bytes to a pixel, and the given description beside it. The
// sizes in the tests below are measured against these 8 by 4 pixels.
void WriteAtlas(const Engine::Testing::TempFolder& dir, const std::string& json) {
    Engine::RgbaImage image{8, 4, std::vector<std::uint8_t>(std::size_t{8} * 4 * 4, 255)};
    Engine::WritePng(dir.Path() / "reward.png", image);
    std::ofstream(dir.Path() / "reward.json") << json;
}

TEST(SpriteAtlas, LoadsNamedSpritesWithRectanglesFromTheTop) {
    Engine::Testing::TempFolder dir;
    WriteAtlas(dir, R"({"texture": "reward.png", "sprites": [
        {"name": "50coin", "x": 0, "y": 0, "width": 4, "height": 1},
        {"name": "office1-1", "x": 4, "y": 1, "width": 4, "height": 3, "pivot": [0, 1]},
        {"name": "panel", "x": 0, "y": 1, "width": 4, "height": 3, "border": [1, 2, 0, 1]}]})");
    const auto atlas = SpriteAtlas::Load(dir.Path() / "reward.json");
    EXPECT_EQ(atlas->name, "reward");
    EXPECT_EQ(atlas->SpriteCount(), 3);

    const auto coin = atlas->GetSprite("50coin");
    ASSERT_NE(coin, nullptr);
    // The coin is 1 high at the top of a picture 4 high, so its lower edge is 4 - 0 - 1 = 3.
    // Divided by 8x4, that gives v = 3/4, width 4/8 and height 1/4.
    EXPECT_EQ(coin->rect, Engine::Rect(0, 3, 4, 1));
    EXPECT_EQ(coin->UvRect(), Engine::Rect(0, 0.75f, 0.5f, 0.25f));
    EXPECT_EQ(atlas->GetSprite("office1-1")->pivot, Engine::Vector2(0, 1));
    EXPECT_EQ(atlas->GetSprite("office9-9"), nullptr);
    // Left, top, right, bottom in the file; left, bottom, right, top in the sprite.
    EXPECT_EQ(atlas->GetSprite("panel")->border, (Engine::SpriteBorder{1, 1, 0, 2}));
    EXPECT_FALSE(coin->border.Any());
}

TEST(SpriteAtlas, BadDescriptionsSayWhatIsWrong) {
    struct Case {
        const char* json;
        const char* says;
    };
    // "big" ends at 6 + 4 = 10, past the width of 8; the side borders of "bar" need 2 + 3 = 5 of
    // its 4 pixels.
    for (const Case& c : {
             Case{"{not json", "not valid"},
             Case{R"({"sprites": []})", "not valid"},
             Case{R"({"texture": "missing.png", "sprites": []})", "missing.png"},
             Case{R"({"texture": "reward.png", "sprites": [
                  {"name": "big", "x": 6, "y": 0, "width": 4, "height": 1}]})",
                  "\"big\" lies outside its 8x4 texture"},
             Case{R"({"texture": "reward.png", "sprites": [
                  {"name": "bar", "x": 0, "y": 0, "width": 4, "height": 2, "border": [2, 0, 3, 0]}]})",
                  "the border of \"bar\" does not fit its 4x2 picture"},
         }) {
        Engine::Testing::TempFolder dir;
        WriteAtlas(dir, c.json);
        try {
            SpriteAtlas::Load(dir.Path() / "reward.json");
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const Engine::SpriteAtlasError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
