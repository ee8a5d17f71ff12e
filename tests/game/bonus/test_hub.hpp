#pragma once

#include <functional>
#include <vector>

#include "game/bonus/hub_link.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/subscription.hpp"

namespace Tycoon::Testing {

// The hub as these components see it: a key counter that opens the bonus panel at three
// keys (and drops back to 0), the play flag, a reward facade that grants at once, and the
// coins of tapped boxes recorded where they were paid.
class TestHub : public HubLink {
public:
    Engine::ObservableInt keys{0};
    bool started = false;
    bool grant = true;
    int rewardRequests = 0;
    std::vector<Engine::Vector3> boxCoins;
    Engine::Ref<Engine::SceneObject> bonusPanel;

    TestHub() {
        rule_ = keys.Subscribe([this](std::int32_t count) {
            if (count > 2) {
                if (bonusPanel) {
                    bonusPanel->SetActive(true);
                }
                keys.SetValue(0);
            }
        });
    }

    Engine::ObservableInt& KeyCount() override { return keys; }
    bool GameStart() const override { return started; }
    void LoadRewardVideo(std::function<void(bool)> callback) override {
        ++rewardRequests;
        callback(grant);
    }
    void AddBoxCoin(Engine::Vector3 position) override { boxCoins.push_back(position); }

private:
    Engine::Subscription rule_;
};

}  // namespace Tycoon::Testing
