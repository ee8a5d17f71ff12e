/*
 * Each binding subscribes once, at first run, and only if both its control and its action are set
 * by then; wiring a missing one later has no effect.
 */
#include "app/assembly/scene_bindings.hpp"

namespace Tycoon::Scene {

void ClickBinding::OnFirstRun() {
    if (button && action) {
        button->OnClickAsStream().Subscribe([this] { action(); }).TieTo(*this);
    }
}

void ToggleOnBinding::OnFirstRun() {
    if (toggle && action) {
        toggle->OnValueChangedAsStream()
            .Subscribe([this](const bool& on) {
                if (on) {
                    action();
                }
            })
            .TieTo(*this);
    }
}

}  // namespace Tycoon::Scene
