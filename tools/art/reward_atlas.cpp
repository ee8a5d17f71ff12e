/*
 * Builds the named pictures of the reward atlas. DrawRewardAtlas draws the fixed coin prizes and
 * office variants first, then goes through the names passed in, which BestPriceImages can supply
 * from the workbook, and adds a picture for each name not drawn yet. The set of drawn names,
 * filled by all three loops, is what stops a workbook row from producing a second sprite under the
 * same name. A name in the office form gets its office picture and any other gets a trophy
 * carrying the name.
 */
#include "tools/art/reward_atlas.hpp"

#include <optional>
#include <regex>
#include <set>

#include "tables/drive_unit_tables.hpp"
#include "tools/art/coin_art.hpp"
#include "tools/art/office_art.hpp"
#include "tools/art/style.hpp"

namespace Art {
namespace {

constexpr int kRewardSize = 256;

struct OfficePicture {
    int office, variant;
};

// "office2-5" names office 2, variant 5.
std::optional<OfficePicture> ParseOfficeName(const std::string& name) {
    // The digits are limited so that std::stoi cannot fail or overflow. "office2-10" matches,
    // while "office4-1", "office2-0" and "office2-05" do not and end up as a trophy.
    static const std::regex pattern("office([1-3])-([1-9][0-9]?)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) {
        return std::nullopt;
    }
    return OfficePicture{std::stoi(match[1].str()), std::stoi(match[2].str())};
}

// A prize the art knows no drawing for: a trophy with its name on a ribbon.
Canvas DrawNamedPrize(const Font& font, const std::string& name) {
    // The scale is 256 / 128 = 2 pixels per unit, so all coordinates below lie in a 128-unit
    // square.
    Canvas canvas(kRewardSize, kRewardSize, kRewardSize / 128.0f);
    canvas.Glow(Circle({64, 50}, 24), 30, WithAlpha(Hex(0xfffbe0), 0.7f));
    Ink(canvas, RoundedRect({48, 74, 80, 86}, 3), Palette::kGoldDeep);
    Ink(canvas, RoundedRect({58, 60, 70, 76}, 2), Palette::kGold);
    // The box starts at the circle's centre line, y = 30, so only the lower half of the circle
    // remains as the bowl. The rim added next spans the same x range, 34 to 94.
    const Shape cup = Intersect(Circle({64, 30}, 30), RoundedRect({30, 30, 98, 62}, 0));
    Ink(canvas, Union(cup, RoundedRect({34, 18, 94, 32}, 3)), Palette::kGold);
    canvas.Fill(Star({64, 38}, 5, 11, 5), Hex(0xfff6b0));
    const Box ribbon{12, 92, 116, 118};
    Ink(canvas, RoundedRect(ribbon, 12), Palette::kPurple);
    // The width limit is 104 - 16 = 88 units, which keeps a long name off the ribbon's round ends.
    Label(canvas, font, name, ribbon.Center(), 13, Palette::kWhite, Hex(0x3c2470),
          ribbon.Width() - 16);
    return canvas;
}

Canvas DrawBestPrice(const Font& font, const std::string& name) {
    if (const auto office = ParseOfficeName(name)) {
        return DrawOffice(office->office, office->variant, kRewardSize);
    }
    return DrawNamedPrize(font, name);
}

}  // namespace

std::string CoinPrizeName(int amount) {
    return std::to_string(amount) + "coin";
}

std::vector<std::string> BestPriceImages(const std::filesystem::path& workbook) {
    using TBL::DriveUnit::BestPrice;
    // The load fills the table's static list, so it has to run before the list is read below.
    BestPrice::ExcelLoad(workbook.string(), "", 0);
    std::vector<std::string> images;
    images.reserve(BestPrice::list.size());
    for (const auto& row : BestPrice::list) {
        images.push_back(row->Image);
    }
    return images;
}

std::vector<SpriteArt> DrawRewardAtlas(const Font& font,
                                       const std::vector<std::string>& bestPriceImages) {
    std::vector<SpriteArt> sprites;
    std::set<std::string> drawn;
    for (int amount : kCoinPrizes) {
        sprites.push_back({CoinPrizeName(amount), DrawCoinPrize(font, amount, kRewardSize)});
        drawn.insert(sprites.back().name);
    }
    for (int office = 1; office <= 3; ++office) {
        for (int variant = 1; variant <= kOfficeVariants; ++variant) {
            // This spelling must stay in step with ParseOfficeName and the workbook, or the same
            // office would be drawn twice under two names.
            const std::string name =
                "office" + std::to_string(office) + "-" + std::to_string(variant);
            sprites.push_back({name, DrawOffice(office, variant, kRewardSize)});
            drawn.insert(name);
        }
    }
    for (const std::string& name : bestPriceImages) {
        // The empty test comes first, so an empty name never enters the set. insert reports false
        // for a name already there, which also drops repeats within the workbook.
        if (!name.empty() && drawn.insert(name).second) {
            sprites.push_back({name, DrawBestPrice(font, name)});
        }
    }
    return sprites;
}

}  // namespace Art
