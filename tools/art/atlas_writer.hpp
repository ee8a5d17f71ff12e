#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/canvas.hpp"

namespace Art {

// One picture of an atlas, drawn on its own canvas.
struct SpriteArt {
    std::string name;
    Canvas canvas;
    Point pivot{0.5f, 0.5f};
    // The 9-slice border in pixels (left, top, right, bottom); all zero when the
    // picture is not meant to stretch.
    std::array<int, 4> border{0, 0, 0, 0};
};

// Packs the pictures into one texture and writes `<stem>.png` and the atlas
// description `<stem>.json` (the format Engine::SpriteAtlas::Load reads, plus a
// "border" [left, top, right, bottom] for stretchable pictures) into `folder`. Throws
// std::runtime_error for a repeated name or a file it cannot write.
void WriteAtlas(const std::filesystem::path& folder, const std::string& stem,
                const std::vector<SpriteArt>& sprites, int sheetWidth = 2048);

}  // namespace Art
