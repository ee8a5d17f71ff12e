/*
 * Bakes a font file into one texture at one or several pixel heights and checks the measuring and
 * layout built on it. An atlas owns a face for each height, and a face measures text, lays it out
 * as quads and finds the size that fits a width. Measurements are in the face's own pixel height,
 * so a test that wants another size scales them.
 */
#include "platform/sdl/font_atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Engine::FontAtlas;

TEST(FontAtlas, HelloBakesGlyphsAndLaysOutALine) {
    const FontAtlas atlas(TYCOON_TEST_FONT, {32});
    EXPECT_GT(
        std::count_if(atlas.Pixels().begin(), atlas.Pixels().end(), [](auto p) { return p > 0; }),
        1000);
    const Engine::FontFace& font = atlas.Faces().front();
    EXPECT_GT(font.Ascent(), 20);
    EXPECT_GE(font.LineHeight(), 32);

    const auto quads = font.Layout("Trips 12");
    EXPECT_EQ(quads.size(), 7u);  // the space has no quad
    // Left edges must strictly increase, so no two letters are stacked on each other.
    for (size_t i = 1; i < quads.size(); ++i) {
        EXPECT_GT(quads[i].x0, quads[i - 1].x0);
    }
    EXPECT_NEAR(quads.back().x1, font.Measure("Trips 12"), 4);
}

TEST(FontAtlas, WidthGrowsWithTheTextAndUnknownCharactersShowAsQuestionMarks) {
    const FontAtlas atlas(TYCOON_TEST_FONT, {20});
    const Engine::FontFace& font = atlas.Faces().front();
    EXPECT_EQ(font.Measure(""), 0);
    EXPECT_FLOAT_EQ(font.Measure("AA"), 2 * font.Measure("A"));
    // The three bytes are one UTF-8 character and must measure as one question mark, not three.
    EXPECT_FLOAT_EQ(font.Measure("\xEC\xA1\xB4"), font.Measure("?"));  // a Hangul syllable
    EXPECT_FLOAT_EQ(font.Measure("\xC3\xA9"), font.Measure("\xC3\xA9"));
    EXPECT_GT(font.Measure("caf\xC3\xA9"), font.Measure("caf"));
}

TEST(FontAtlas, ALineTooWideForItsBoxShrinksUntilItFitsAndANarrowOneKeepsItsSize) {
    const FontAtlas atlas(TYCOON_TEST_FONT, {20});
    const Engine::FontFace& font = atlas.Faces().front();
    // The face is 20 pixels high, so the width at size 40 is the measured width times 40/20.
    const float wide = font.Measure("CLOSED - OPEN IT!") * 40.0f / 20.0f;
    EXPECT_FLOAT_EQ(font.FitToWidth("CLOSED - OPEN IT!", 40.0f, wide * 2.0f), 40.0f);
    // With half the room the size has to drop from 40 to below 20, and the line measured at that
    // size must fit.
    const float fitted = font.FitToWidth("CLOSED - OPEN IT!", 40.0f, wide * 0.5f);
    EXPECT_LT(fitted, 20.0f);
    EXPECT_LE(font.Measure("CLOSED - OPEN IT!") * fitted / 20.0f, wide * 0.5f);
}

TEST(FontAtlas, FacesOfSeveralHeightsShareOneAtlasCutToTheRowsTheyTake) {
    const FontAtlas atlas(TYCOON_TEST_FONT, {28, 64});
    ASSERT_EQ(atlas.Faces().size(), 2u);
    EXPECT_EQ(atlas.Pixels().size(), static_cast<size_t>(atlas.Width()) * atlas.Height());
    // Both faces fit the width of a 2048-texel atlas and leave most of its height free.
    EXPECT_LE(atlas.Width(), 2048);
    EXPECT_LE(atlas.Height(), 1024);
    EXPECT_EQ(atlas.Height() % 64, 0);
    // The smallest face at least as high as the request is chosen, so 20 gets 28 and 40 gets 64.
    // Above the largest face, the largest is used: 90 gets 64.
    EXPECT_EQ(atlas.FaceFor(20).PixelHeight(), 28);
    EXPECT_EQ(atlas.FaceFor(28).PixelHeight(), 28);
    EXPECT_EQ(atlas.FaceFor(40).PixelHeight(), 64);
    EXPECT_EQ(atlas.FaceFor(90).PixelHeight(), 64);
    // The larger face's glyphs are larger, and each glyph's texture rectangle lies inside.
    const auto small = atlas.FaceFor(28).Layout("W"), large = atlas.FaceFor(64).Layout("W");
    // The heights differ by 64/28, about 2.3, so the large W must be more than twice as wide.
    EXPECT_GT(large[0].x1 - large[0].x0, 2 * (small[0].x1 - small[0].x0));
    for (const auto& g : {small[0], large[0]}) {
        EXPECT_GE(g.u0, 0);
        EXPECT_LE(g.u1, 1);
        EXPECT_GE(g.v0, 0);
        EXPECT_LE(g.v1, 1);
    }
}

TEST(FontAtlas, AMissingFontFileSaysHowToGetIt) {
    try {
        const FontAtlas font("/no/such/font.ttf", {20});
        FAIL();
    } catch (const Engine::FontError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos);
    }
}

}  // namespace
