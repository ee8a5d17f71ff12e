/*
 * Produces the reward pictures at run time instead of loading them from image files. A picture's
 * name is its whole specification: BuildRewardAtlas has each name parsed as a coin amount, then as
 * an office and variant, and falls back to a generic prize. The matching painter then draws into
 * the canvas that the atlas packer hands to the callback. The name list is assembled separately
 * from fixed coin and office names plus the images found in the balance tables.
 */
#include "app/scene/reward_atlas.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "app/scene/atlas_packer.hpp"
#include "app/scene/icon_drawing.hpp"
#include "app/scene/look_kit.hpp"
#include "app/scene/pixel_canvas.hpp"
#include "app/scene/pixel_font.hpp"
#include "tables/drive_unit_tables.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;

// These bounds set the 18 office names that are listed up front. OfficeOf does not enforce them,
// so a larger number in a table image still parses and takes wrapped colours.
constexpr int kOffices = 3;
constexpr int kVariants = 6;

struct OfficeVariant {
    int office;
    int variant;
};

// Accepts digits followed by the suffix, so "500coin" gives 500, while "coin" alone and "bigcoin"
// give nothing and are left to the other painters.
std::optional<long> CoinAmount(const std::string& name) {
    const std::string suffix = "coin";
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) {
        return std::nullopt;
    }
    const std::string digits = name.substr(0, name.size() - suffix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        digits.size() > 9) {
        return std::nullopt;
    }
    return std::stol(digits);
}

std::optional<OfficeVariant> OfficeOf(const std::string& name) {
    int office = 0;
    int variant = 0;
    char tail = 0;
    // The extra %c detects trailing text: "office2-3" fills two fields and is accepted,
    // "office2-3x" fills three and is refused. Requiring at least 1 also keeps the style
    // calculation in OfficePicture from going negative.
    if (std::sscanf(name.c_str(), "office%d-%d%c", &office, &variant, &tail) != 2 || office < 1 ||
        variant < 1) {
        return std::nullopt;
    }
    return OfficeVariant{office, variant};
}

std::string Grouped(long amount) {
    std::string digits = std::to_string(amount);
    // Works from the right, so an insertion does not shift the positions still to come. 100000
    // gets its comma at index 3, and the loop stops at 0 before a leading comma could appear.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<size_t>(i), ",");
    }
    return digits;
}

// The largest font scale (up to `most`) at which the text fits the width.
int FitScale(const std::string& text, int width, int most) {
    // Stops at 1 even if the text is still too wide, so a very long name can overflow. A text 41
    // font pixels wide in a width of 120 fails at 4 (164) and 3 (123) and settles on 2 (82).
    int scale = most;
    while (scale > 1 && TextWidth(text) * scale > width) {
        --scale;
    }
    return scale;
}

void CoinPicture(PixelCanvas& c, long amount) {
    const float s = static_cast<float>(c.Width());
    c.FillEllipse(s * 0.5f, s * 0.7f, s * 0.42f, s * 0.09f, Color(0, 0, 0, 0.25f));
    // More coins for larger prizes: a single coin up to a heap with sparkles.
    const int coins = amount >= 100000 ? 6
                      : amount >= 1000 ? 4
                      : amount >= 500  ? 3
                      : amount >= 100  ? 2
                                       : 1;
    // Centre x, centre y and radius of each coin, as fractions of the picture side.
    static constexpr float kPlaces[6][3] = {{0.50f, 0.42f, 0.30f}, {0.34f, 0.50f, 0.22f},
                                            {0.66f, 0.50f, 0.22f}, {0.50f, 0.30f, 0.20f},
                                            {0.24f, 0.36f, 0.16f}, {0.76f, 0.36f, 0.16f}};
    // Indices into kPlaces in drawing order, back to front; the large middle coin comes last where
    // it is used, so it overlaps the others. Row 4 is empty because no amount yields five coins,
    // and the loop never reads the zeros that pad the shorter rows.
    static constexpr int kOrder[6][6] = {{0},          {1, 2}, {1, 2, 0},
                                         {1, 2, 3, 0}, {},     {4, 5, 1, 2, 3, 0}};
    // An amount of 500 gives three coins and row 2, which draws left, right and then middle.
    // Adding a coin count means changing this mapping and kOrder together.
    const int row = coins == 6 ? 5 : coins - 1;
    for (int i = 0; i < coins; ++i) {
        const auto& p = kPlaces[kOrder[row][i]];
        DrawCoin(c, s * p[0], s * p[1], s * p[2]);
    }
    if (amount >= 100000) {
        for (const auto& star :
             {std::array<float, 3>{0.14f, 0.14f, 7}, {0.86f, 0.18f, 6}, {0.80f, 0.06f, 4}}) {
            // Two triangles on a common base form a diamond. The first two numbers of a star are
            // fractions of the side, the third is its half width in pixels, so 7 gives a sparkle
            // 14 wide and about 31 high.
            c.FillTriangle(s * star[0] - star[2], s * star[1], s * star[0] + star[2], s * star[1],
                           s * star[0], s * star[1] - star[2] * 2.2f, Color::White());
            c.FillTriangle(s * star[0] - star[2], s * star[1], s * star[0] + star[2], s * star[1],
                           s * star[0], s * star[1] + star[2] * 2.2f, Color::White());
        }
    }
    const std::string label = Grouped(amount);
    const int scale = FitScale(label, static_cast<int>(s) - 8, 4);
    // The y position moves up with the chosen scale, so larger digits start higher.
    c.Text(label, s * 0.5f, s - 6 - kGlyphHeight * scale, scale, Color::White(), 2,
           Color::Hex(0x5A3300));
}

void OfficePicture(PixelCanvas& c, OfficeVariant ov) {
    const float s = static_cast<float>(c.Width());
    c.FillRoundedRect(2, 2, s - 4, s - 4, 18, OfficeColor(ov.office, true),
                      OfficeColor(ov.office, false));
    const VariantPalette& p = PaletteOfVariant(ov.variant);
    // Building shapes repeat after four variants but palettes only after seven, so variant 5 has
    // the gable of variant 1 in different colours.
    const int style = (ov.variant - 1) % 4;
    const float left = s * 0.2f;
    const float width = s * 0.6f;
    const float top = s * 0.36f;
    const float bottom = s * 0.76f;
    c.FillRect(s * 0.1f, bottom, s * 0.8f, 4, Color(0, 0, 0, 0.25f));
    c.FillRect(left, top, width, bottom - top, p.body);
    // Roof: gable, flat slab, canopy with posts, or stepped tower, by variant.
    if (style == 0) {
        // The base sits one pixel below the top of the wall so that smoothed edges leave no gap;
        // the trim band drawn later covers that overlap.
        c.FillTriangle(left - 8, top + 1, left + width + 8, top + 1, s * 0.5f, top - s * 0.2f,
                       p.roof);
    } else if (style == 1) {
        c.FillRect(left - 6, top - 10, width + 12, 12, p.roof);
    } else if (style == 2) {
        c.FillRoundedRect(left - 10, top - 16, width + 20, 14, 6, p.roof, p.trim);
        c.FillRect(left - 6, top - 4, 5, bottom - top + 4, p.trim);
        c.FillRect(left + width + 1, top - 4, 5, bottom - top + 4, p.trim);
    } else {
        // The tower comes before the slab at its foot, which hides the seam where the two meet.
        c.FillRect(s * 0.38f, top - s * 0.16f, s * 0.24f, s * 0.16f + 1, p.body);
        c.FillRect(s * 0.36f, top - s * 0.2f, s * 0.28f, 6, p.roof);
        c.FillRect(left - 4, top - 6, width + 8, 7, p.roof);
    }
    // Windows and a door.
    for (int i = 0; i < 3; ++i) {
        // The wall less 8 pixels at either end is split into three equal steps, and each window is
        // 5 pixels narrower than its step to leave a gap.
        c.FillRect(left + 8 + i * (width - 16) / 3.0f, top + 8, (width - 16) / 3.0f - 5, 12,
                   Color::Hex(0x8FD3FF));
    }
    c.FillRect(s * 0.44f, bottom - 22, s * 0.12f, 22, p.trim);
    c.FillRect(left, top, width, 4, p.trim);
    const std::string label = std::to_string(ov.office) + "-" + std::to_string(ov.variant);
    c.Text(label, s * 0.5f, s - 26, 3, Color::White(), 2, Color(0, 0, 0, 0.6f));
}

void PrizePicture(PixelCanvas& c, const std::string& name) {
    const float s = static_cast<float>(c.Width());
    c.FillCircle(s * 0.5f, s * 0.42f, s * 0.34f, Color::Hex(0xF2B705));
    c.FillCircle(s * 0.5f, s * 0.42f, s * 0.26f, Color::Hex(0xFFE27A));
    c.Text("!", s * 0.5f, s * 0.42f - 14, 4, Color::Hex(0xB77800));
    // Table images can have names of any length, so the scale is fitted to the name instead of
    // being fixed.
    const int scale = FitScale(name, static_cast<int>(s) - 6, 3);
    c.Text(name, s * 0.5f, s - 8 - kGlyphHeight * scale, scale, Color::White(), 1);
}

}  // namespace

std::vector<std::string> RewardPictureNames(const std::vector<std::string>& bestPriceImages) {
    // One amount for each pile size in CoinPicture: 1, 2, 3, 4 and 6 coins.
    std::vector<std::string> names = {"50coin", "100coin", "500coin", "1000coin", "100000coin"};
    for (int office = 1; office <= kOffices; ++office) {
        for (int variant = 1; variant <= kVariants; ++variant) {
            names.push_back("office" + std::to_string(office) + "-" + std::to_string(variant));
        }
    }
    for (const std::string& image : bestPriceImages) {
        // The search covers the fixed names as well as images already added, so a table that
        // repeats "500coin" adds no second picture. Order of first appearance is kept.
        if (!image.empty() && std::find(names.begin(), names.end(), image) == names.end()) {
            names.push_back(image);
        }
    }
    return names;
}

std::vector<std::string> BestPriceImagesFromTables() {
    std::vector<std::string> images;
    // Copies the names as they are, repeats and empty ones included; RewardPictureNames filters
    // them. The tables must be loaded beforehand for their images to appear.
    for (const auto& row : TBL::DriveUnit::BestPrice::list) {
        images.push_back(row->Image);
    }
    return images;
}

std::shared_ptr<Engine::SpriteAtlas> BuildRewardAtlas(const std::vector<std::string>& names) {
    return PackAtlas("RewardAtlas", names, kRewardPictureSize,
                     [](PixelCanvas& canvas, const std::string& name) {
                         // Neither parser accepts a name of the other's form, and one that both
                         // refuse, such as "office1-2coin", becomes a prize picture.
                         if (const auto amount = CoinAmount(name)) {
                             CoinPicture(canvas, *amount);
                         } else if (const auto office = OfficeOf(name)) {
                             OfficePicture(canvas, *office);
                         } else {
                             PrizePicture(canvas, name);
                         }
                     });
}

}  // namespace Tycoon::Scene
