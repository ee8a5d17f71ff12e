#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/singleton_class.hpp"
#include "platform/core/subscription.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_atlas_requests.hpp"

namespace Tycoon {

// The single owner of the reward sprite atlas, from which the bonus panel and the office
// screen take their prize and variant pictures by name. While enabled it also answers the
// engine's requests for atlases loaded on demand, from the resource folder.
class AtlasManager : public Utilities::SingletonClass<AtlasManager> {
public:
    // Scene wiring
    std::shared_ptr<Engine::SpriteAtlas> _RewardAtlas;

    // The sprite of that name in the reward atlas; null without an atlas or such a sprite.
    std::shared_ptr<Engine::Sprite> GetRewardSprite(std::string_view name) const;
    // Loads the atlas stored under the resource path `tag` and hands it to the callback,
    // or null when there is none (or it cannot be read, which is logged).
    void RequestAtlas(const std::string& tag,
                      const Engine::SpriteAtlasRequests::Callback& callback) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription requests_;
};

}  // namespace Tycoon
