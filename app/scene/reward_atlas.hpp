#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.hpp"

namespace Tycoon::Scene {

// Side in pixels of every picture of the reward atlas.
inline constexpr int kRewardPictureSize = 128;

// The pictures the bonus boxes and the office screen ask for: the coin prizes, every
// variant of the three offices, and the given best-price pictures, each once.
std::vector<std::string> RewardPictureNames(const std::vector<std::string>& bestPriceImages);

// The best-price pictures named by the loaded balance tables.
std::vector<std::string> BestPriceImagesFromTables();

// Draws one picture per name into a shared texture: a coin pile with its amount for
// "<amount>coin", a building in the office's colours with its variant number for
// "office<o>-<v>", a prize ribbon with the name for anything else.
std::shared_ptr<Engine::SpriteAtlas> BuildRewardAtlas(const std::vector<std::string>& names);

}  // namespace Tycoon::Scene
