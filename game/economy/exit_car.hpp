#pragma once

#include "game/economy/exit_title.hpp"
#include "platform/core/component.hpp"

namespace Tycoon {

// The trigger at the end of the road: counts every car that leaves it and has its label
// pay once more.
class ExitCar : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<ExitTitle> _ExitTitle;

protected:
    void OnTriggerLeave(Engine::Collider& other) override;
};

}  // namespace Tycoon
