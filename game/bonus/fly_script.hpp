#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

namespace Tycoon {

// A set of delivery boxes of its own: every two minutes one of them, drawn at random,
// turns up (a tap hides it again).
class FlyScript : public Engine::Component {
public:
    // Scene wiring
    std::vector<Engine::Ref<Engine::SceneObject>> BoxObjects;

    void ShowBox();

protected:
    void OnFirstRun() override;
};

}  // namespace Tycoon
