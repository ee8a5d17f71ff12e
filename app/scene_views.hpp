#pragma once

#include <functional>
#include <string>

namespace Engine {
class Scene;
}

namespace Tycoon::App {

// What a scene looks like: its cameras, meshes, lights and UI overlay, added right after
// the scene is built (windowed or not), so that a scene's simulation and its looks live in
// separate files. Register one from its own file in app/scenes/:
//
//     const bool registered = Tycoon::App::RegisterSceneView("demo", [](Engine::Scene& s) { ... });
bool RegisterSceneView(std::string sceneName, std::function<void(Engine::Scene&)> dress);
// Adds the views registered for that scene, in registration order.
void AddSceneViews(const std::string& sceneName, Engine::Scene& scene);

}  // namespace Tycoon::App
