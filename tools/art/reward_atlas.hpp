#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/atlas_writer.hpp"
#include "tools/art/font.hpp"

namespace Art {

// The coin prizes a bonus box can hold, by picture name.
inline constexpr int kCoinPrizes[] = {50, 100, 500, 1000, 100000};
// Picture name of a coin prize: "50coin".
std::string CoinPrizeName(int amount);
// The `Image` names of the BestPrice sheet of the workbook, in row order. Throws
// TBL::TableError when the workbook has no readable BestPrice sheet.
std::vector<std::string> BestPriceImages(const std::filesystem::path& workbook);

// Every picture of the reward atlas: the coin prizes, the office variants and a
// picture for every name in `bestPriceImages`.
std::vector<SpriteArt> DrawRewardAtlas(const Font& font,
                                       const std::vector<std::string>& bestPriceImages);

}  // namespace Art
