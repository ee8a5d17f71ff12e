/*
 * Shows the window's multisampling state on the toggle at first run, then passes each change to
 * the window and the preference store.
 */
#include "game/economy/multisampling_switch.hpp"

#include "game/economy/scene_widgets.hpp"
#include "platform/log/log.hpp"
#include "platform/services/preference_store.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {

void MultisamplingSwitch::OnFirstRun() {
    Engine::Application& app = Engine::Services::App();
    // Set without notice, so showing the present state neither requests a mode nor stores a
    // choice.
    if (auto* sw = toggle.Get()) {
        sw->SetIsOnWithoutNotify(app.Multisampled());
    }
    OnValueChanged(toggle, *this, [this, &app] {
        const bool on = toggle && toggle->IsOn();
        // Asked for before the write, so a failed write still switches the window.
        app.RequestMultisampling(on);
        // A store that cannot be written (a full disk) leaves the choice to this run.
        try {
            Engine::Services::Preferences().SetString(app.MultisamplingKey(), on ? "On" : "Off");
        } catch (const Engine::PreferenceStoreError& error) {
            Engine::Log::Error("the smooth edges switch could not be stored: " +
                               std::string(error.what()));
        }
    });
}

}  // namespace Tycoon
