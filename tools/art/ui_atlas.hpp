#pragma once

#include <vector>

#include "tools/art/atlas_writer.hpp"
#include "tools/art/font.hpp"

namespace Art {

// Pixels per layout unit of the UI art: drawn at twice the 540 x 960 layout, so the
// pictures are sharp on a 1080 x 1920 screen.
inline constexpr float kUiScale = 2.0f;

// The rounded faces the screens tint for buttons, switches and cards: 9-slice sprites
// whose border is the corner radius (and the lip at the bottom). Drawn
// smaller than its borders, a face shrinks its corners together, so a short one is a pill.
struct FaceVariant {
    const char* name;
    int radius;  // px
    int lip;     // px
};
inline constexpr FaceVariant kFaces[] = {
    {"face_16", 16, 6}, {"face_48", 48, 6}, {"face_96", 96, 10}};

// Stretchable widgets: buttons, panels, bars, tabs, toggles.
std::vector<SpriteArt> DrawUiWidgets(const Font& font);
// Icons of the HUD and the screens, 128 x 128 px each.
std::vector<SpriteArt> DrawUiIcons(const Font& font);
// The logo, the bonus boxes and the effects.
std::vector<SpriteArt> DrawUiFeatures(const Font& font);

// Everything of the UI atlas.
std::vector<SpriteArt> DrawUiAtlas(const Font& font);

}  // namespace Art
