/*
 * Paints the user interface icons from simple shapes and packs them into one atlas. Each drawing
 * works in its own cell with y growing downward, and paints from back to front, so later shapes
 * cover earlier ones. UiIconNames fixes which icons exist and in which cell each lands, while
 * BuildUiIcons maps the names to drawings that PackAtlas calls back. A new icon needs an entry in
 * both places.
 */
#include "app/scene/icon_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "app/scene/atlas_packer.hpp"
#include "app/scene/pixel_font.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;

// The drawings use fixed coordinates made for this size, so changing it alone would not scale
// them.
constexpr int kIconSize = 128;
const Color kShadow(0, 0, 0, 0.28f);
const Color kGold = Color::Hex(0xF2B705);
const Color kGoldLight = Color::Hex(0xFFD84D);

void Car(PixelCanvas& c) {
    c.FillRoundedRect(30, 40, 68, 30, 12, Color::Hex(0x7FC8FF), Color::Hex(0x4EA8F0));
    c.FillRoundedRect(12, 60, 104, 34, 12, Color::Hex(0xFF6B5B), Color::Hex(0xD83A2E));
    c.FillRect(38, 46, 24, 18, Color::Hex(0xCFEFFF));
    c.FillRect(66, 46, 24, 18, Color::Hex(0xCFEFFF));
    // The wheels come after the body and overlap it: centre 96 and radius 14 reach up to 82, while
    // the body ends at 94.
    for (float x : {36.0f, 92.0f}) {
        c.FillCircle(x, 96, 14, Color::Hex(0x25282E));
        c.FillCircle(x, 96, 6, Color::Hex(0xB8BEC6));
    }
    c.FillRect(104, 68, 10, 8, Color::Hex(0xFFE27A));
}

// The colours are parameters because one shape serves both "key" and "key-slot".
void Key(PixelCanvas& c, Color body, Color shine) {
    c.FillRing(40, 64, 12, 28, -180, 180, body);
    // The shaft starts at x 64, inside the ring's outer edge at 68, so no gap shows between them.
    c.FillRect(64, 57, 54, 14, body);
    c.FillRect(92, 71, 10, 18, body);
    c.FillRect(108, 71, 10, 24, body);
    c.FillRing(40, 64, 16, 22, -160, -60, shine);
}

// The second triangle is the first turned half a circle about the cell's centre, (64, 64). They
// overlap between y 54 and 74, which joins them into a zigzag; the pale third one is a highlight.
void Bolt(PixelCanvas& c) {
    c.FillTriangle(72, 6, 24, 74, 64, 74, Color::Hex(0xFFD23F));
    c.FillTriangle(56, 122, 104, 54, 64, 54, Color::Hex(0xFFD23F));
    c.FillTriangle(72, 6, 40, 60, 60, 60, Color::Hex(0xFFF3B0));
}

void Sliders(PixelCanvas& c) {
    const float rows[] = {32, 64, 96};
    const float knobs[] = {44, 84, 60};
    for (int i = 0; i < 3; ++i) {
        // Subtracting half the bar's height centres it on the row: row 32 gives a bar from 27 to
        // 37, with the knob on the same line.
        c.FillRoundedRect(14, rows[i] - 5, 100, 10, 5, Color::White(), Color::White());
        c.FillCircle(knobs[i], rows[i], 14, Color::White());
        c.FillCircle(knobs[i], rows[i], 7, Color::Hex(0x5B6B82));
    }
}

void Office(PixelCanvas& c) {
    c.FillRect(26, 40, 76, 72, Color::White());
    c.FillTriangle(16, 42, 112, 42, 64, 10, Color::Hex(0xFFD23F));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A pitch of 22 with panes of 14 leaves gaps of 8. The second row ends at 88, just
            // above the door at 92.
            c.FillRect(34 + col * 22, 52 + row * 22, 14, 14, Color::Hex(0x6FB8F0));
        }
    }
    c.FillRect(56, 92, 16, 20, Color::Hex(0x7A4A2A));
}

// Body and ribbon are the same in both states; `open` only chooses what is painted over them.
void Present(PixelCanvas& c, Color wrap, Color wrapDark, Color ribbon, bool open) {
    c.FillEllipse(64, 116, 46, 8, kShadow);
    c.FillRoundedRect(20, 52, 88, 62, 8, wrap, wrapDark);
    c.FillRect(56, 52, 16, 62, ribbon);
    if (open) {
        // The lifted lid ends at y 38, leaving 14 pixels to the box's top at 52, and sits left of
        // centre to make room for the sparkles.
        c.FillRoundedRect(10, 18, 70, 20, 6, wrap, wrapDark);
        c.FillRect(36, 18, 14, 20, ribbon);
        // Each entry is a centre x, a centre y and a half width. Two triangles base to base form a
        // sparkle: {92, 20, 8} spans x 84 to 100 and reaches 17.6 above and below y 20.
        for (const auto& star : {std::array<float, 3>{92, 20, 8}, {104, 44, 5}, {78, 6, 4}}) {
            c.FillTriangle(star[0] - star[2], star[1], star[0] + star[2], star[1], star[0],
                           star[1] - star[2] * 2.2f, Color::White());
            c.FillTriangle(star[0] - star[2], star[1], star[0] + star[2], star[1], star[0],
                           star[1] + star[2] * 2.2f, Color::White());
        }
        c.FillEllipse(64, 52, 40, 8, Color::Hex(0xFFF3B0));
    } else {
        // The closed lid is 6 pixels wider than the box on each side and reaches down to 58, so it
        // hides the box's top edge.
        c.FillRoundedRect(14, 36, 100, 22, 6, wrap, wrapDark);
        c.FillRect(56, 36, 16, 22, ribbon);
        c.FillEllipse(50, 28, 14, 10, ribbon);
        c.FillEllipse(78, 28, 14, 10, ribbon);
        // The knot goes last, covering the point at x 64 where the two loops of the bow meet.
        c.FillCircle(64, 32, 7, wrapDark);
    }
}

void Sound(PixelCanvas& c) {
    c.FillRect(16, 46, 24, 36, Color::White());
    c.FillTriangle(36, 46, 68, 18, 68, 64, Color::White());
    c.FillTriangle(36, 82, 68, 110, 68, 64, Color::White());
    // Both waves share one centre and are 8 thick, with a gap of 8 between radius 24 and radius
    // 32.
    c.FillRing(70, 64, 16, 24, -50, 50, Color::White());
    c.FillRing(70, 64, 32, 40, -50, 50, Color::White());
}

void Vibrate(PixelCanvas& c) {
    c.FillRoundedRect(42, 14, 44, 100, 10, Color::White(), Color::White());
    c.FillRect(48, 26, 32, 70, Color::Hex(0x5B6B82));
    // The sign mirrors one zigzag to both sides: it swings between x 30 and 22 on the left, and
    // between 98 and 106 on the right.
    for (float side : {-1.0f, 1.0f}) {
        const float x = 64 + side * 34;
        c.FillLine(x, 40, x + side * 8, 52, 6, Color::White());
        c.FillLine(x + side * 8, 52, x, 64, 6, Color::White());
        c.FillLine(x, 64, x + side * 8, 76, 6, Color::White());
        c.FillLine(x + side * 8, 76, x, 88, 6, Color::White());
    }
}

void Lock(PixelCanvas& c) {
    // The half ring's radii 18 and 30 around x 64 put its ends at 34 to 46 and 82 to 94, exactly
    // the columns of the two legs below. The legs run to y 64, under the body that starts at 60.
    c.FillRing(64, 56, 18, 30, 180, 360, Color::Hex(0xD8DDE4));
    c.FillRect(34, 54, 12, 10, Color::Hex(0xD8DDE4));
    c.FillRect(82, 54, 12, 10, Color::Hex(0xD8DDE4));
    c.FillRoundedRect(24, 60, 80, 56, 10, Color::Hex(0xFFD23F), Color::Hex(0xE0A000));
    c.FillCircle(64, 82, 9, Color::Hex(0x6B4E00));
    c.FillRect(60, 84, 8, 18, Color::Hex(0x6B4E00));
}

void Clock(PixelCanvas& c) {
    c.FillCircle(64, 64, 50, Color::White());
    // The smaller disc leaves a white rim 10 pixels wide.
    c.FillCircle(64, 64, 40, Color::Hex(0x5B6B82));
    c.FillLine(64, 64, 64, 34, 8, Color::White());
    c.FillLine(64, 64, 86, 74, 8, Color::White());
}

void Star(PixelCanvas& c, float cx, float cy, float r, Color color) {
    std::vector<Engine::Vector2> corners;
    for (int i = 0; i < 10; ++i) {
        // Ten corners lie 36 degrees apart, starting at -90, which points up because y grows
        // downward; the factor turns degrees into radians. For centre (64, 68) and radius 58 the
        // first corner is (64, 10).
        const float a = (-90.0f + i * 36.0f) * 0.0174533f;
        // Even corners are the tips and odd ones the notches, at 45% of the radius: 58 gives 26.1.
        const float radius = i % 2 == 0 ? r : r * 0.45f;
        corners.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    c.FillPolygon(corners, color);
}

}  // namespace

// Every measure is a share of `r`, so the coin can be drawn at other sizes than the icon's. The
// first, darker ellipse sits lower and shows below the face as its edge.
void DrawCoin(PixelCanvas& c, float cx, float cy, float r) {
    c.FillEllipse(cx, cy + r * 0.18f, r, r * 0.92f, Color::Hex(0xA86A00));
    c.FillEllipse(cx, cy, r, r * 0.92f, kGold);
    c.FillEllipse(cx, cy, r * 0.74f, r * 0.68f, kGoldLight);
    c.FillEllipse(cx - r * 0.3f, cy - r * 0.35f, r * 0.22f, r * 0.12f, Color(1, 1, 1, 0.7f));
    // The glyph scale is a whole number: radius 54 gives 6, and a radius below 9, which would
    // round down to 0, is held at 1.
    const int scale = std::max(1, static_cast<int>(r / 9.0f));
    // Moving up by half the scaled glyph height centres the sign vertically on `cy`.
    c.Text("$", cx, cy - kGlyphHeight * scale * 0.5f, scale, Color::Hex(0xB77800));
}

// The order decides the cells, eight to a row: "coin" is at the top left and "box", the ninth,
// starts the second row.
std::vector<std::string> UiIconNames() {
    return {"coin",   "car",   "key",   "key-slot", "bolt",  "sliders",
            "office", "gift",  "box",   "box-open", "sound", "vibrate",
            "lock",   "close", "check", "clock",    "play",  "star"};
}

std::shared_ptr<Engine::SpriteAtlas> BuildUiIcons() {
    using Draw = std::function<void(PixelCanvas&)>;
    // The keys must match UiIconNames: a listed name with no entry here makes the lookup throw,
    // and an entry not listed there is never drawn.
    const std::map<std::string, Draw> draws = {
        {"coin", [](PixelCanvas& c) { DrawCoin(c, 64, 64, 54); }},
        {"car", Car},
        {"key", [](PixelCanvas& c) { Key(c, kGold, Color::Hex(0xFFF3B0)); }},
        {"key-slot", [](PixelCanvas& c) { Key(c, Color(0, 0, 0, 0.35f), Color::Clear()); }},
        {"bolt", Bolt},
        {"sliders", Sliders},
        {"office", Office},
        {"gift",
         [](PixelCanvas& c) {
             Present(c, Color::Hex(0x4CD07D), Color::Hex(0x219653), Color::Hex(0xFFD23F), false);
         }},
        {"box",
         [](PixelCanvas& c) {
             Present(c, Color::Hex(0xB36BFF), Color::Hex(0x7A33D1), Color::Hex(0xFFD23F), false);
         }},
        {"box-open",
         [](PixelCanvas& c) {
             // Uses the same colours as "box", so the two read as one box in two states.
             Present(c, Color::Hex(0xB36BFF), Color::Hex(0x7A33D1), Color::Hex(0xFFD23F), true);
         }},
        {"sound", Sound},
        {"vibrate", Vibrate},
        {"lock", Lock},
        {"close",
         [](PixelCanvas& c) {
             // One outline of twelve corners makes the cross, so its arms need no separate
             // overlapping shapes.
             c.FillPolygon({{28, 42},
                            {42, 28},
                            {64, 50},
                            {86, 28},
                            {100, 42},
                            {78, 64},
                            {100, 86},
                            {86, 100},
                            {64, 78},
                            {42, 100},
                            {28, 86},
                            {50, 64}},
                           Color::White());
         }},
        {"check",
         [](PixelCanvas& c) {
             c.FillPolygon({{14, 70}, {30, 54}, {52, 76}, {98, 28}, {114, 44}, {52, 106}},
                           Color::White());
         }},
        {"clock", Clock},
        {"play", [](PixelCanvas& c) { c.FillTriangle(34, 18, 34, 110, 112, 64, Color::White()); }},
        {"star", [](PixelCanvas& c) { Star(c, 64, 68, 58, kGoldLight); }},
    };
    // The map is captured by reference, which holds because PackAtlas makes all its calls before
    // it returns.
    return PackAtlas(
        "UiIcons", UiIconNames(), kIconSize,
        [&draws](PixelCanvas& canvas, const std::string& name) { draws.at(name)(canvas); });
}

}  // namespace Tycoon::Scene
