#pragma once

#include <vector>

#include "game/singleton_class.hpp"
#include "platform/core/scene_object.hpp"

namespace Tycoon {

// Holds the car templates; each spawn picks one of them at random.
class EffectManager : public Utilities::SingletonClass<EffectManager> {
public:
    // Scene wiring
    std::vector<Engine::Ref<Engine::SceneObject>> Cars;
    // Kept for the scene; nothing uses it.
    Engine::Ref<Engine::SceneObject> CoinEffect;
};

}  // namespace Tycoon
