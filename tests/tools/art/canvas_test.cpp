/*
 * Tests the drawing core of the art tools: shapes as signed distance functions, and the canvas
 * that turns them into antialiased pixels. One table of shapes with known points serves two tests,
 * first on the bare distances and then on the coverage they produce. The remaining tests work out
 * by hand the expected results for edges, scale, blending, gradients and shadows.
 */
#include "tools/art/canvas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Art {
namespace {

// A shape of every kind, each with a point well inside, one on its edge and one outside.
struct ShapeCase {
    std::string name;
    Shape shape;
    Point inside, edge, outside;
};

// Some points tell apart readings of the arguments. The ring's edge at 8 from its centre shows
// that 10 is the middle of a band 4 wide. The rounded rect's outside point lies within its box but
// beyond the corner's arc. The rotated bar's outside point (28, 20) would be inside without the
// turn.
std::vector<ShapeCase> Cases() {
    return {
        {"circle", Circle({20, 20}, 10), {20, 20}, {30, 20}, {32, 20}},
        {"ring", Ring({20, 20}, 10, 4), {20, 10}, {20, 12}, {20, 20}},
        {"rounded rect", RoundedRect({5, 5, 35, 25}, 6), {20, 15}, {20, 5}, {5.5f, 5.5f}},
        {"ellipse", Ellipse({20, 20}, 15, 6), {20, 20}, {35, 20}, {20, 28}},
        {"star", Star({20, 20}, 5, 12, 5), {20, 20}, {20, 8}, {34, 34}},
        {"triangle", Polygon({{0, 30}, {40, 30}, {20, 0}}), {20, 20}, {20, 30}, {2, 2}},
        {"capsule", Capsule({10, 20}, {30, 20}, 8), {20, 20}, {20, 16}, {20, 10}},
        {"subtract",
         Subtract(Circle({20, 20}, 10), Circle({20, 20}, 5)),
         {20, 12},
         {20, 15},
         {20, 20}},
        {"rotated",
         Rotate(RoundedRect({10, 18, 30, 22}, 0), {20, 20}, 90),
         {20, 12},
         {22, 20},
         {28, 20}},
    };
}

TEST(ShapeTest, DistanceIsNegativeInsideZeroOnTheEdgePositiveOutside) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Half a unit of margin also means that a pixel centred on such a point is fully covered
        // or fully empty, which the canvas test below relies on.
        EXPECT_LT(c.shape.distance(c.inside), -0.5f);
        EXPECT_NEAR(c.shape.distance(c.edge), 0.0f, 1e-3f);
        EXPECT_GT(c.shape.distance(c.outside), 0.5f);
    }
}

TEST(CanvasTest, CoversInsideFullyOutsideNotAndTheEdgeByHalf) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // At scale 1 the pixel (x, y) has its centre at (x + 0.5, y + 0.5).
        Canvas canvas(48, 48);
        // Moving the shape by half a pixel puts the pixel centres on the table's whole-number
        // points, so an edge point is sampled exactly on the edge.
        canvas.Fill(Translate(c.shape, {0.5f, 0.5f}), Rgba{1, 0, 0, 1});
        auto alphaAt = [&](Point p) {
            return canvas.Pixel(static_cast<int>(p.x), static_cast<int>(p.y)).a;
        };
        EXPECT_FLOAT_EQ(alphaAt(c.inside), 1.0f);
        EXPECT_NEAR(alphaAt(c.edge), 0.5f, 0.02f);
        EXPECT_FLOAT_EQ(alphaAt(c.outside), 0.0f);
    }
}

TEST(CanvasTest, AntiAliasedEdgeFadesOverOnePixel) {
    Canvas canvas(40, 8);
    // An edge at x = 20.25: pixel 19 (centre 19.5) lies 0.75 inside, pixel 20 0.25 outside.
    canvas.Fill(RoundedRect({-10, -10, 20.25f, 20}, 0), Rgba{0, 0, 1, 1});
    EXPECT_NEAR(canvas.Pixel(18, 4).a, 1.0f, 1e-5f);
    EXPECT_NEAR(canvas.Pixel(19, 4).a, 1.0f, 1e-5f);
    // Coverage is 0.5 minus the signed distance, held between 0 and 1: 0.5 - 0.25 = 0.25 here,
    // while pixel 19 at -0.75 is cut to 1.
    EXPECT_NEAR(canvas.Pixel(20, 4).a, 0.25f, 1e-5f);
    EXPECT_NEAR(canvas.Pixel(21, 4).a, 0.0f, 1e-5f);
}

TEST(CanvasTest, ScaleMapsUnitsToPixels) {
    Canvas canvas(64, 64, 2.0f);
    canvas.Fill(Circle({16, 16}, 8), Rgba{0, 1, 0, 1});
    // At scale 2 the circle has its centre at pixel 32 and a radius of 16, so its right rim is at
    // 48. Pixel 49 has its centre 1.5 pixels outside, and pixel 46 has it 1.5 inside.
    EXPECT_FLOAT_EQ(canvas.Pixel(32, 32).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.Pixel(49, 32).a, 0.0f);
    EXPECT_FLOAT_EQ(canvas.Pixel(46, 32).a, 1.0f);
}

TEST(CanvasTest, BlendsOverWhatIsThereAndKeepsStraightColour) {
    Canvas canvas(4, 4);
    canvas.Fill(RoundedRect({0, 0, 4, 4}, 0), Rgba{1, 0, 0, 1});
    canvas.Fill(RoundedRect({0, 0, 4, 4}, 0), Rgba{0, 0, 1, 0.5f});
    const Rgba mixed = canvas.Pixel(1, 1);
    // Half-opaque blue over opaque red keeps half of the red and adds half of the blue, while the
    // alpha stays 0.5 + 0.5 = 1.
    EXPECT_NEAR(mixed.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mixed.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mixed.a, 1.0f, 1e-5f);

    Canvas glass(4, 4);
    glass.Fill(RoundedRect({0, 0, 4, 4}, 0), Rgba{0.2f, 0.4f, 0.6f, 0.5f});
    const auto image = glass.ToImage();
    // 0.2 and 0.4 of 255 are 51 and 102, so the colour isn't multiplied by the alpha of 0.5, which
    // would halve both. The alpha itself, 127.5, rounds up to 128.
    EXPECT_EQ(image.At(2, 2)[0], 51);
    EXPECT_EQ(image.At(2, 2)[1], 102);
    EXPECT_EQ(image.At(2, 2)[3], 128);
}

TEST(CanvasTest, GradientsRunBetweenTheirStops) {
    const Paint linear = LinearGradient({0, 0}, {10, 0}, Rgba{0, 0, 0, 1}, Rgba{1, 1, 1, 1});
    // Points before the first stop or past the last take that stop's colour, and the y of 3 has no
    // effect on a horizontal gradient.
    EXPECT_FLOAT_EQ(linear({-5, 3}).r, 0.0f);
    EXPECT_FLOAT_EQ(linear({5, 3}).r, 0.5f);
    EXPECT_FLOAT_EQ(linear({15, 3}).r, 1.0f);
    const Paint radial = RadialGradient({0, 0}, 10, {{0, Rgba{1, 0, 0, 1}}, {1, Rgba{0, 0, 1, 1}}});
    EXPECT_FLOAT_EQ(radial({0, 0}).r, 1.0f);
    // (6, 8) lies exactly 10 from the centre, at the last stop.
    EXPECT_FLOAT_EQ(radial({6, 8}).b, 1.0f);
}

TEST(CanvasTest, ShadowIsSoftAndOffset) {
    Canvas canvas(40, 40);
    canvas.Shadow(Circle({20, 20}, 8), {0, 4}, 4, Rgba{0, 0, 0, 1});
    EXPECT_NEAR(canvas.Pixel(20, 24).a, 1.0f, 1e-3f);
    const float rim = canvas.Pixel(20, 32).a;  // 8 below the offset centre: on the edge
    // The range is wide because the test asks only for a soft edge, not for a certain falloff.
    EXPECT_GT(rim, 0.2f);
    EXPECT_LT(rim, 0.8f);
    EXPECT_FLOAT_EQ(canvas.Pixel(20, 2).a, 0.0f);
}

}  // namespace
}  // namespace Art
