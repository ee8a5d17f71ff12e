#pragma once

#include <optional>

#include "platform/core/scene.hpp"
#include "platform/core/vector2.hpp"

namespace Tycoon::AutoPlay {

// Taps objects of the game world as a finger would: the pointer goes down over the
// object's place on screen and comes up a frame later, so the touch control of the scene
// sees an ordinary tap. Objects off screen, behind the camera or under a widget are left
// alone, as a player could not tap them either.
class WorldTapper {
public:
    // Presses the pointer over `target`; false when it cannot be tapped now or a press
    // is still held.
    bool Press(Engine::Scene& scene, const Engine::SceneObject& target);
    // Lifts a held press; the tap is taken on the frame that samples the release.
    void Release(Engine::Scene& scene);
    bool Pressed() const { return pressedAt_.has_value(); }

private:
    std::optional<Engine::Vector2> pressedAt_;
};

}  // namespace Tycoon::AutoPlay
