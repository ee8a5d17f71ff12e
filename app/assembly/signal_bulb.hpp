#pragma once

#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"

namespace Tycoon::Scene {

// The glowing globe on a traffic light: shows the colour of the lamp's light each frame,
// so a driver's red or green reads on the lamp itself, not only on the ground around it.
class SignalBulb : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Light> light;
    // The bulb's own paint (not shared with other shapes).
    std::shared_ptr<Engine::Material> material;

protected:
    void OnFrame() override;
};

}  // namespace Tycoon::Scene
