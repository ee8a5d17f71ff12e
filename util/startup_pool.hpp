#pragma once

#include <cstdint>
#include <string>

#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"

namespace Utilities {

// A pool to prepare in advance: `size` copies of the template.
struct StartupPool {
    std::string Name;
    Engine::Ref<Engine::SceneObject> prefab;
    std::int32_t size = 0;
};

// When the pool prepares its startup pools by itself: only on its first run; on creation
// and manual mode wait for CreateStartupPools or CheckRefillPool.
enum class StartupPoolMode { OnCreation = 0, OnFirstRun = 1, CallManually = 2 };

}  // namespace Utilities
