#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/run_options.hpp"

namespace Engine {
class Scene;
}

namespace Tycoon::App {

// A scene the program can start: a builder that populates an empty engine scene, and an
// optional printer of an end-of-run summary. Register one from its own file in app/scenes/:
//
//     namespace {
//     const bool registered = Tycoon::App::RegisterScene({
//         "game", "the road, the stations and the hub",
//         [](Engine::Scene& scene, const Tycoon::App::RunOptions&) { ... },
//         [](Engine::Scene& scene, std::ostream& out) { out << ...; }});
//     }
struct SceneEntry {
    std::string name;
    std::string description;
    std::function<void(Engine::Scene&, const RunOptions&)> build;
    std::function<void(Engine::Scene&, std::ostream&)> summary;
};

// Adds a scene; returns true so it can initialise a namespace-scope constant. A second
// scene of the same name is refused with a message on standard error.
bool RegisterScene(SceneEntry entry);
// The scene of that name, or null.
const SceneEntry* FindScene(const std::string& name);
// Every scene, by name.
std::vector<const SceneEntry*> AllScenes();

// The name of the scene that a run without --scene starts.
inline constexpr const char* kGameSceneName = "game";

}  // namespace Tycoon::App
