#include "platform/render/camera.hpp"

#include "platform/core/scene.hpp"
#include "platform/render/screen.hpp"

namespace Engine {

Camera* Camera::Main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : scene.FindComponents<Camera>()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        if (camera->GetSceneObject().CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

Rect Camera::PixelRect() const {
    const Screen& screen = Screen::Of(GetScene());
    const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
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
