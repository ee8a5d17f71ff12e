#include "tools/art/font.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/art/canvas.hpp"

namespace Art {
namespace {

TEST(FontTest, TextIsAShapeCentredWhereAsked) {
    const Font font(TYCOON_ART_FONT);
    const Shape text = font.Text("I", {50, 30}, 20, 1.0f);
    // The capital I of a bold font: solid in its middle, empty beside it.
    EXPECT_LT(text.distance({50, 30}), -1.0f);
    EXPECT_GT(text.distance({50, 18}), 0.5f);  // above the cap height
    EXPECT_GT(text.distance({30, 30}), 0.5f);

    Canvas canvas(100, 60);
    canvas.Fill(text, Rgba{1, 1, 1, 1});
    EXPECT_FLOAT_EQ(canvas.Pixel(50, 30).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.Pixel(30, 30).a, 0.0f);
}

TEST(FontTest, MeasureGrowsWithTextAndSize) {
    const Font font(TYCOON_ART_FONT);
    EXPECT_GT(font.Measure("100,000$", 20), font.Measure("50$", 20));
    // Widths scale in proportion to the size, so doubling 20 to 40 doubles the result.
    EXPECT_NEAR(font.Measure("50$", 40), 2 * font.Measure("50$", 20), 1e-3f);
    EXPECT_FLOAT_EQ(font.Measure("", 20), 0.0f);
}

TEST(FontTest, MaxWidthShrinksLongText) {
    const Font font(TYCOON_ART_FONT);
    const Shape text = font.Text("Roadside Tycoon", {100, 20}, 20, 1.0f, 60);
    // Nothing of the text reaches beyond 30 units either side of its centre.
    for (float x : {60.0f, 65.0f, 135.0f, 140.0f}) {
        // The text is centred on x = 100, so with a width of 60 it may cover 70 to 130. The probes
        // run down columns 5 and 10 units beyond either end.
        for (float y = 5; y < 35; y += 1) {
            EXPECT_GT(text.distance({x, y}), 0.0f) << x << "," << y;
        }
    }
}

TEST(FontTest, MissingFontSaysWhichFileAndWhatToDo) {
    try {
        const Font font("/nonexistent/NoSuch.ttf");
        // FAIL records the failure and returns from the test; it doesn't throw, so the handler
        // below isn't involved.
        FAIL() << "a missing font loaded";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/NoSuch.ttf"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("--font"), std::string::npos);
    }
}

TEST(FontTest, AFileThatIsNoFontIsRefused) {
    const auto file = std::filesystem::temp_directory_path() / "font_test_not_a_font.ttf";
    // The file exists and isn't empty, so the refusal must come from its content. The stream
    // closes with this statement, before the font is read.
    std::ofstream(file) << std::string(200, 'x');
    EXPECT_THROW(Font font(file), FontError);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Art
