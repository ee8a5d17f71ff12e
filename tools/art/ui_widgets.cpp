#include <array>
#include <string>

#include "tools/art/style.hpp"
#include "tools/art/ui_atlas.hpp"

namespace Art {
namespace {

Canvas UiCanvas(int widthPx, int heightPx) {
    return Canvas(widthPx, heightPx, kUiScale);
}

// A pill-shaped push button with a darker lip under it, 240 x 128 px.
Canvas DrawButton(Rgba color) {
    Canvas canvas = UiCanvas(240, 128);
    const Shape body = RoundedRect({4, 4, 116, 54}, 18);
    const Shape lip = RoundedRect({4, 8, 116, 59}, 18);
    canvas.Shadow(Offset(lip, 2.5f), {0, 1.5f}, 2.5f, Rgba{0.1f, 0.05f, 0.2f, 0.35f});
    canvas.Fill(Offset(Union(body, lip), 2.5f), Darker(color, 0.55f));
    canvas.Fill(lip, Darker(color, 0.3f));
    canvas.Fill(body, VerticalGradient(body.bounds, Lighter(color, 0.25f), color));
    Gloss(canvas, body, 0.4f);
    return canvas;
}

// A cream card with a dark rim and an inner line, 192 x 192 px.
Canvas DrawPanel() {
    Canvas canvas = UiCanvas(192, 192);
    const Shape card = RoundedRect({5, 4, 91, 90}, 16);
    canvas.Shadow(Offset(card, 3), {0, 2}, 3, Rgba{0.1f, 0.05f, 0.2f, 0.35f});
    canvas.Fill(Offset(card, 3), Hex(0x5a3d6e));
    canvas.Fill(card, VerticalGradient(card.bounds, Hex(0xfffaf0), Hex(0xffe9c2)));
    canvas.Fill(Outline(Offset(card, -5), 1.2f), WithAlpha(Hex(0xe0b777), 0.9f));
    return canvas;
}

// A dark see-through plate for counters over the world, 160 x 80 px.
Canvas DrawPlate() {
    Canvas canvas = UiCanvas(160, 80);
    const Shape plate = RoundedRect({2, 2, 78, 38}, 16);
    canvas.Fill(plate, WithAlpha(Hex(0x2a1f3d), 0.62f));
    canvas.Fill(Outline(plate, 1.5f), WithAlpha(Palette::kWhite, 0.35f));
    return canvas;
}

// A light card for list entries and variant toggles, 128 x 128 px; the selected one
// has a gold rim.
Canvas DrawCard(bool selected) {
    Canvas canvas = UiCanvas(128, 128);
    const Shape card = RoundedRect({4, 4, 60, 59}, 10);
    canvas.Shadow(card, {0, 1.5f}, 2, Rgba{0.1f, 0.05f, 0.2f, 0.25f});
    canvas.Fill(Offset(card, selected ? 3.0f : 1.5f),
                selected ? Palette::kGoldDeep : Hex(0xd9c7a8));
    canvas.Fill(card, VerticalGradient(card.bounds, Palette::kWhite, Hex(0xfff3dc)));
    if (selected) {
        canvas.Fill(Outline(Offset(card, -1.5f), 1.5f), Palette::kGold);
    }
    return canvas;
}

// A dark round cover for a button waiting for its cooldown, 128 x 128 px (fill it
// radially to show the time left).
Canvas DrawCover() {
    Canvas canvas = UiCanvas(128, 128);
    canvas.Fill(Circle({32, 32}, 29), WithAlpha(Hex(0x1a1226), 0.6f));
    return canvas;
}

// A title banner, 320 x 96 px.
Canvas DrawRibbon() {
    Canvas canvas = UiCanvas(320, 96);
    const Shape body = RoundedRect({4, 4, 156, 40}, 12);
    Ink(canvas, body, Palette::kPurple, {.outline = 2.5f, .shadow = 3, .gloss = 0.35f});
    return canvas;
}

Canvas DrawBarBack() {
    Canvas canvas = UiCanvas(128, 56);
    const Shape bar = RoundedRect({3, 3, 61, 25}, 11);
    canvas.Fill(Offset(bar, 2), Hex(0x3a2a4a));
    canvas.Fill(bar, VerticalGradient(bar.bounds, Hex(0x221833), Hex(0x4a3a5e)));
    return canvas;
}

Canvas DrawBarFill(Rgba color) {
    Canvas canvas = UiCanvas(128, 56);
    const Shape bar = RoundedRect({3, 3, 61, 25}, 11);
    canvas.Fill(bar, VerticalGradient(bar.bounds, Lighter(color, 0.3f), Darker(color, 0.1f)));
    canvas.Fill(RoundedRect({8, 6, 56, 11}, 2.5f), WithAlpha(Palette::kWhite, 0.45f));
    return canvas;
}

// A tab with rounded top corners that sits on a panel's top edge, 200 x 96 px.
Canvas DrawTab(bool on) {
    Canvas canvas = UiCanvas(200, 96);
    const Shape tab = RoundedRect({4, on ? 4.0f : 8.0f, 96, 48}, 12, 12, 0, 0);
    const Rgba color = on ? Hex(0xfff5e0) : Hex(0x8a7fb0);
    canvas.Fill(Offset(tab, 2.5f), on ? Hex(0x5a3d6e) : Hex(0x4d4470));
    canvas.Fill(tab, VerticalGradient(tab.bounds, Lighter(color, 0.2f), color));
    if (on) {
        Gloss(canvas, tab, 0.3f);
    }
    return canvas;
}

Canvas DrawToggle(bool on) {
    Canvas canvas = UiCanvas(160, 80);
    const Shape track = RoundedRect({4, 6, 76, 34}, 14);
    const Rgba color = on ? Palette::kGreen : Hex(0xb3adc4);
    Ink(canvas, track, color, {.outline = 2, .shadow = 1.5f, .gloss = 0});
    canvas.Fill(Translate(Offset(track, -3), {0, 1}), WithAlpha(Darker(color, 0.25f), 0.5f));
    const Point knob{on ? 62.0f : 18.0f, 19};
    Ink(canvas, Circle(knob, 11), Palette::kWhite, {.outline = 1.5f, .shadow = 1.5f, .gloss = 0});
    canvas.Fill(Circle({knob.x, knob.y + 1}, 7), WithAlpha(Hex(0xe8e4f0), 0.9f));
    return canvas;
}

// A white rounded face with a darker lip under it, for tinting: corners `radius` px
// round, the lip `lip` px deep, and 2 px of straight middle between the borders. The
// face reaches the sprite's edges, so it fills the rectangle it is drawn in.
SpriteArt DrawFace(const std::string& name, int radius, int lip) {
    constexpr int kMiddle = 2;
    const int width = 2 * radius + kMiddle;
    const int height = width + lip;
    Canvas canvas = UiCanvas(width, height);
    const float unit = 1.0f / kUiScale;
    const float right = static_cast<float>(width) * unit,
                bottom = static_cast<float>(height) * unit, r = static_cast<float>(radius) * unit;
    const Shape body = RoundedRect({0, 0, right, bottom - static_cast<float>(lip) * unit}, r);
    canvas.Fill(RoundedRect({0, 0, right, bottom}, r),
                VerticalGradient({0, 0, right, bottom}, Rgba{0.55f, 0.55f, 0.58f, 0.9f},
                                 Rgba{0.45f, 0.45f, 0.48f, 0.9f}));
    canvas.Fill(body, VerticalGradient(body.bounds, Palette::kWhite, Rgba{0.86f, 0.86f, 0.88f, 1}));
    return {name, std::move(canvas), {0.5f, 0.5f}, {radius, radius, radius, radius + lip}};
}

// A white ring for radial meters, 240 x 240 px.
Canvas DrawRing() {
    Canvas canvas = UiCanvas(240, 240);
    canvas.Fill(Ring({60, 60}, 53, 12), Palette::kWhite);
    return canvas;
}

}  // namespace

std::vector<SpriteArt> DrawUiWidgets(const Font&) {
    std::vector<SpriteArt> sprites;
    const std::array<std::pair<const char*, Rgba>, 4> buttons{{{"button_primary", Palette::kGreen},
                                                               {"button_secondary", Palette::kBlue},
                                                               {"button_danger", Palette::kRed},
                                                               {"button_disabled", Hex(0xa9a3b8)}}};
    constexpr std::size_t kSingleSprites = 14;
    sprites.reserve(buttons.size() + kSingleSprites + std::size(kFaces));
    for (const auto& [name, color] : buttons) {
        sprites.push_back({name, DrawButton(color), {0.5f, 0.5f}, {56, 56, 56, 56}});
    }
    sprites.push_back({"panel", DrawPanel(), {0.5f, 0.5f}, {64, 64, 64, 64}});
    sprites.push_back({"plate", DrawPlate(), {0.5f, 0.5f}, {36, 36, 36, 36}});
    sprites.push_back({"ribbon", DrawRibbon(), {0.5f, 0.5f}, {40, 40, 40, 40}});
    sprites.push_back({"progress_back", DrawBarBack(), {0.5f, 0.5f}, {30, 24, 30, 24}});
    sprites.push_back(
        {"progress_fill", DrawBarFill(Palette::kGreen), {0.5f, 0.5f}, {30, 24, 30, 24}});
    sprites.push_back(
        {"boost_fill", DrawBarFill(Palette::kOrange), {0.5f, 0.5f}, {30, 24, 30, 24}});
    sprites.push_back({"tab_on", DrawTab(true), {0.5f, 0.5f}, {40, 40, 40, 16}});
    sprites.push_back({"tab_off", DrawTab(false), {0.5f, 0.5f}, {40, 40, 40, 16}});
    sprites.push_back({"card", DrawCard(false), {0.5f, 0.5f}, {32, 32, 32, 32}});
    sprites.push_back({"card_selected", DrawCard(true), {0.5f, 0.5f}, {32, 32, 32, 32}});
    sprites.push_back({"cover", DrawCover()});
    sprites.push_back({"toggle_on", DrawToggle(true)});
    sprites.push_back({"toggle_off", DrawToggle(false)});
    for (const auto& [name, radius, lip] : kFaces) {
        sprites.push_back(DrawFace(name, radius, lip));
    }
    sprites.push_back({"ring", DrawRing()});
    return sprites;
}

}  // namespace Art
