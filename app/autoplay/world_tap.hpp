#pragma once

#include <deque>
#include <map>

#include "app/autoplay/scene_lookup.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/vector2.hpp"
#include "platform/render/rect.hpp"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Tycoon {
class ScrollAndPinch;
}  // namespace Tycoon

namespace Tycoon::AutoPlay {

// Touches the game world as a finger would, one pointer event a frame, so the scene's
// touch control sees ordinary gestures: a tap is a press and, a frame later, a release
// over the object; an object off screen or under a widget is first brought into view by
// dragging the ground from one free spot of the screen to another. An object the view
// cannot be dragged toward (the camera is held inside its bounds) is left alone for a
// while, and so is the whole world while no spot of the screen is free.
class WorldTapper {
public:
    enum class Result { Nothing, Tapped, Dragged };

    // Seconds an object that the drags could not bring closer is left alone.
    static constexpr double kUnreachableSeconds = 30.0;
    // Seconds the world is left alone when no spot of the screen was free to drag on (a
    // dialog covers it).
    static constexpr double kCoveredSeconds = 2.0;

    // Taps `target` or drags the view toward it; Nothing while a gesture is still being
    // played, or when the target cannot be reached.
    Result Reach(Engine::Scene& scene, const Engine::SceneObject& target);
    // Plays the next pointer event of the gesture in progress; call once a frame.
    void Step(Engine::Scene& scene);
    bool Busy() const { return !steps_.empty(); }

private:
    struct Event {
        enum class Kind { Down, Move, Up };
        Kind kind;
        Engine::Vector2 at;
    };
    struct Drag {
        const Engine::SceneObject* target = nullptr;
        Engine::Vector2 from;
    };

    // The camera the scene's touch control moves, or null.
    const Engine::Camera* TouchCamera(const Engine::Scene& scene);
    // Plans a drag within the camera's `pixels` that brings `seen` toward a free spot.
    bool DragToward(Engine::Scene& scene, const Engine::Rect& pixels,
                    const Engine::SceneObject& target, Engine::Vector2 seen);

    std::deque<Event> steps_;
    Drag lastDrag_;
    std::map<const Engine::SceneObject*, double> unreachableUntil_;
    double coveredUntil_ = 0.0;
    SceneLookup<ScrollAndPinch> touchControls_;
};

}  // namespace Tycoon::AutoPlay
