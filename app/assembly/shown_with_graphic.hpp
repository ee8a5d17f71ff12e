#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/graphic.hpp"

namespace Tycoon::Scene {

// Keeps the graphics of its own object enabled exactly while `source` is: a caption drawn on
// a toggle's check mark then disappears with the mark when the toggle turns off.
class ShownWithGraphic : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Graphic> source;

protected:
    void OnAfterFrame() override;
};

}  // namespace Tycoon::Scene
