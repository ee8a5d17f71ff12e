/*
 * Starts a repeating timer on the first run, tied to this component, that passes its own boxes to
 * ShowRandomBox.
 */
#include "game/bonus/fly_script.hpp"

#include "game/bonus/random_box.hpp"
#include "platform/reactive/interval.hpp"

namespace Tycoon {

void FlyScript::OnFirstRun() {
    Engine::Every(GetScene(), kBoxPeriod)
        .Subscribe([this](std::int64_t) { ShowBox(); })
        .TieTo(*this);
}

void FlyScript::ShowBox() {
    ShowRandomBox(Random(), BoxObjects, "FlyScript.ShowBox");
}

}  // namespace Tycoon
