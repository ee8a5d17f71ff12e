/*
 * Tracks the cameras of all scenes in one list, picks the main one for a scene, and packs a
 * camera's settings and transform into a CameraView. Construction and destruction maintain that
 * list, while OnCreate and OnDestroy handle the separate RenderLists entry of the camera's scene.
 */
#include "platform/render/camera.hpp"

#include <vector>

#include "platform/core/scene.hpp"
#include "platform/render/render_lists.hpp"
#include "platform/render/screen.hpp"

namespace Engine {

namespace {

// Every camera that exists, in the order they were made (the scenes' creation order).
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() {
    LiveCameras().push_back(this);
}

// Written out because a defaulted copy would not join the live list. A new setting must be added
// to this initializer list, or copies silently get its default.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographic(other.orthographic),
      fieldOfView(other.fieldOfView),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      rect(other.rect),
      depth(other.depth),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      cullingMask(other.cullingMask) {
    LiveCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(LiveCameras(), this);
}

void Camera::OnCreate() {
    RenderLists::Of(GetScene()).Add(*this);
}

void Camera::OnDestroy() {
    RenderLists::Of(GetScene()).Remove(*this);
}

Camera* Camera::Main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : LiveCameras()) {
        if (!camera->IsActiveAndEnabled() || &camera->GetScene() != &scene) {
            continue;
        }
        if (camera->GetSceneObject().CompareTag("MainCamera")) {
            return camera;
        }
        // Only remembered, not returned, since a tagged camera may still follow in the list.
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

Rect Camera::PixelRect() const {
    const Screen& screen = Screen::Of(GetScene());
    const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    // A rect of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

CameraView Camera::View() const {
    CameraView view;
    view.lens = {orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane};
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    view.pixelRect = PixelRect();
    return view;
}

}  // namespace Engine
