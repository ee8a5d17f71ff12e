/*
 * Holds an orthographic camera's centre far enough inside a box that its view does not cross the
 * edges. The box corners are read once on the first run, while the view's half extents are
 * recomputed each frame, so zoom and screen size changes are followed but later changes to the box
 * are not.
 */
#include "input/camera_limit.hpp"

#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"

namespace Tycoon {

namespace {

// `sign` is -1 for the minimum corner and 1 for the maximum. The absolute value keeps them in
// order under a negative scale: position 10, offset 1, size 4 and scale -2 give centre 8, half
// width 4 and corners 4 and 12. Rotation is not considered.
Engine::Vector2 Corner(const BoxCollider2D& box, float sign) {
    const Engine::Transform& t = box.GetTransform();
    const Engine::Vector3 scale = t.LossyScale();
    const Engine::Vector3 position = t.Position();
    const float halfX = std::abs(box.size.x * scale.x) * 0.5f;
    const float halfY = std::abs(box.size.y * scale.y) * 0.5f;
    return {position.x + box.offset.x * scale.x + sign * halfX,
            position.y + box.offset.y * scale.y + sign * halfY};
}

// Also defined for a box smaller than the view (lo > hi): the centre then sits at lo.
float ClampTo(float value, float lo, float hi) {
    if (value < lo) {
        return lo;
    }
    return value > hi ? hi : value;
}

}  // namespace

Engine::Vector2 BoxCollider2D::BoundsMin() const {
    return Corner(*this, -1.0f);
}

Engine::Vector2 BoxCollider2D::BoundsMax() const {
    return Corner(*this, 1.0f);
}

void CameraLimit::OnFirstRun() {
    cam = GetComponent<Engine::Camera>();
    if (const BoxCollider2D* box = box2d.Get()) {
        minBound = box->BoundsMin();
        maxBound = box->BoundsMax();
    } else {
        Engine::Log::Error("CameraLimit on \"" + GetSceneObject().Name() + "\": no box2d is set");
    }
}

void CameraLimit::OnFrame() {
    const Engine::Camera* camera = cam.Get();
    // Without a box the bounds were never filled in, so the camera is left where it is.
    if (camera == nullptr || !box2d) {
        return;
    }
    const Engine::Screen& screen = Engine::Screen::Of(GetScene());
    camHalfHeight = camera->orthographicSize;
    // The casts avoid integer division. A half height of 5 on a 1920 x 1080 screen gives a half
    // width of about 8.89, so a box from -20 to 20 lets x range over about -11.11 to 11.11.
    camHalfWidth =
        camHalfHeight * static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 p = t.Position();
    const float x = ClampTo(p.x, minBound.x + camHalfWidth, maxBound.x - camHalfWidth);
    const float y = ClampTo(p.y, minBound.y + camHalfHeight, maxBound.y - camHalfHeight);
    t.SetPosition({x, y, p.z});
}

}  // namespace Tycoon
