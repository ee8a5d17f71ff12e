#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/render/light.hpp"
#include "traffic/intersection.hpp"

namespace TrafficSimulation {

// A traffic-light lamp: the point light on its first child shows whether its light group
// of the intersection is red (1, 0, 0) or green (0, 1, 0), updated every frame.
class RedLightStatus : public Engine::Component {
public:
    // Scene wiring
    std::int32_t lightGroupId = 1;
    Engine::Ref<Intersection> intersection;

    void SetTrafficLightColor();
    Engine::Light* PointLight() const { return pointLight.Get(); }

protected:
    void OnFirstRun() override;
    void OnFrame() override { SetTrafficLightColor(); }

private:
    Engine::Ref<Engine::Light> pointLight;
};

}  // namespace TrafficSimulation
