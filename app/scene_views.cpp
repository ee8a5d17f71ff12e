/*
 * Keeps a flat list of scene names paired with dressing functions and runs those whose name
 * matches. Several views may share a name, and one that matches no scene is simply never run.
 */
#include "app/scene_views.hpp"

#include <utility>
#include <vector>

namespace Tycoon::App {

namespace {

struct View {
    std::string scene;
    std::function<void(Engine::Scene&)> dress;
};

std::vector<View>& Views() {
    static std::vector<View> views;
    return views;
}

}  // namespace

bool RegisterSceneView(std::string sceneName, std::function<void(Engine::Scene&)> dress) {
    Views().push_back({std::move(sceneName), std::move(dress)});
    return true;
}

void AddSceneViews(const std::string& sceneName, Engine::Scene& scene) {
    for (const View& view : Views()) {
        if (view.scene == sceneName) {
            view.dress(scene);
        }
    }
}

}  // namespace Tycoon::App
