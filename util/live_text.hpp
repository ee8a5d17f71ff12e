#pragma once

#include <functional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/text.hpp"

namespace Utilities {

// Keeps `label` showing what `source` says after each frame; an empty text hides
// `shownWith` (the label's pill or badge), when set. It sits on an object that stays shown.
class LiveText : public Engine::Component {
public:
    // Scene wiring
    std::function<std::string()> source;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::SceneObject> shownWith;

protected:
    void OnAfterFrame() override;
};

}  // namespace Utilities
