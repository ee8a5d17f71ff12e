#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/sprite.hpp"

namespace Tycoon {

// The picture of an office variant in the reward atlas: "office1-1" is variant 0 of
// office 1 (offices and variants counted from 0 here, from 1 in the name).
std::string OfficeSpriteName(int office, std::int32_t variant);

// The reward atlas's sprite of that name through the registered AtlasManager; null
// without one, without an atlas, or when the atlas holds no such sprite.
std::shared_ptr<Engine::Sprite> RewardSprite(const std::string& name);

}  // namespace Tycoon
