#pragma once

#include <vector>

#include "platform/core/subscription.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/color.hpp"

namespace Engine {
class ImmediateDraw;
class Scene;
}  // namespace Engine

namespace Utilities {

// The debug lines of a scene: each is drawn every frame over the scene until its time is up,
// and at least once.
class DebugLines {
public:
    static DebugLines& Of(Engine::Scene& scene);
    explicit DebugLines(Engine::Scene& scene);

    void Add(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color, float duration);
    std::size_t Count() const { return lines_.size(); }

private:
    struct Line {
        Engine::Vector3 from;
        Engine::Vector3 to;
        Engine::Color color;
        double until;
    };
    void Draw(Engine::ImmediateDraw& draw);

    Engine::Scene& scene_;
    std::vector<Line> lines_;
    Engine::Subscription pass_;
};

}  // namespace Utilities
