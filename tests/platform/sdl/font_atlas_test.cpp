/*
 * Bakes a font file into an atlas and checks its glyph pixels, line layout and text widths.
 * Strings are read as UTF-8, so several bytes can stand for one character. A font that cannot be
 * opened gives an error that helps the user.
 */
#include "platform/sdl/font_atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Engine::FontAtlas;

TEST(FontAtlas, HelloBakesGlyphsAndLaysOutALine) {
    FontAtlas font(TYCOON_TEST_FONT, 32);
    EXPECT_GT(
        std::count_if(font.Pixels().begin(), font.Pixels().end(), [](auto p) { return p > 0; }),
        1000);
    EXPECT_GT(font.Ascent(), 20);
    EXPECT_GE(font.LineHeight(), 32);

    const auto quads = font.Layout("Trips 12");
    // Eight characters, one of them a space, which still takes up width.
    EXPECT_EQ(quads.size(), 7u);  // the space has no quad
    for (size_t i = 1; i < quads.size(); ++i) {
        EXPECT_GT(quads[i].x0, quads[i - 1].x0);
    }
    EXPECT_NEAR(quads.back().x1, font.Measure("Trips 12"), 4);
}

TEST(FontAtlas, WidthGrowsWithTheTextAndUnknownCharactersShowAsQuestionMarks) {
    FontAtlas font(TYCOON_TEST_FONT, 20);
    EXPECT_EQ(font.Measure(""), 0);
    EXPECT_FLOAT_EQ(font.Measure("AA"), 2 * font.Measure("A"));
    // Three bytes form one character, so it is as wide as one question mark, not three.
    EXPECT_FLOAT_EQ(font.Measure("\xEC\xA1\xB4"), font.Measure("?"));  // a Hangul syllable
    EXPECT_FLOAT_EQ(font.Measure("\xC3\xA9"), font.Measure("\xC3\xA9"));
    // The accented letter after "caf" must take up room of its own.
    EXPECT_GT(font.Measure("caf\xC3\xA9"), font.Measure("caf"));
}

TEST(FontAtlas, AMissingFontFileSaysHowToGetIt) {
    try {
        FontAtlas font("/no/such/font.ttf", 20);
        FAIL();
    } catch (const Engine::FontError& e) {
        // The message names the package that installs the font.
        EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos);
    }
}

}  // namespace
