#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {
class Graphic;
}

namespace Utilities {

// Plays a short pop each time its object is shown: it swells, rises by `rise` and fades
// its graphics out over `duration` seconds, then hides the object again. The pop plays
// where the object is at each frame, so it may be moved after it is shown.
class PopEffect : public Engine::Component {
public:
    // Scene wiring
    float duration = 0.8f;
    float rise = 0.0f;
    float swell = 0.35f;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Apply(float t);

    double started_ = 0.0;
    // The rise added to the object's own position by the last frame of the pop.
    Engine::Vector3 lifted_;
    // The graphics it fades, looked up again only when the scene's content changed.
    std::vector<Engine::Graphic*> graphics_;
    std::uint64_t graphicsVersion_ = std::numeric_limits<std::uint64_t>::max();
};

// Shows `effect` anew, so a pop under way starts over; null is skipped.
void ReplayPop(Engine::SceneObject* effect);

}  // namespace Utilities
