#pragma once

#include "platform/core/transform.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Tycoon {

// Places a UI label over a world point: the point goes through the scene's main camera to
// a screen point (all three components negated when it lies behind the camera, so the
// label is mirrored rather than left where it was), then into the local space of
// `rectParent`; the label's local position becomes that point with z = 0. The canvas is
// drawn over the screen, so `titleCamera` does not change the conversion. Nothing moves
// without a main camera or a parent rectangle.
void PlaceOverWorldPoint(Engine::Transform& label, Engine::Vector3 worldPoint,
                         const Engine::RectTransform* rectParent,
                         const Engine::Camera* titleCamera);

// Moves a label placed in `rectParent` over a point on the screen so that `seen`, what it
// shows now (itself or a part that swells and rises), is whole on the screen, not cut at its
// edge; a label whose point is off the screen goes wholly off it (a marker at the edge
// stands for it).
void KeepOnScreen(Engine::RectTransform& label, const Engine::RectTransform& seen,
                  const Engine::RectTransform& rectParent);

}  // namespace Tycoon
