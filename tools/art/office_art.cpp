/*
 * Paints small office buildings in a 128-unit square, scaled to the wanted pixel size. DrawOffice
 * turns the variant into a zero-based index v and a livery, then paints the ground, one of three
 * buildings and, for the gold variant, a trim on top. Inside each building v picks shapes through
 * remainders and switches extras on by thresholds, so variants differ in form as well as colour.
 * Everything is layered by call order, so moving a call changes what covers what.
 */
#include "tools/art/office_art.hpp"

#include <algorithm>
#include <array>

#include "tools/art/style.hpp"
#include "tools/art/symbols.hpp"

namespace Art {
namespace {

// The colours of one variant.
struct Livery {
    Rgba main;    // walls and canopy
    Rgba accent;  // stripes, doors, signs
    Rgba roof;
    Rgba trim;  // window frames and pillars
};

// Rows are indexed by v, so variant 1 takes the first row. The array's length is tied to
// kOfficeVariants, and a new variant needs a row here.
constexpr std::array<Livery, kOfficeVariants> kLiveries{{
    {Hex(0xf25c54), Hex(0xffffff), Hex(0xc73e3a), Hex(0xfff1e0)},
    {Hex(0x3fa7f5), Hex(0xffd23f), Hex(0x2a78c2), Hex(0xeaf6ff)},
    {Hex(0x5fcf6b), Hex(0xfff4c2), Hex(0x3a9a4a), Hex(0xf4ffe8)},
    {Hex(0xff9a3c), Hex(0x2fc4b2), Hex(0xd9701f), Hex(0xfff3e3)},
    {Hex(0xa274f0), Hex(0xff8fc7), Hex(0x7650c4), Hex(0xf7efff)},
    {Hex(0x34497a), Hex(0xffc83a), Hex(0x22315a), Hex(0xe9eefc)},
}};
constexpr Livery kGoldLivery{Hex(0xffcf4a), Hex(0xffffff), Hex(0xd99a16), Hex(0xfff8dc)};

// Both styles leave the shadow at zero; the contact shadow at the end of DrawGround serves the
// building as a whole.
const InkStyle kBuilding{.outline = 2, .shadow = 0, .gloss = 0.18f};
const InkStyle kPart{.outline = 1.6f, .shadow = 0, .gloss = 0.25f};

void DrawGround(Canvas& canvas) {
    const Shape patch = Ellipse({64, 100}, 60, 22);
    canvas.Shadow(patch, {0, 3}, 4, Rgba{0.1f, 0.2f, 0.1f, 0.35f});
    canvas.Fill(Offset(patch, 2), Hex(0x4f9a3c));
    canvas.Fill(patch, VerticalGradient(patch.bounds, Hex(0xa6e67a), Hex(0x72c050)));
    // The road is a straight band cut to the ellipse, so its ends follow the curve of the grass.
    // The dashes are cut the same way.
    const Shape road = Intersect(patch, RoundedRect({0, 106, 128, 120}, 0));
    canvas.Fill(road, Palette::kAsphalt);
    // Six dashes start at 14, 32, 50, 68, 86 and 104, each 9 long with a gap of 9.
    for (float x = 14; x < 120; x += 18) {
        canvas.Fill(Intersect(patch, RoundedRect({x, 112, x + 9, 114}, 1)), Hex(0xfff6c8));
    }
    // The buildings' contact shadow on the grass.
    canvas.Shadow(RoundedRect({6, 95, 122, 101}, 2.5f), {0, 1}, 3, Rgba{0.1f, 0.25f, 0.05f, 0.4f});
}

void DrawWindow(Canvas& canvas, const Box& box, const Livery& l) {
    // The frame is the pane grown by 1.5 and painted first, so a rim of that width remains around
    // the glass.
    canvas.Fill(RoundedRect(box.Grown(1.5f), 2.5f), l.trim);
    canvas.Fill(RoundedRect(box, 1.5f), VerticalGradient(box, Hex(0xc8f1ff), Hex(0x6cc3ef)));
    // A slanted reflection: on a pane 16 wide its upper edge runs from 7.2 to 11.2 and its lower
    // edge from 2 to 6. The lower offsets are fixed, so the slant changes with the width.
    canvas.Fill(Polygon({{box.left + 2, box.bottom - 1},
                         {box.left + box.Width() * 0.45f, box.top + 1},
                         {box.left + box.Width() * 0.7f, box.top + 1},
                         {box.left + 6, box.bottom - 1}}),
                WithAlpha(Palette::kWhite, 0.55f));
}

void DrawDoor(Canvas& canvas, const Box& box, const Livery& l) {
    Flat(canvas, RoundedRect(box, 2, 2, 0, 0), Darker(l.accent, 0.1f), 1.2f);
    // The glass takes the upper part of the door. For a door from 70 to 96 it runs from 72 to
    // 84.3.
    DrawWindow(canvas, {box.left + 2, box.top + 2, box.right - 2, box.top + box.Height() * 0.55f},
               l);
}

void DrawSignPanel(Canvas& canvas, Point center, float size, const Livery& l, const Shape& symbol) {
    Ink(canvas, RoundedRect(BoxAt(center, size, size), size * 0.25f), l.main, kPart);
    // The larger dark copy goes first and leaves a rim 1.2 wide, which separates the symbol from
    // the panel.
    canvas.Fill(Offset(symbol, 1.2f), Darker(l.main, 0.4f));
    canvas.Fill(symbol, l.accent);
}

void DrawPole(Canvas& canvas, float x, float top, float bottom, const Livery& l) {
    Flat(canvas, RoundedRect({x - 2, top, x + 2, bottom}, 1.5f), Darker(l.trim, 0.25f), 1.2f);
}

// Office 1: canopy over fuel pumps, a shop, a price sign or a car-wash arch.
void DrawFuelStop(Canvas& canvas, int v, const Livery& l) {
    // The shop.
    const Box shop{70, 52, 114, 96};
    Ink(canvas, RoundedRect(shop, 2), l.trim, kBuilding);
    Ink(canvas, RoundedRect({68, 46, 116, 56}, 3), l.main, kPart);
    canvas.Fill(RoundedRect({70, 53, 114, 55}, 0), WithAlpha(l.accent, 0.9f));
    DrawDoor(canvas, {76, 70, 88, 96}, l);
    DrawWindow(canvas, {93, 64, 109, 80}, l);
    // The arch is drawn over the right side of the shop. Its opening is cut down to 97, one unit
    // past the arch's foot at 96, so no sliver is left across the bottom.
    if (v >= 3) {
        // A car-wash arch with bubbles beside the shop.
        const Shape arch = Subtract(RoundedRect({96, 30, 124, 96}, 12, 12, 0, 0),
                                    RoundedRect({102, 40, 118, 97}, 8, 8, 0, 0));
        Ink(canvas, arch, l.accent, kPart);
        canvas.Fill(RoundedRect({102, 40, 118, 96}, 8, 8, 0, 0), WithAlpha(Hex(0x7fd6ff), 0.55f));
        for (const auto& [x, y, r] : std::array<std::array<float, 3>, 6>{{{106, 52, 4},
                                                                          {113, 60, 3},
                                                                          {108, 70, 5},
                                                                          {114, 80, 3.5f},
                                                                          {105, 86, 3},
                                                                          {100, 26, 3}}}) {
            // Each triple holds the centre and radius; the highlight sits up and to the left by
            // 0.35 of the radius, so it scales with the bubble.
            canvas.Fill(Ring({x, y}, r, 1.2f), WithAlpha(Palette::kWhite, 0.95f));
            canvas.Fill(Circle({x - r * 0.35f, y - r * 0.35f}, r * 0.25f), Palette::kWhite);
        }
    } else {
        // The panel is centred on the pole's top end and drawn second, which hides that end.
        DrawPole(canvas, 120, 26, 98, l);
        DrawSignPanel(canvas, {120, 26}, 12, l, Symbols::Drop({120, 26}, 8));
    }
    // The canopy on its pillars.
    for (float x : {20.0f, 62.0f}) {
        Flat(canvas, RoundedRect({x - 2.5f, 40, x + 2.5f, 98}, 1.5f), l.trim, 1.4f);
    }
    // For v from 0 to 5 this gives 2, 3, 1, 2, 3 and 1 pumps.
    const int pumps = v % 3 == 0 ? 2 : v % 3 == 1 ? 3 : 1;
    for (int i = 0; i < pumps; ++i) {
        // Spreads the pumps evenly about x = 41: two stand at 34 and 48, three at 27, 41 and 55.
        const float x = 41 + (static_cast<float>(i) - static_cast<float>(pumps - 1) / 2) * 14;
        Ink(canvas, RoundedRect({x - 5, 76, x + 5, 98}, 2.5f), l.main, kPart);
        canvas.Fill(RoundedRect({x - 3.5f, 79, x + 3.5f, 85}, 1), Hex(0xdff6ff));
        canvas.Fill(Capsule({x + 5, 84}, {x + 8, 92}, 1.6f), Darker(l.roof, 0.2f));
    }
    Shape canopy = RoundedRect({6, 30, 78, 42}, 2);
    if (v % 3 == 1) {
        canopy = RoundedRect({6, 30, 78, 42}, 6);
    } else if (v % 3 == 2) {
        // The sloped form starts at 28 and is wider at the bottom, unlike the two flat ones, so
        // its stripe below has to be clipped to whichever shape was chosen.
        canopy = Polygon({{2, 42}, {82, 42}, {74, 28}, {10, 28}});
    }
    Ink(canvas, canopy, l.main, kBuilding);
    canvas.Fill(Intersect(canopy, RoundedRect({0, 37, 90, 40}, 0)), WithAlpha(l.accent, 0.9f));
}

// Office 2: a workshop with roll-up doors, a wrench badge and tyres.
void DrawGarage(Canvas& canvas, int v, const Livery& l) {
    const Box hall{12, 50, 116, 98};
    Shape roof = RoundedRect({8, 40, 120, 52}, 3);
    if (v % 3 == 1) {
        roof = Polygon({{6, 54}, {122, 54}, {106, 32}, {22, 32}});
    } else if (v % 3 == 2) {
        // Cutting the ellipse at its centre line keeps the upper half, a dome from 32 down to 54
        // that overlaps the top of the hall.
        roof = Intersect(Ellipse({64, 54}, 60, 22), RoundedRect({0, 28, 128, 54}, 0));
    }
    Ink(canvas, RoundedRect(hall, 2), l.trim, kBuilding);
    Ink(canvas, roof, l.roof, kBuilding);
    // Two doors of 30 fill 18 to 48 and 54 to 84, while a single one of 44 ends at 62. Both
    // layouts stay clear of the entrance at 92.
    const int doors = v % 2 == 0 ? 2 : 1;
    const float doorWidth = doors == 2 ? 30 : 44;
    for (int i = 0; i < doors; ++i) {
        const float left = 18 + static_cast<float>(i) * (doorWidth + 6);
        const Box door{left, 60, left + doorWidth, 98};
        Flat(canvas, RoundedRect(door, 2, 2, 0, 0), Darker(l.main, 0.05f), 1.5f);
        // Slats every 5 units from 64 to 94, seven in all; the limit keeps them off the door's
        // lower edge.
        for (float y = door.top + 4; y < door.bottom - 2; y += 5) {
            canvas.Fill(RoundedRect({door.left + 2, y, door.right - 2, y + 1.4f}, 0.7f),
                        WithAlpha(Darker(l.main, 0.3f), 0.6f));
        }
        canvas.Fill(RoundedRect({door.left, door.top, door.right, door.top + 3}, 1), l.accent);
    }
    DrawDoor(canvas, {92, 70, 104, 98}, l);
    DrawWindow(canvas, {92, 58, 110, 66}, l);
    // The badge on the roof.
    const Point badge{64, 30};
    // Even v gives a round badge with a wrench, odd v a wider plate with room for a gear and a
    // wrench side by side.
    if (v % 2 == 0) {
        Ink(canvas, Circle(badge, 11), l.accent, kPart);
        canvas.Fill(Symbols::Wrench(badge, 14), Darker(l.main, 0.15f));
    } else {
        Ink(canvas, RoundedRect(BoxAt(badge, 30, 16), 5), l.accent, kPart);
        canvas.Fill(Symbols::Gear({badge.x - 7, badge.y}, 11), Darker(l.main, 0.15f));
        canvas.Fill(Symbols::Wrench({badge.x + 7, badge.y}, 11), Darker(l.main, 0.15f));
    }
    // The tyres are listed from the lowest up, and their spacing of 9 equals the height of each
    // ellipse, so they just touch. Extras add up: v = 3 has the tyres alone, while v = 4 also gets
    // the red box below.
    if (v >= 2) {
        for (const auto& [x, y] :
             std::array<std::array<float, 2>, 3>{{{8, 92}, {8, 83}, {8, 74}}}) {
            canvas.Fill(Ellipse({x, y}, 7.5f, 4.5f), Hex(0x2f2f38));
            canvas.Fill(Ellipse({x, y - 1}, 3.5f, 2), Hex(0x8c8f9c));
        }
    }
    if (v >= 4) {
        Ink(canvas, RoundedRect({108, 88, 124, 98}, 2), Palette::kRed, kPart);
        canvas.Fill(RoundedRect({112, 85, 120, 88}, 1), Hex(0x55505a));
    }
}

// Office 3: a glass pavilion with a drive-through window and charging posts under a
// curved or solar canopy.
void DrawChargingStop(Canvas& canvas, int v, const Livery& l) {
    const Box hall{62, 50, 118, 97};
    Ink(canvas, RoundedRect(hall, 10, 10, 2, 2), l.trim, kBuilding);
    DrawWindow(canvas, {68, 58, 112, 76}, l);
    // The hatch takes the right part of the wall, so the entrance moves from 84 to 70 in this
    // branch.
    if (v >= 3) {
        // The drive-through hatch and menu board.
        canvas.Fill(RoundedRect({98, 80, 114, 92}, 2), Darker(l.main, 0.1f));
        DrawWindow(canvas, {100, 82, 112, 90}, l);
        Ink(canvas, RoundedRect({119, 74, 125, 92}, 1.5f), l.accent, kPart);
        // Three lines, at 78, 82 and 86.
        for (float y = 78; y < 90; y += 4) {
            canvas.Fill(RoundedRect({120.5f, y, 123.5f, y + 1.2f}, 0.6f),
                        WithAlpha(Palette::kWhite, 0.8f));
        }
        DrawDoor(canvas, {70, 80, 82, 97}, l);
    } else {
        DrawDoor(canvas, {84, 80, 96, 97}, l);
    }
    // This band is drawn after the walls and covers their rounded top; the sign in turn sits on
    // the band, centred on the same x = 90.
    Ink(canvas, RoundedRect({60, 44, 120, 52}, 4), l.main, kPart);
    DrawSignPanel(canvas, {90, 36}, 14, l, Symbols::Bolt({90, 36}, 10));

    // The chargers.
    const int posts = 2 + (v % 3 == 2 ? 1 : 0);
    for (int i = 0; i < posts; ++i) {
        // Centred on x = 34 with 13 between neighbours: two stand at 27.5 and 40.5, three at 21,
        // 34 and 47.
        const float x = 34 + (static_cast<float>(i) - static_cast<float>(posts - 1) / 2) * 13;
        Ink(canvas, RoundedRect({x - 5, 72, x + 5, 98}, 4, 4, 1, 1), l.main, kPart);
        canvas.Fill(RoundedRect({x - 3, 76, x + 3, 84}, 1.5f), Hex(0x1e2a3a));
        canvas.Fill(Symbols::Bolt({x, 80}, 6), Hex(0x7dff9a));
        canvas.Fill(Capsule({x - 5, 88}, {x - 9, 96}, 1.6f), Hex(0x2f2f38));
    }
    // The canopy.
    for (float x : {12.0f, 56.0f}) {
        Flat(canvas, RoundedRect({x - 2, 40, x + 2, 98}, 1.5f), l.trim, 1.4f);
    }
    if (v % 3 == 1) {
        const Shape panel = Polygon({{2, 42}, {64, 42}, {58, 28}, {8, 28}});
        Ink(canvas, panel, Hex(0x2d5fa8), kBuilding);
        // Five slanted lines start at 12, 22, 32, 42 and 52. Cutting them to the panel keeps their
        // round ends from spilling over its edges.
        for (float x = 12; x < 60; x += 10) {
            canvas.Fill(Intersect(panel, Capsule({x, 28}, {x - 3, 42}, 0.8f)),
                        WithAlpha(Hex(0xbfe4ff), 0.7f));
        }
        canvas.Fill(Intersect(panel, RoundedRect({0, 34.5f, 70, 35.5f}, 0)),
                    WithAlpha(Hex(0xbfe4ff), 0.7f));
        canvas.Fill(RoundedRect({2, 42, 64, 45}, 1), l.main);
    } else {
        // Removing the part below 44 leaves a low arch. Its top is at 28 when v is a multiple of
        // three and at 34 otherwise.
        const Shape wave = Subtract(Ellipse({34, 44}, 30, v % 3 == 0 ? 16.0f : 10.0f),
                                    RoundedRect({0, 44, 70, 70}, 0));
        // Joining the arch and the slab before inking gives them one outline, with no line where
        // they meet.
        Ink(canvas, Union(wave, RoundedRect({4, 40, 64, 45}, 2)), l.main, kBuilding);
        canvas.Fill(RoundedRect({4, 42, 64, 44}, 1), WithAlpha(l.accent, 0.9f));
    }
    // A leaf on the green variants of the lot.
    if (v == 2 || v == 5) {
        // Two equal circles shifted diagonally overlap in a lens with two pointed ends, which
        // reads as a leaf.
        const Shape leaf = Intersect(Circle({110, 24}, 9), Circle({118, 32}, 9));
        Ink(canvas, leaf, Hex(0x5fcf6b), kPart);
    }
}

void DrawGoldTrim(Canvas& canvas) {
    Ink(canvas, Star({112, 18}, 5, 11, 5), Hex(0xffd84a),
        {.outline = 1.8f, .shadow = 1.5f, .gloss = 0.35f});
    for (const auto& [x, y, r] :
         std::array<std::array<float, 3>, 3>{{{16, 16, 6}, {40, 8, 4}, {124, 48, 4}}}) {
        // The inner radius is 0.28 of the outer one, 1.68 for a radius of 6, which makes thin
        // four-pointed sparkles.
        canvas.Fill(Star({x, y}, 4, r, r * 0.28f), Palette::kWhite);
    }
}

}  // namespace

Canvas DrawOffice(int office, int variant, int sizePx) {
    Canvas canvas(sizePx, sizePx, static_cast<float>(sizePx) / 128.0f);
    // A variant above kOfficeVariants means gold. The clamp then gives it the form of the last
    // normal variant, and a variant of zero or less is drawn as the first.
    const bool gold = variant > kOfficeVariants;
    const int v = std::clamp(variant, 1, kOfficeVariants) - 1;
    const Livery& livery = gold ? kGoldLivery : kLiveries[static_cast<size_t>(v)];
    if (gold) {
        // The glow goes down before the ground so that it stays behind the whole scene.
        canvas.Glow(Ellipse({64, 64}, 44, 40), 20, WithAlpha(Hex(0xfff1a0), 0.7f));
    }
    DrawGround(canvas);
    switch (office) {
        case 1:
            DrawFuelStop(canvas, v, livery);
            break;
        case 2:
            DrawGarage(canvas, v, livery);
            break;
        // Any office number other than 1 or 2 ends up here, so a wrong number draws a charging
        // stop instead of failing.
        default:
            DrawChargingStop(canvas, v, livery);
            break;
    }
    // The stars come last so that roofs and signs cannot cover them.
    if (gold) {
        DrawGoldTrim(canvas);
    }
    return canvas;
}

}  // namespace Art
