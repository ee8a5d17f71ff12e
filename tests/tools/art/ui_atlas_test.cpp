/*
 * Tests the interface atlas as the game will meet it: drawn, written to disk and loaded back. The
 * suite draws it once into a shared folder, and the tests only read from there, so they can run in
 * any order. Some go through the resource loader and the sprite atlas, while others read the JSON
 * and PNG directly to compare single pixels with the borders that stretching relies on.
 */
#include "tools/art/ui_atlas.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/render/image_file.hpp"
#include "platform/render/sprite.hpp"
#include "platform/services/resource_loader.hpp"
#include "tests/tools/art/atlas_hygiene.hpp"

namespace Art {
namespace {

class UiAtlasTest : public testing::Test {
protected:
    // googletest calls this once before the first test of the suite, so the font is loaded and the
    // atlas drawn a single time for all of them.
    static void SetUpTestSuite() {
        folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("ui_atlas_test_" + std::to_string(::getpid())));
        const Font font(TYCOON_ART_FONT);
        WriteAtlas(*folder_ / "Atlas", "UI", DrawUiAtlas(font));
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*folder_);
        // The path is created in SetUpTestSuite and owned by the suite, so it is freed here, after
        // its folder is gone.
        delete folder_;
    }

    static std::filesystem::path* folder_;
};

// A static member needs this one definition outside the class; it stays null until the suite is
// set up.
std::filesystem::path* UiAtlasTest::folder_ = nullptr;

TEST_F(UiAtlasTest, LoadsBackWithEveryWidgetIconAndEffect) {
    // The game finds the atlas by its resource path.
    const auto json = Engine::ResourceLoader(*folder_).Resolve("Atlas/UI");
    // Has to stop the test, because the optional is dereferenced next.
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->filename(), "UI.json");
    const auto atlas = Engine::SpriteAtlas::Load(*json);
    for (const char* name : {"button_primary",
                             "button_secondary",
                             "button_danger",
                             "button_disabled",
                             "panel",
                             "plate",
                             "ribbon",
                             "progress_back",
                             "progress_fill",
                             "boost_fill",
                             "tab_on",
                             "tab_off",
                             "toggle_on",
                             "toggle_off",
                             "icon_coin",
                             "icon_car",
                             "icon_key",
                             "icon_key_empty",
                             "icon_boost",
                             "icon_gift",
                             "icon_gear",
                             "icon_office",
                             "icon_close",
                             "icon_lock",
                             "icon_sound",
                             "icon_haptic",
                             "logo",
                             "box_closed",
                             "box_open",
                             "box_glow",
                             "tap_ring",
                             "face_16",
                             "face_48",
                             "face_96",
                             "ring"}) {
        // Goes on after a missing name, so one run lists them all.
        EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
    }
    ExpectCleanAtlas(*json);
}

// Between its left and right borders a stretchable picture is the same in every
// column, so stretching it sideways changes nothing but its width.
TEST_F(UiAtlasTest, StretchablePicturesAreUniformBetweenTheirBorders) {
    std::ifstream in(*folder_ / "Atlas" / "UI.json");
    const auto doc = nlohmann::json::parse(in);
    const auto image = Engine::ReadImage(*folder_ / "Atlas" / "UI.png");
    int stretchable = 0;
    for (const auto& s : doc.at("sprites")) {
        // Only sprites with a border are meant to be stretched; the others may look different in
        // every column.
        if (!s.contains("border")) {
            continue;
        }
        ++stretchable;
        const std::string name = s.at("name");
        const int x = s.at("x"), y = s.at("y"), w = s.at("width"), h = s.at("height");
        // The four numbers are the left, top, right and bottom border, in pixels.
        const auto border = s.at("border").get<std::array<int, 4>>();
        // At least one column must remain between the side borders to be stretched. From top to
        // bottom the borders may use up the whole height, hence the looser check below.
        ASSERT_LT(border[0] + border[2], w) << name;
        ASSERT_LE(border[1] + border[3], h) << name;
        for (int row = y; row < y + h; ++row) {
            const std::uint8_t* first = image.At(x + border[0], row);
            // Compares with the first column after the left border. A sprite 48 wide with side
            // borders of 16 would be checked over its columns 16 to 31.
            for (int col = x + border[0]; col < x + w - border[2]; ++col) {
                const std::uint8_t* px = image.At(col, row);
                for (int ch = 0; ch < 4; ++ch) {
                    // Allows 2 of 255 levels for rounding. As an ASSERT it ends the test at the
                    // first difference instead of reporting thousands of pixels.
                    ASSERT_LE(std::abs(px[ch] - first[ch]), 2)
                        << name << " differs at column " << col - x << ", row " << row - y;
                }
            }
        }
    }
    // Without this count the test would pass without checking anything if the borders were no
    // longer written to the JSON.
    EXPECT_GE(stretchable, 9);
}

// The faces are white (the screens tint them) with rounded corners that lie inside their
// borders, a straight edge from there on, and a darker lip along the bottom.
TEST_F(UiAtlasTest, FacesAreWhiteRoundedCardsWhoseCornersFitTheirBorders) {
    std::ifstream in(*folder_ / "Atlas" / "UI.json");
    const auto doc = nlohmann::json::parse(in);
    const auto image = Engine::ReadImage(*folder_ / "Atlas" / "UI.png");
    for (const FaceVariant& face : kFaces) {
        const auto s = std::find_if(doc.at("sprites").begin(), doc.at("sprites").end(),
                                    [&](const auto& e) { return e.at("name") == face.name; });
        // The iterator is dereferenced below, so a missing face has to end the test.
        ASSERT_NE(s, doc.at("sprites").end()) << face.name;
        const int x = s->at("x"), y = s->at("y"), w = s->at("width"), h = s->at("height");
        // The bottom border is larger by the lip, so that stretching leaves both the lip and the
        // rounded corners above it untouched.
        EXPECT_EQ(s->at("border").get<std::vector<int>>(),
                  (std::vector<int>{face.radius, face.radius, face.radius, face.radius + face.lip}))
            << face.name;
        // Takes coordinates relative to the sprite and moves them to its place in the sheet;
        // channel 3 is alpha.
        const auto alpha = [&](int px, int py) { return image.At(x + px, y + py)[3]; };
        const int middle = w / 2;
        EXPECT_EQ(alpha(0, 0), 0) << face.name << ": the corner is cut round";
        EXPECT_EQ(alpha(w - 1, h - 1), 0) << face.name;
        // The arc meets the straight edge where the border ends.
        EXPECT_GT(alpha(0, face.radius), 240) << face.name;
        EXPECT_GT(alpha(middle, 0), 240) << face.name;
        // On the diagonal an arc of radius r starts about 0.29 r in from the corner, so a point at
        // a quarter of r is still outside it. For a radius of 48 that is pixel 12, while the arc
        // starts near 14. A corner rounded less than its border says would cover this pixel.
        EXPECT_LT(alpha(face.radius / 4, face.radius / 4), 128) << face.name;
        // One row below the top edge, away from its antialiased rim.
        const std::uint8_t* top = image.At(x + middle, y + 1);
        EXPECT_GT(top[0], 245) << face.name;
        // Red and blue nearly equal mean no tint of its own; a tint multiplied onto the face then
        // keeps its hue.
        EXPECT_LE(std::abs(top[0] - top[2]), 6) << face.name << " is grey, to take any tint";
        // The second row from the bottom lies in the lip and, like the row at the top, avoids the
        // outermost pixels.
        const std::uint8_t* lip = image.At(x + middle, y + h - 2);
        EXPECT_LT(lip[0], 160) << face.name;
    }
}

// The meter ring: a white band round a clear middle.
TEST_F(UiAtlasTest, TheRingIsAWhiteBandRoundAClearMiddle) {
    const auto atlas = Engine::SpriteAtlas::Load(*folder_ / "Atlas" / "UI.json");
    const auto ring = atlas->GetSprite("ring");
    ASSERT_NE(ring, nullptr);
    const auto& texture = *ring->texture;
    // The texture is the whole sheet, so the centre is taken from the sprite's rectangle within
    // it.
    const int cx = static_cast<int>(ring->rect.x + ring->rect.width / 2);
    const int cy = static_cast<int>(ring->rect.y + ring->rect.height / 2);
    const int outer = static_cast<int>(ring->rect.width / 2);
    EXPECT_EQ(texture.GetPixel(cx, cy).a, 0);
    // The hole must reach at least three fifths of the way out: with an outer radius of 50, the
    // pixel 30 below the centre is still clear.
    EXPECT_EQ(texture.GetPixel(cx, cy + outer * 3 / 5).a, 0);
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        // Nine tenths of the way out must lie in the band, 45 for a radius of 50. Four directions
        // are probed, so a ring that is off centre or has a gap there fails.
        const Engine::Color band =
            texture.GetPixel(cx + dx * outer * 9 / 10, cy + dy * outer * 9 / 10);
        EXPECT_GT(band.a, 0.95f);
        EXPECT_GT(band.r, 0.95f);
    }
    // The corner of the rectangle lies outside the circle, so it must be empty.
    EXPECT_EQ(texture.GetPixel(static_cast<int>(ring->rect.x), static_cast<int>(ring->rect.y)).a,
              0);
}

}  // namespace
}  // namespace Art
