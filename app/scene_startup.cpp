/*
 * Picks the scene to run, then seeds, builds and starts it. The entry from ChooseScene goes into a
 * SceneStart, which holds it by reference and carries the seed on to BuildScene and StartScene. A
 * null entry has to be dealt with before PrepareSceneStart, which takes a reference.
 */
#include "app/scene_startup.hpp"

#include <iostream>
#include <random>

#include "app/balance_tables_startup.hpp"
#include "app/scene_views.hpp"
#include "platform/core/scene.hpp"

namespace Tycoon::App {

const SceneEntry* ChooseScene(const RunOptions& options) {
    if (!options.scene.empty()) {
        const SceneEntry* entry = FindScene(options.scene);
        // An unknown name gives null; it does not fall back to the game.
        if (entry == nullptr) {
            std::cerr << "tycoon: there is no scene '" << options.scene
                      << "'; --list-scenes shows the scenes of this build\n";
        }
        return entry;
    }
    if (const SceneEntry* game = FindScene(kGameSceneName)) {
        return game;
    }
    const auto all = AllScenes();
    if (all.empty()) {
        std::cerr << "tycoon: this build has no scene to start\n";
        return nullptr;
    }
    std::cerr << "tycoon: the game scene is not built yet; starting scene '" << all.front()->name
              << "' (" << all.front()->description << ")\n";
    return all.front();
}

SceneStart PrepareSceneStart(const SceneEntry& entry, const RunOptions& options) {
    PrepareBalanceTables(entry.name == kGameSceneName);
    return {entry, options.seed.value_or(std::random_device{}())};
}

void BuildScene(Engine::Scene& scene, const SceneStart& start, const RunOptions& options) {
    // Seeding first makes random draws during the build repeat for the same seed. Views come last
    // because they may look up built objects, as the demo's view does with its cars.
    scene.Random().Seed(start.seed);
    start.entry.build(scene, options);
    AddSceneViews(start.entry.name, scene);
}

void StartScene(Engine::Scene& scene, const SceneStart& start, std::string_view where) {
    scene.Start();
    std::cerr << "tycoon: scene '" << start.entry.name << "', seed " << start.seed << ", " << where
              << "\n";
}

}  // namespace Tycoon::App
