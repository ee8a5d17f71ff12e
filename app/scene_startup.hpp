#pragma once

#include <cstdint>
#include <string_view>

#include "app/run_options.hpp"
#include "app/scene_registry.hpp"

namespace Engine {
class Scene;
}

namespace Tycoon::App {

// The start-up the desktop program and the page share, in this order: choose the scene,
// prepare its balance tables and seed, build it with its views, start it. Each platform
// adds its own steps between them (the data folder, the window, a scripted player).

// The scene a run starts and the seed of its random source.
struct SceneStart {
    const SceneEntry& entry;
    std::uint32_t seed;
};

// The scene the options name, else the game, else (until the game exists) the first one
// there is; null, after saying why on standard error, when there is none.
const SceneEntry* ChooseScene(const RunOptions& options);

// Loads the balance tables the scene needs (the game's checked before its save is touched)
// and takes the seed the options give, or a random one.
SceneStart PrepareSceneStart(const SceneEntry& entry, const RunOptions& options);

// Seeds the scene's random source and builds its objects, then its views.
void BuildScene(Engine::Scene& scene, const SceneStart& start, const RunOptions& options);

// Starts the scene and says on standard error which one runs, its seed and `where`.
void StartScene(Engine::Scene& scene, const SceneStart& start, std::string_view where);

}  // namespace Tycoon::App
