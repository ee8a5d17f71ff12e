/*
 * Paints gold coins, stacks, bars and whole prize pictures by layering filled shapes on a canvas.
 * The prize picture chooses its coin size and layout from the amount, builds the pile out of
 * single lying coins, and puts sparkles and the labelled ribbon over it. Later fills cover earlier
 * ones, so the order of the drawing calls is what decides which part seems nearer. Heights grow
 * downwards, and nearly all details are fractions of the coin's radius or the bar's width, so they
 * scale together.
 */
#include "tools/art/coin_art.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text/grouping.hpp"
#include "tools/art/style.hpp"

namespace Art {
namespace {

constexpr float kTilt = 0.42f;  // height of a lying coin's face over its width

// Where the stacks of a pile stand (x offset in radii, coins in the stack), back to front.
struct StackPlace {
    // Both offsets are multiplied by the coin radius. For an amount of 50 the radius is 25, so the
    // first stack stands at x = 64 - 12.5 = 51.5 and y = 82 - 3.75 = 78.25.
    float x, y;
    int coins;
};

// The tiers hold 4, 11, 21 and 34 coins. Each limit belongs to the next tier: 99 gives two stacks,
// 100 gives four. DrawCoinPrize picks the radius by the same limits, so the two must change
// together.
std::vector<StackPlace> PileFor(int amount) {
    if (amount < 100) {
        return {{-0.5f, -0.15f, 3}, {0.65f, 0.1f, 1}};
    }
    if (amount < 500) {
        return {{-0.85f, -0.3f, 3}, {0.35f, -0.45f, 5}, {-0.2f, 0.25f, 1}, {1.0f, 0.15f, 2}};
    }
    if (amount < 1000) {
        return {{-1.05f, -0.45f, 5},
                {0.1f, -0.6f, 7},
                {1.15f, -0.35f, 4},
                {-0.55f, 0.2f, 2},
                {0.65f, 0.25f, 3}};
    }
    return {{-1.2f, -0.55f, 7}, {0.0f, -0.7f, 9},  {1.2f, -0.5f, 6}, {-0.65f, 0.15f, 4},
            {0.6f, 0.2f, 5},    {-1.5f, 0.35f, 1}, {1.55f, 0.35f, 2}};
}

// A gold bar seen from the front and above, its front face centred on `center`.
void DrawGoldBar(Canvas& canvas, Point center, float width) {
    // A bar 36 wide has a front 11.52 high and a lid that rises 10.08 above it. Both faces narrow
    // towards the top, which gives the view from above.
    const float h = width * 0.32f, top = width * 0.28f, inset = width * 0.16f;
    const float l = center.x - width / 2, r = center.x + width / 2;
    const Shape front = Polygon({{l, center.y + h / 2},
                                 {r, center.y + h / 2},
                                 {r - inset * 0.4f, center.y - h / 2},
                                 {l + inset * 0.4f, center.y - h / 2}});
    const Shape lid = Polygon({{l + inset * 0.4f, center.y - h / 2},
                               {r - inset * 0.4f, center.y - h / 2},
                               {r - inset, center.y - h / 2 - top},
                               {l + inset, center.y - h / 2 - top}});
    // Shadow and outline are made from the joined silhouette, so neither draws a line of its own
    // where lid and front meet.
    const Shape bar = Union(front, lid);
    canvas.Shadow(bar, {0, 1.5f}, 2, Rgba{0.2f, 0.1f, 0, 0.35f});
    canvas.Fill(Offset(bar, 1.6f), Hex(0x9a5a00));
    canvas.Fill(front, VerticalGradient(front.bounds, Hex(0xf5b12a), Hex(0xd58a0c)));
    canvas.Fill(lid, VerticalGradient(lid.bounds, Hex(0xfff4a0), Hex(0xffd043)));
    canvas.Fill(Capsule({l + inset * 1.3f, center.y - h / 2 - top * 0.55f},
                        {center.x, center.y - h / 2 - top * 0.55f}, width * 0.06f),
                WithAlpha(Palette::kWhite, 0.7f));
}

// A coin lying flat (seen from above at an angle), its top face at `center`.
void DrawLyingCoin(Canvas& canvas, Point center, float radius) {
    const float ry = radius * kTilt, edge = radius * 0.22f;
    // The side is the face's ellipse moved down by the coin's thickness, plus a square-cornered
    // block that fills the gap up to the middle of the face.
    const Shape side =
        Union(Ellipse({center.x, center.y + edge}, radius, ry),
              RoundedRect({center.x - radius, center.y, center.x + radius, center.y + edge}, 0));
    canvas.Fill(Offset(side, radius * 0.06f), Hex(0x9a5a00));
    canvas.Fill(side,
                LinearGradient({center.x - radius, 0}, {center.x + radius, 0},
                               {{0, Hex(0xd98a10)}, {0.35f, Hex(0xffc23a)}, {1, Hex(0xc07008)}}));
    // Seven grooves, 0.27 of a radius apart, reach 0.81 of the radius to either side and so stay
    // within the coin. Their upper ends lie under the face, which has to be painted after them.
    for (int i = -3; i <= 3; ++i) {
        const float x = center.x + radius * 0.27f * static_cast<float>(i);
        canvas.Fill(
            Capsule({x, center.y + ry * 0.3f}, {x, center.y + edge + ry * 0.6f}, radius * 0.05f),
            WithAlpha(Hex(0x8a4a00), 0.35f));
    }
    const Shape face = Ellipse(center, radius, ry);
    canvas.Fill(Offset(face, radius * 0.04f), Hex(0xb87400));
    canvas.Fill(face, VerticalGradient(face.bounds, Hex(0xfff27d), Palette::kGold));
    canvas.Fill(Outline(Ellipse(center, radius * 0.72f, ry * 0.72f), radius * 0.06f),
                WithAlpha(Hex(0xd08a10), 0.8f));
    canvas.Fill(
        Ellipse({center.x - radius * 0.3f, center.y - ry * 0.35f}, radius * 0.32f, ry * 0.22f),
        WithAlpha(Palette::kWhite, 0.55f));
}

}  // namespace

std::string CoinText(int amount) {
    return Engine::FormatGrouped(amount) + "$";
}

void DrawCoinFace(Canvas& canvas, const Font& font, Point center, float radius) {
    // The built-in gloss is turned off because the shine is added at the end, over the stamped
    // sign as well.
    Ink(canvas, Circle(center, radius), Palette::kGoldDeep,
        {.outline = radius * 0.08f, .shadow = radius * 0.06f, .gloss = 0});
    // The gradient's box is 1.6 radii high, exactly the height of the inner disc with its radius
    // of 0.8.
    canvas.Fill(
        Circle(center, radius * 0.8f),
        VerticalGradient(BoxAt(center, radius, radius * 1.6f), Hex(0xfff07a), Palette::kGold));
    canvas.Fill(Ring(center, radius * 0.8f, radius * 0.06f), Darker(Palette::kGoldDeep, 0.1f));
    const Shape dollar =
        font.Text("$", {center.x, center.y + radius * 0.02f}, radius * 0.9f, canvas.Scale());
    // A darker copy slightly lower goes first, and the light sign on top leaves its lower edge
    // showing, so the sign looks raised.
    canvas.Fill(Translate(dollar, {0, radius * 0.05f}), WithAlpha(Hex(0xb36b00), 0.8f));
    canvas.Fill(dollar, Hex(0xfff9c4));
    Gloss(canvas, Circle(center, radius * 0.78f), 0.3f);
}

void DrawCoinStack(Canvas& canvas, Point base, float radius, int count) {
    // The step is a little more than a coin's thickness of 0.22 radii, so the side of each coin
    // stays visible below the next.
    const float step = radius * 0.24f;
    // Coins are drawn from the bottom up so that each covers the one beneath. A count of zero or
    // less draws nothing.
    for (int i = 0; i < count; ++i) {
        // The sideways shift repeats every three coins; with a radius of 25 it is 0, 1 and -0.75.
        // Being computed and not random, it gives the same picture on every run.
        const float wobble = (i % 3 == 1 ? 0.04f : i % 3 == 2 ? -0.03f : 0.0f) * radius;
        DrawLyingCoin(canvas, {base.x + wobble, base.y - step * static_cast<float>(i)}, radius);
    }
}

Canvas DrawCoinPrize(const Font& font, int amount, int sizePx) {
    // The layout is always 128 units wide and high, and only the scale changes: 256 pixels give
    // two pixels per unit.
    Canvas canvas(sizePx, sizePx, static_cast<float>(sizePx) / 128.0f);
    const Point c{64, 64};
    canvas.Glow(Circle({64, 56}, 26), 34, WithAlpha(Hex(0xfffbe0), 0.7f));
    // Coins shrink as stacks are added, to keep the pile inside the picture. In the largest tier
    // the outermost coin reaches 1.55 * 19 + 19 = 48.45 units from the middle, out of 64.
    const float radius = amount < 100    ? 25.0f
                         : amount < 500  ? 23.0f
                         : amount < 1000 ? 21.0f
                                         : 19.0f;
    // From 100000 up the layout is fixed and uses neither the radius above nor PileFor; 99999
    // still gets the seven stacks.
    if (amount >= 100000) {
        // A heap of gold bars and coins under a big coin.
        DrawCoinStack(canvas, {c.x - 44, c.y + 18}, 13, 6);
        DrawCoinStack(canvas, {c.x + 44, c.y + 18}, 13, 5);
        DrawGoldBar(canvas, {c.x - 20, c.y + 10}, 36);
        DrawGoldBar(canvas, {c.x + 20, c.y + 10}, 36);
        // The third bar lies 12 units above the lower pair and is drawn after them, so it rests on
        // both.
        DrawGoldBar(canvas, {c.x, c.y - 2}, 36);
        DrawCoinFace(canvas, font, {c.x, c.y - 30}, 24);
        // These short stacks come after the bars and the big coin, which puts them in front of the
        // heap.
        DrawCoinStack(canvas, {c.x - 28, c.y + 24}, 12, 1);
        DrawCoinStack(canvas, {c.x + 30, c.y + 24}, 12, 2);
        canvas.Fill(Star({c.x - 34, c.y - 44}, 4, 9, 2.5f), Palette::kWhite);
        canvas.Fill(Star({c.x + 36, c.y - 30}, 4, 6, 1.8f), Palette::kWhite);
    } else {
        for (const StackPlace& place : PileFor(amount)) {
            DrawCoinStack(canvas, {c.x + place.x * radius, c.y + 18 + place.y * radius}, radius,
                          place.coins);
        }
        canvas.Fill(Star({c.x + 38, c.y - 34}, 4, 8, 2.2f), Palette::kWhite);
        canvas.Fill(Star({c.x - 40, c.y - 16}, 4, 5, 1.5f), Palette::kWhite);
    }
    // The amount on a ribbon across the bottom.
    const Box ribbon{12, 96, 116, 122};
    // The ribbon is drawn after the pile because the lowest coins reach below its top edge at 96
    // and must be covered by it.
    Ink(canvas, RoundedRect(ribbon, 12), Palette::kRed,
        {.outline = 2.5f, .shadow = 2, .gloss = 0.3f});
    // The last argument is 104 - 16 = 88 units, the ribbon's width less 8 at either end.
    Label(canvas, font, CoinText(amount), ribbon.Center(), 15, Palette::kWhite, Hex(0x7a1d2a),
          ribbon.Width() - 16);
    return canvas;
}

}  // namespace Art
