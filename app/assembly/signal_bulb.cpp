/*
 * Copies the lamp's colour to the bulb's material each frame, with emission at nine tenths of it,
 * once both are wired.
 */
#include "app/assembly/signal_bulb.hpp"

namespace Tycoon::Scene {

void SignalBulb::OnFrame() {
    if (const Engine::Light* lamp = light.Get(); lamp != nullptr && material) {
        material->SetMainColor(lamp->color);
        material->SetColor("_EmissionColor", lamp->color * 0.9f);
    }
}

}  // namespace Tycoon::Scene
