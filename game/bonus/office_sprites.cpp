/*
 * Builds the atlas names of office pictures and looks them up.
 */
#include "game/bonus/office_sprites.hpp"

#include "game/bonus/atlas_manager.hpp"

namespace Tycoon {

std::string OfficeSpriteName(int office, std::int32_t variant) {
    // Widening to 64 bits first keeps the + 1 from overflowing at the largest variant.
    return "office" + std::to_string(office + 1) + "-" +
           std::to_string(static_cast<std::int64_t>(variant) + 1);
}

std::shared_ptr<Engine::Sprite> RewardSprite(const std::string& name) {
    AtlasManager* atlas = AtlasManager::s_Instance();
    return atlas != nullptr ? atlas->GetRewardSprite(name) : nullptr;
}

}  // namespace Tycoon
