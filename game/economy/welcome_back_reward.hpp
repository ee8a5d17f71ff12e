#pragma once

#include <cstdint>
#include <string>

#include "game/economy/welcome_back.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// The welcome-back dialog, the amount it shows, the time away and rate under it, and its
// collect button.
struct WelcomeBackWidgets {
    Engine::Ref<Engine::SceneObject> dialog;
    Engine::Ref<Engine::Text> amount;
    // The time away and the rate paid.
    Engine::Ref<Engine::Text> detail;
    Engine::Ref<Engine::Button> collect;
};

// Pays what the road earned while the player was away (see WelcomeBackCoins) from the time
// of the away entry (LatestAway), at the road's modelled rate for the stored levels
// (AtModelledRate), and shows the amount in its dialog until the player collects it. It pays on
// start and each time the app comes back after being hidden:
// Engine::Services::App().SetHidden(true) when the page is hidden or the window hidden or
// minimised, SetHidden(false) when it is shown again. Hiding saves at once, so the absence starts
// then.
//
// An absence is paid once: the coins and the entry's new time are written in one store
// transaction with the record, and the entry's time never goes back, so a clock set back
// and then forward pays nothing again. The option panel's switch turns it off; the
// setting "welcome_back_cap_minutes" caps the time paid for one absence (2 hours).
class WelcomeBackReward : public Engine::Component, public WelcomeBackWidgets {
public:
    static constexpr const char* kCapSetting = "welcome_back_cap_minutes";

    // Scene wiring
    void Wire(WelcomeBackWidgets widgets);

    // The plain preference entry of the switch, "On" or "Off" (on when missing).
    static std::string SwitchKey();
    // The rules of this start: the switch and the cap setting.
    static WelcomeBackRules Rules();

    // What the last absence paid.
    std::int32_t Paid() const { return paid_; }

protected:
    void OnFirstRun() override;

private:
    void PayTimeAway();
    void StartAbsence();

    std::int32_t paid_ = 0;
    // Paid and not yet collected: the amount the dialog shows.
    std::int32_t uncollected_ = 0;
    Engine::VisibilitySubscription visibility_;
};

}  // namespace Tycoon
