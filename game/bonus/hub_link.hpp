#pragma once

#include <memory>

#include "platform/core/scene.hpp"
#include "platform/reactive/observable_value.hpp"

namespace Tycoon {

// What the offices, the drones and the touch control need of the economy hub of the main
// screen: its key counter and its play flag. The scene installs one link as a scene
// service, and every component here finds it through its scene:
//
//     Tycoon::HubLink::Install(scene, std::make_unique<GameHubLink>(...));
//
// Without a link the key counter is out of reach (taps and unlocks then change no keys)
// and the straight-flying drone waits for play.
class HubLink {
public:
    virtual ~HubLink() = default;

    // The hub's key counter; three keys open the bonus-box panel.
    virtual Engine::ObservableInt& KeyCount() = 0;
    // Play has started.
    virtual bool GameStart() const = 0;

    static HubLink* Of(const Engine::Scene& scene) { return scene.GetService<HubLink>(); }
    static HubLink& Install(Engine::Scene& scene, std::unique_ptr<HubLink> link) {
        return scene.SetService<HubLink>(std::move(link));
    }
};

}  // namespace Tycoon
