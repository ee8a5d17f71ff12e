#pragma once

#include "platform/core/scene.hpp"

namespace Tycoon::Scene {

struct GameWorld;
struct ScreenPictures;

// What tells a player what to do and what a tap did, around the economy's own widgets:
// the buy buttons' affordability looks with their "Not enough coins" shake, the pulses of a
// ready gift and an idle boost, the boost's speed-up, the income rate, the welcome-back
// reward with its switch, the first session's guide, and the bursts of a bought step.
void AddPlayerCues(Engine::Scene& scene, GameWorld& world, const ScreenPictures& pictures);

}  // namespace Tycoon::Scene
