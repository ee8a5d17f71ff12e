/*
 * Draws the set of icons, one function per picture, all with the same signature so that
 * DrawUiIcons can keep them in a table. That function gives each icon a fresh canvas, runs its
 * drawing function and moves the canvas into the result under the icon's name. Within an icon the
 * order of calls is the order of paint, so later shapes cover earlier ones. Badge, InkArrow and
 * the kIcon style hold what several icons share.
 */
#include <functional>
#include <string>

#include "tools/art/coin_art.hpp"
#include "tools/art/style.hpp"
#include "tools/art/symbols.hpp"
#include "tools/art/ui_atlas.hpp"

// Icons are drawn on a 64-unit square (128 px).
namespace Art {
namespace {

constexpr Point kMid{32, 32};
// Thinner rim and shadow than the InkStyle defaults; the unnamed outlineShade keeps its default of
// 0.45.
const InkStyle kIcon{.outline = 2.5f, .shadow = 2, .gloss = 0.35f};

// A round coloured badge with a white symbol pressed into it.
void Badge(Canvas& c, Rgba color, const Shape& symbol) {
    Ink(c, Circle(kMid, 26), color, kIcon);
    // The darker copy sits 1.5 units lower and must come before the white symbol, which then
    // leaves only its lower edge showing.
    c.Fill(Translate(symbol, {0, 1.5f}), WithAlpha(Darker(color, 0.6f), 0.6f));
    c.Fill(symbol, Palette::kWhite);
}

// The one drawing that uses the font; the others take it only to fit the table's signature.
void Coin(Canvas& c, const Font& font) {
    DrawCoinFace(c, font, {32, 31}, 26);
}

void Car(Canvas& c, const Font&) {
    const Point body{32, 34};
    Ink(c, Symbols::CarBody(body, 54), Palette::kRed, kIcon);
    // Uses the same centre and size as the body, which is what keeps the windows inside the cabin.
    c.Fill(Symbols::CarWindows(body, 54),
           VerticalGradient(BoxAt(body, 54, 30), Hex(0xd8f4ff), Palette::kGlass));
    for (float x : {18.0f, 46.0f}) {
        // The wheels are centred at y = 45, close to the body's lower edge (34 + 0.38 * 27 =
        // 44.3), so about half of each hangs below it. They come after the body to cover it.
        Flat(c, Circle({x, 45}, 7), Hex(0x2f2f38), 1.5f);
        c.Fill(Circle({x, 45}, 3), Hex(0xc9ccd6));
    }
    c.Fill(RoundedRect({54, 33, 58, 37}, 1.5f), Hex(0xfff2a8));
}

void Key(Canvas& c, const Font&) {
    // A negative angle turns counter-clockwise, so the bow on the left drops and the other end
    // rises.
    const Shape key = Rotate(Symbols::Key(kMid, 56), kMid, -35);
    Ink(c, key, Palette::kGold, kIcon);
}

void KeyEmpty(Canvas& c, const Font&) {
    // The same shape and turn as in Key, so the full and empty icons line up when one replaces the
    // other.
    const Shape key = Rotate(Symbols::Key(kMid, 56), kMid, -35);
    // The backing grows by 2.5 units, the same as kIcon's outline. Both layers are translucent, so
    // the backing also darkens the key painted over it.
    c.Fill(Offset(key, 2.5f), WithAlpha(Hex(0x2a1f3d), 0.55f));
    c.Fill(key, WithAlpha(Hex(0x6b6082), 0.55f));
}

// A bare bolt: it sits on the round face of the boost button.
void Boost(Canvas& c, const Font&) {
    const Shape bolt = Symbols::Bolt({32, 31}, 54);
    // Three layers from back to front: a shadow shifted down, a rim 2.5 units wide, and the bolt
    // itself. Drawn in another order, the larger shapes would hide the bolt.
    c.Fill(Translate(Offset(bolt, 2.5f), {0, 2.5f}), WithAlpha(Hex(0x5a2600), 0.45f));
    c.Fill(Offset(bolt, 2.5f), Hex(0x8a3b00));
    c.Fill(bolt, VerticalGradient(bolt.bounds, Hex(0xfffbd0), Hex(0xffd43a)));
}

void Gift(Canvas& c, const Font&) {
    const Shape box = RoundedRect({10, 28, 54, 58}, 4);
    const Shape lid = RoundedRect({6, 20, 58, 30}, 3);
    Ink(c, box, Palette::kRed, kIcon);
    // The lid overlaps the box by two units (y = 28 to 30) and is painted later, so its rim falls
    // across the box.
    Ink(c, lid, Lighter(Palette::kRed, 0.1f), kIcon);
    const Rgba ribbon = Palette::kGold;
    // One strip runs over both lid and box, so it has to follow both.
    c.Fill(RoundedRect({28, 20, 36, 58}, 1), ribbon);
    // Each loop turns about its own centre, in opposite directions, so that the inner ends dip
    // towards the knot at (32, 19) and the bow is symmetric about x = 32.
    const Shape bow = Union(Rotate(Ellipse({24, 15}, 9, 5), {24, 15}, 25),
                            Rotate(Ellipse({40, 15}, 9, 5), {40, 15}, -25));
    Ink(c, bow, ribbon, {.outline = 2, .shadow = 0, .gloss = 0.3f});
    c.Fill(Circle({32, 19}, 4), Darker(ribbon, 0.15f));
}

void Gear(Canvas& c, const Font&) {
    Ink(c, Symbols::Gear(kMid, 56, 8), Hex(0x8fa3c8), kIcon);
    // The gear's hole has a radius of 56 * 0.16 = 8.96, so this ring, covering 7.5 to 10.5,
    // straddles its edge.
    c.Fill(Outline(Circle(kMid, 9), 3), Darker(Hex(0x8fa3c8), 0.35f));
}

void Office(Canvas& c, const Font&) {
    Ink(c, RoundedRect({10, 26, 54, 56}, 3), Palette::kCream, kIcon);
    // The awning widens from 40 units at the top to 52 at the bottom, and its lower edge at y = 30
    // covers the top of the wall at y = 26.
    const Shape awning = Polygon({{6, 30}, {58, 30}, {52, 16}, {12, 16}});
    Ink(c, awning, Palette::kBlue, kIcon);
    // Gives four stripes, at x = 15, 25, 35 and 45. The capsules run past the awning's top and
    // bottom, and Intersect trims them to its outline.
    for (float x = 15; x < 52; x += 10) {
        c.Fill(Intersect(awning, Capsule({x, 15}, {x - 1, 31}, 4)),
               WithAlpha(Palette::kWhite, 0.85f));
    }
    c.Fill(RoundedRect({16, 36, 30, 56}, 2, 2, 0, 0), Hex(0x3a78c2));
    c.Fill(RoundedRect({35, 36, 49, 47}, 2), Palette::kGlass);
}

void Close(Canvas& c, const Font&) {
    Badge(c, Palette::kRed, Symbols::Cross(kMid, 22, 7));
}

void Lock(Canvas& c, const Font&) {
    const Shape shackle =
        Subtract(RoundedRect({18, 6, 46, 40}, 14), RoundedRect({25, 13, 39, 40}, 7));
    Ink(c, shackle, Hex(0xb8bfd0), kIcon);
    Ink(c, RoundedRect({10, 27, 54, 58}, 7), Palette::kGold, kIcon);
    c.Fill(Union(Circle({32, 39}, 5), RoundedRect({29.5f, 40, 34.5f, 50}, 2)), Hex(0x6a3d00));
}

void Sound(Canvas& c, const Font&) {
    const Shape speaker =
        Union(RoundedRect({6, 24, 18, 40}, 2), Polygon({{14, 26}, {30, 12}, {30, 52}, {14, 38}}));
    Ink(c, speaker, Palette::kBlue, kIcon);
    const Point center{28, 32};
    // The wedge opens to the right, about 48 degrees up and down from the centre, and cuts each
    // ring to an arc. It extends 40 units, well past the outer ring's edge at 23.5.
    const Shape wedge =
        Polygon({center, {center.x + 40, center.y - 44}, {center.x + 40, center.y + 44}});
    for (float r : {12.0f, 21.0f}) {
        Ink(c, Intersect(Ring(center, r, 5), wedge), Palette::kBlue,
            {.outline = 2, .shadow = 1.5f, .gloss = 0});
    }
}

void Haptic(Canvas& c, const Font&) {
    Ink(c, RoundedRect({20, 8, 44, 56}, 6), Hex(0x4d5a78), kIcon);
    c.Fill(RoundedRect({23, 13, 41, 47}, 2),
           VerticalGradient({23, 13, 41, 47}, Hex(0xd8f4ff), Palette::kGlass));
    c.Fill(Circle({32, 51.5f}, 2), Hex(0xc9ccd6));
    for (float side : {-1.0f, 1.0f}) {
        for (float k : {0.0f, 1.0f}) {
            // Puts the waves at x = 15 and 9 on the left and 49 and 55 on the right, clear of the
            // phone's sides at 20 and 44. The side factor also flips the zigzag, so the halves
            // mirror each other.
            const float x = 32 + side * (17 + 6 * k);
            const Shape wave = Union(Capsule({x, 20}, {x + side * 3, 26}, 3),
                                     Union(Capsule({x + side * 3, 26}, {x, 32}, 3),
                                           Capsule({x, 32}, {x + side * 3, 38}, 3)));
            // The copy grown by one unit goes first and shows as a thin dark rim.
            c.Fill(Offset(wave, 1), Hex(0x2a1f3d));
            c.Fill(wave, Palette::kOrange);
        }
    }
}

void Check(Canvas& c, const Font&) {
    // Both strokes share the point (28, 42), where their round ends merge into a smooth joint.
    Badge(c, Palette::kGreen,
          Union(Capsule({19, 33}, {28, 42}, 7), Capsule({28, 42}, {45, 22}, 7)));
}

void Clock(Canvas& c, const Font&) {
    Ink(c, Circle(kMid, 26), Palette::kCream, kIcon);
    c.Fill(Ring(kMid, 21, 2), WithAlpha(Hex(0xe0b777), 0.9f));
    for (int i = 0; i < 12; i += 3) {
        // Each tick is made at the top and turned about the middle. Since i takes 0, 3, 6 and 9,
        // the angles are 0, 90, 180 and 270 degrees.
        const Shape tick =
            Rotate(RoundedRect({31, 13, 33, 18}, 1), kMid, 30.0f * static_cast<float>(i));
        c.Fill(tick, Hex(0x5a3d6e));
    }
    c.Fill(Capsule(kMid, {32, 17}, 4), Hex(0x5a3d6e));
    c.Fill(Capsule(kMid, {43, 36}, 4), Palette::kRed);
    // Painted last to cover the place where the two hands meet.
    c.Fill(Circle(kMid, 3.5f), Hex(0x5a3d6e));
}

void Play(Canvas& c, const Font&) {
    // The triangle's centroid is at x = (26 + 26 + 46) / 3, about 32.7, so it looks centred
    // although its box is not. Growing it by 2 rounds the corners.
    Badge(c, Palette::kGreen, Offset(Polygon({{26, 19}, {26, 45}, {46, 32}}), 2));
}

void StarIcon(Canvas& c, const Font&) {
    // The centre sits 2 units below the middle because a five-pointed star reaches further up than
    // down: 24 units against about 19.4. Growing it by 2 rounds the tips.
    Ink(c, Offset(Star({32, 34}, 5, 24, 11), 2), Palette::kGold, kIcon);
}

void Plus(Canvas& c, const Font&) {
    Badge(c, Palette::kGreen,
          Union(Capsule({19, 32}, {45, 32}, 8), Capsule({32, 19}, {32, 45}, 8)));
}

void InkArrow(Canvas& c, const Shape& arrow) {
    // Pulls the arrow in by one unit before the rim is added, as the arrow tips lie only 6 units
    // from the canvas edge.
    Ink(c, Offset(arrow, -1), Palette::kGreen, kIcon);
}

void ArrowUp(Canvas& c, const Font&) {
    // The shaft starts at y = 28, four units inside the head, so the union has no gap. The other
    // arrows mirror or transpose these coordinates, so a change here belongs in all four.
    InkArrow(c, Union(Polygon({{32, 6}, {56, 32}, {8, 32}}), RoundedRect({21, 28, 43, 58}, 3)));
}

void ArrowDown(Canvas& c, const Font&) {
    InkArrow(c, Union(Polygon({{32, 58}, {8, 32}, {56, 32}}), RoundedRect({21, 6, 43, 36}, 3)));
}

void ArrowLeft(Canvas& c, const Font&) {
    InkArrow(c, Union(Polygon({{6, 32}, {32, 56}, {32, 8}}), RoundedRect({28, 21, 58, 43}, 3)));
}

void ArrowRight(Canvas& c, const Font&) {
    InkArrow(c, Union(Polygon({{58, 32}, {32, 8}, {32, 56}}), RoundedRect({6, 21, 36, 43}, 3)));
}

}  // namespace

std::vector<SpriteArt> DrawUiIcons(const Font& font) {
    // Sprites come out in this order, and each string becomes the sprite's name.
    const std::vector<std::pair<std::string, std::function<void(Canvas&, const Font&)>>> icons{
        {"icon_coin", Coin},
        {"icon_car", Car},
        {"icon_key", Key},
        {"icon_key_empty", KeyEmpty},
        {"icon_boost", Boost},
        {"icon_gift", Gift},
        {"icon_gear", Gear},
        {"icon_office", Office},
        {"icon_close", Close},
        {"icon_lock", Lock},
        {"icon_sound", Sound},
        {"icon_haptic", Haptic},
        {"icon_check", Check},
        {"icon_clock", Clock},
        {"icon_play", Play},
        {"icon_star", StarIcon},
        {"icon_plus", Plus},
        {"icon_arrow_up", ArrowUp},
        {"icon_arrow_down", ArrowDown},
        {"icon_arrow_left", ArrowLeft},
        {"icon_arrow_right", ArrowRight}};
    std::vector<SpriteArt> sprites;
    for (const auto& [name, draw] : icons) {
        // At kUiScale = 2, 128 pixels make the 64-unit square that the drawing functions assume;
        // changing either number alone would shift every icon.
        Canvas canvas(128, 128, kUiScale);
        draw(canvas, font);
        sprites.push_back({name, std::move(canvas)});
    }
    return sprites;
}

}  // namespace Art
