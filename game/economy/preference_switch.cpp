#include "game/economy/preference_switch.hpp"

#include <utility>

#include "game/economy/scene_widgets.hpp"
#include "platform/log/log.hpp"
#include "platform/services/preference_store.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {

void PreferenceSwitch::Wire(PreferenceSwitchWiring wiring) {
    static_cast<PreferenceSwitchWiring&>(*this) = std::move(wiring);
}

void PreferenceSwitch::OnFirstRun() {
    if (auto* sw = toggle.Get()) {
        sw->SetIsOnWithoutNotify(Engine::Services::Preferences().GetString(key, "On") != "Off");
    }
    // A store that cannot be written (a full disk) leaves the switch as set for this run.
    OnValueChanged(toggle, *this, [this] {
        try {
            Engine::Services::Preferences().SetString(key, toggle && toggle->IsOn() ? "On" : "Off");
        } catch (const Engine::PreferenceStoreError& error) {
            Engine::Log::Error("the " + key + " switch could not be stored: " + error.what());
        }
    });
}

}  // namespace Tycoon
