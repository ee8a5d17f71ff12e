/*
 * Looks up reward sprites by name and, between OnEnable and OnDisable, answers atlas requests. The
 * subscription kept in requests_ routes each request to RequestAtlas, which resolves the tag to a
 * file, loads it and calls back.
 */
#include "game/bonus/atlas_manager.hpp"

#include "platform/log/log.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {

std::shared_ptr<Engine::Sprite> AtlasManager::GetRewardSprite(std::string_view name) const {
    return _RewardAtlas != nullptr ? _RewardAtlas->GetSprite(name) : nullptr;
}

void AtlasManager::RequestAtlas(const std::string& tag,
                                const Engine::SpriteAtlasRequests::Callback& callback) const {
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    if (const auto file = Engine::Services::Resources().Resolve(tag)) {
        // A failed load is caught here so that the callback below still runs, with null, and the
        // requester gets an answer.
        try {
            atlas = Engine::SpriteAtlas::Load(*file);
        } catch (const Engine::SpriteAtlasError& error) {
            Engine::Log::Error(std::string("RequestAtlas: ") + error.what());
        }
    }
    callback(std::move(atlas));
}

void AtlasManager::OnEnable() {
    requests_ = Engine::SpriteAtlasRequests::Subscribe(
        [this](const std::string& tag, const Engine::SpriteAtlasRequests::Callback& callback) {
            RequestAtlas(tag, callback);
        });
}

void AtlasManager::OnDisable() {
    // Replaces the subscription from OnEnable, whose handler captures this object.
    requests_ = Engine::Subscription();
}

}  // namespace Tycoon
