#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/scene.hpp"

namespace Tycoon::AutoPlay {

// The components of one type in a scene, active or not, in creation order: what
// FindComponents<T>(true) finds, searched again only when the scene's content has changed
// since the last look-up, so the player can look at the screen every frame for free.
template <class T>
class SceneLookup {
public:
    const std::vector<T*>& All(const Engine::Scene& scene) {
        if (scene_ != &scene || version_ != scene.ContentVersion()) {
            found_ = scene.FindComponents<T>(true);
            scene_ = &scene;
            version_ = scene.ContentVersion();
        }
        return found_;
    }
    // FindComponent<T>(true): the first, active or not.
    T* First(const Engine::Scene& scene) {
        const std::vector<T*>& all = All(scene);
        return all.empty() ? nullptr : all.front();
    }
    // FindComponent<T>(): the first on an active object.
    T* FirstActive(const Engine::Scene& scene) {
        for (T* component : All(scene)) {
            if (component->GetSceneObject().ActiveInHierarchy()) {
                return component;
            }
        }
        return nullptr;
    }

private:
    const Engine::Scene* scene_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<T*> found_;
};

}  // namespace Tycoon::AutoPlay
