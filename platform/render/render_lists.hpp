#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

namespace Engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Scene;
class SpriteRenderer;

// What a scene has to draw, by kind, in the order the components were created: each joins
// its list when created and leaves it when destroyed, so a frame draws without searching
// the scene. Whether one is active and enabled is for the renderer to ask.
class RenderLists {
public:
    // The scene's lists, made on first use.
    static RenderLists& Of(Scene& scene);

    template <class T>
    const std::vector<T*>& All() const {
        return std::get<std::vector<T*>>(lists_);
    }
    template <class T>
    void Add(T& component) {
        std::get<std::vector<T*>>(lists_).push_back(&component);
    }
    template <class T>
    void Remove(T& component) {
        std::erase(std::get<std::vector<T*>>(lists_), &component);
    }

private:
    std::tuple<std::vector<Camera*>, std::vector<Light*>, std::vector<MeshRenderer*>,
               std::vector<SpriteRenderer*>, std::vector<ParticleSystem*>>
        lists_;
};

}  // namespace Engine
