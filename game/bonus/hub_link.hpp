#pragma once

#include <functional>
#include <memory>

#include "platform/core/scene.hpp"
#include "platform/core/vector3.hpp"
#include "platform/reactive/observable_value.hpp"

namespace Tycoon {

// What the offices, the bonus panel, the drones and the touch control need of the rest of
// the economy: the hub's key counter and play flag (UiManager), the reward facade
// (ADManager) and the coin pop-up of a tapped box (CoinGet). The scene installs one link
// as a scene service, and every component here finds it through its scene:
//
//     Tycoon::HubLink::Install(scene, std::make_unique<GameHubLink>(...));
//
// Without a link the key counter and the coins are out of reach: taps and unlocks then
// change no keys, reward requests fail, and the straight-flying drone waits for play.
class HubLink {
public:
    virtual ~HubLink() = default;

    // The hub's key counter; three keys open the bonus-box panel.
    virtual Engine::ObservableInt& KeyCount() = 0;
    // Play has started.
    virtual bool GameStart() const = 0;
    // Asks for a reward; the callback gets its success.
    virtual void LoadRewardVideo(std::function<void(bool)> callback) = 0;
    // Pays a tapped box's coins and shows them at the box.
    virtual void AddBoxCoin(Engine::Vector3 position) = 0;

    static HubLink* Of(const Engine::Scene& scene) { return scene.GetService<HubLink>(); }
    static HubLink& Install(Engine::Scene& scene, std::unique_ptr<HubLink> link) {
        return scene.SetService<HubLink>(std::move(link));
    }
};

// A reward request through the scene's link; fails at once without one.
inline void RequestReward(const Engine::Scene& scene, std::function<void(bool)> callback) {
    if (HubLink* hub = HubLink::Of(scene)) {
        hub->LoadRewardVideo(std::move(callback));
    } else {
        callback(false);
    }
}

}  // namespace Tycoon
