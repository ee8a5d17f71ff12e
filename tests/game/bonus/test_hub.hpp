#pragma once

#include "game/bonus/hub_link.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/subscription.hpp"

namespace Tycoon::Testing {

// The hub as these components see it: a key counter that opens the bonus panel at three
// keys (and drops back to 0), and the play flag.
class TestHub : public HubLink {
public:
    Engine::ObservableInt keys{0};
    bool started = false;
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

private:
    Engine::Subscription rule_;
};

}  // namespace Tycoon::Testing
