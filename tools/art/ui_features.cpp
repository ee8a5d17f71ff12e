/*
 * Draws the larger one-off pictures of the UI and gathers the whole atlas. The drawing functions
 * lay out in units, half the pixel size given to the canvas, and paint from back to front, so
 * light and shadows come before the things that cover them. DrawUiFeatures pairs the pictures with
 * their sprite names, and DrawUiAtlas appends the icons and these features to the widgets.
 */
#include <cmath>
#include <iterator>
#include <numbers>

#include "tools/art/coin_art.hpp"
#include "tools/art/style.hpp"
#include "tools/art/symbols.hpp"
#include "tools/art/ui_atlas.hpp"

namespace Art {
namespace {

// "Roadside Tycoon" on a road sign over a strip of road, 768 x 384 px.
Canvas DrawLogo(const Font& font) {
    Canvas canvas(768, 384, kUiScale);
    const Shape road = RoundedRect({24, 128, 360, 170}, 20);
    Ink(canvas, road, Palette::kAsphalt, {.outline = 3, .shadow = 3, .gloss = 0});
    // Nine dashes, at x = 44, 80 and so on to 332. They start at y = 146, just under the sign's
    // rim, which ends at 140 + 4 = 144, so the sign drawn later leaves them visible.
    for (float x = 44; x < 344; x += 36) {
        canvas.Fill(RoundedRect({x, 146, x + 18, 152}, 3), Hex(0xfff1a8));
    }
    const Shape sign = RoundedRect({30, 12, 354, 140}, 30);
    Ink(canvas, sign, Hex(0x2fa84f), {.outline = 4, .shadow = 4, .gloss = 0.25f});
    canvas.Fill(Outline(Offset(sign, -7), 3), WithAlpha(Palette::kWhite, 0.9f));
    Label(canvas, font, "ROADSIDE", {192, 50}, 36, Palette::kWhite, Hex(0x1d5a2e), 260);
    Label(canvas, font, "TYCOON", {192, 104}, 48, Hex(0xffd84a), Hex(0x6a3d00), 270);
    // The coin comes after the sign because it overlaps the sign's top right corner.
    DrawCoinFace(canvas, font, {342, 30}, 26);
    canvas.Fill(Star({24, 20}, 4, 12, 3), Palette::kWhite);
    canvas.Fill(Star({362, 96}, 4, 9, 2.5f), Palette::kWhite);
    return canvas;
}

// The bonus box, 256 x 256 px: a gift chest closed, or with its lid up and light
// pouring out.
Canvas DrawBox(bool open) {
    Canvas canvas(256, 256, kUiScale);
    const Rgba body = Hex(0x8f5cf0), ribbon = Palette::kGold;
    const InkStyle style{.outline = 3, .shadow = 3, .gloss = 0.3f};
    const Shape chest = RoundedRect({18, 62, 110, 116}, 8);
    // The light is painted before the chest, so the chest covers the lower part of the glow and
    // the point where the rays meet.
    if (open) {
        canvas.Glow(Ellipse({64, 60}, 30, 10), 34, WithAlpha(Hex(0xfff3a0), 0.9f));
        for (int i = 0; i < 5; ++i) {
            // Y grows downwards, so negative angles point up: the five rays stand at -150, -120,
            // -90, -60 and -30 degrees. Each is 0.24 radians wide, about 14 degrees, and fades to
            // nothing at its far end.
            const float a = (-150 + 30 * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
            canvas.Fill(Polygon({{64, 66},
                                 {64 + 70 * std::cos(a - 0.12f), 66 + 70 * std::sin(a - 0.12f)},
                                 {64 + 70 * std::cos(a + 0.12f), 66 + 70 * std::sin(a + 0.12f)}}),
                        RadialGradient({64, 66}, 70,
                                       {{0, WithAlpha(Hex(0xfff7c0), 0.8f)},
                                        {1, WithAlpha(Hex(0xfff7c0), 0)}}));
        }
    }
    Ink(canvas, chest, body, style);
    canvas.Fill(RoundedRect({56, 62, 72, 116}, 1), ribbon);
    if (open) {
        // The dark ellipse is the chest's mouth; the smaller bright one inside it leaves a dark
        // edge all round.
        canvas.Fill(Ellipse({64, 64}, 42, 6), Hex(0x3a2066));
        canvas.Fill(Ellipse({64, 63}, 34, 4), WithAlpha(Hex(0xfff3a0), 0.9f));
        // The lid turns about a point near its lower left corner, as on a hinge. The ribbon strip
        // below must use the same pivot and angle to stay in place on the lid.
        const Shape lid = Rotate(RoundedRect({14, 40, 106, 60}, 6), {16, 60}, -20);
        Ink(canvas, lid, Lighter(body, 0.08f), style);
        canvas.Fill(Rotate(RoundedRect({52, 40, 68, 60}, 1), {16, 60}, -20), ribbon);
        canvas.Fill(Star({96, 24}, 4, 9, 2.5f), Palette::kWhite);
        canvas.Fill(Star({40, 28}, 4, 6, 1.8f), Palette::kWhite);
    } else {
        // The closed lid overhangs the chest by 6 units on both sides and covers its top 4 units,
        // so no gap shows between them.
        const Shape lid = RoundedRect({12, 46, 116, 66}, 6);
        Ink(canvas, lid, Lighter(body, 0.08f), style);
        canvas.Fill(RoundedRect({55, 46, 73, 66}, 1), ribbon);
        const Shape bow = Union(Rotate(Ellipse({50, 36}, 16, 10), {50, 36}, 22),
                                Rotate(Ellipse({78, 36}, 16, 10), {78, 36}, -22));
        Ink(canvas, bow, ribbon, {.outline = 2.5f, .shadow = 0, .gloss = 0.35f});
        // Mirrors the dark inside of the loops about x = 64, giving centres at 51 and 77.
        for (float side : {-1.0f, 1.0f}) {
            canvas.Fill(
                Rotate(Ellipse({64 + side * 13, 37}, 6, 3.5f), {64 + side * 13, 37}, side * 22),
                Darker(ribbon, 0.25f));
        }
        // The knot is drawn over the loops to hide where they meet.
        Ink(canvas, Circle({64, 41}, 7), ribbon, {.outline = 2, .shadow = 0, .gloss = 0.3f});
        Ink(canvas, Star({64, 90}, 5, 12, 5.5f), ribbon,
            {.outline = 2, .shadow = 0, .gloss = 0.3f});
    }
    return canvas;
}

// A sunburst behind the box being opened, 384 x 384 px; tint it with the image colour.
Canvas DrawBoxGlow() {
    Canvas canvas(384, 384, kUiScale);
    const Point c{96, 96};
    // The canvas is 192 units wide, so a radius of 94 around its centre leaves 2 units free at the
    // edges.
    canvas.Fill(Circle(c, 94), RadialGradient(c, 94,
                                              {{0, Hex(0xffffff, 0.95f)},
                                               {0.35f, Hex(0xfff1a0, 0.6f)},
                                               {1, Hex(0xffc83a, 0)}}));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart and about 12.6 degrees wide, leave gaps of some 17 degrees
        // where only the disc shows.
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
        const Shape ray =
            Polygon({c,
                     {c.x + 94 * std::cos(a - 0.11f), c.y + 94 * std::sin(a - 0.11f)},
                     {c.x + 94 * std::cos(a + 0.11f), c.y + 94 * std::sin(a + 0.11f)}});
        canvas.Fill(ray, RadialGradient(c, 94, {{0, Hex(0xfffbe0, 0.9f)}, {1, Hex(0xffd84a, 0)}}));
    }
    return canvas;
}

// The ring that spreads where the player taps, 192 x 192 px, white to be tinted.
Canvas DrawTapRing() {
    Canvas canvas(192, 192, kUiScale);
    const Shape ring = Ring({48, 48}, 38, 7);
    // The soft glow goes under the ring, so the ring keeps a crisp edge.
    canvas.Glow(ring, 6, WithAlpha(Palette::kWhite, 0.45f));
    canvas.Fill(ring, Palette::kWhite);
    return canvas;
}

}  // namespace

std::vector<SpriteArt> DrawUiFeatures(const Font& font) {
    std::vector<SpriteArt> sprites;
    sprites.push_back({"logo", DrawLogo(font)});
    sprites.push_back({"box_closed", DrawBox(false)});
    sprites.push_back({"box_open", DrawBox(true)});
    sprites.push_back({"box_glow", DrawBoxGlow()});
    sprites.push_back({"tap_ring", DrawTapRing()});
    return sprites;
}

std::vector<SpriteArt> DrawUiAtlas(const Font& font) {
    std::vector<SpriteArt> sprites = DrawUiWidgets(font);
    // The braced list compiles only while its functions share one signature. Sprites keep the
    // order widgets, icons, features.
    for (auto draw : {DrawUiIcons, DrawUiFeatures}) {
        std::vector<SpriteArt> part = draw(font);
        // Move iterators hand over the sprites instead of copying their pictures; part is not read
        // again afterwards.
        sprites.insert(sprites.end(), std::make_move_iterator(part.begin()),
                       std::make_move_iterator(part.end()));
    }
    return sprites;
}

}  // namespace Art
