#pragma once

#include <cstdint>
#include <string>

#include "game/economy/welcome_back.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// The welcome-back dialog, the amount it shows and its collect button.
struct WelcomeBackWidgets {
    Engine::Ref<Engine::SceneObject> dialog;
    Engine::Ref<Engine::Text> amount;
    Engine::Ref<Engine::Button> collect;
};

// On start, pays what the road earned while the game was closed (see WelcomeBackCoins) at
// the rate and time stored with the last save, saves the record at once and shows the
// amount in its dialog until the player collects it. The option panel's switch turns it
// off; the setting "welcome_back_cap_minutes" caps the time paid (2 hours).
class WelcomeBackReward : public Engine::Component, public WelcomeBackWidgets {
public:
    static constexpr const char* kCapSetting = "welcome_back_cap_minutes";

    // Scene wiring
    void Wire(WelcomeBackWidgets widgets);

    // The plain preference entry of the switch, "On" or "Off" (on when missing).
    static std::string SwitchKey();
    // The rules of this start: the switch and the cap setting.
    static WelcomeBackRules Rules();

    std::int32_t Paid() const { return paid_; }

protected:
    void OnFirstRun() override;

private:
    std::int32_t paid_ = 0;
};

}  // namespace Tycoon
