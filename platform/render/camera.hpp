#pragma once

#include "platform/core/component.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/render/color.hpp"

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A camera component: draws the scene from its object's position and rotation into
// `rect` (normalized 0..1 of the screen). See CameraView for the coordinate spaces.
class Camera : public Component {
public:
    // Scene wiring
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};
    // Cameras draw in increasing depth; later ones on top.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Hex(0x31364A);
    // Layers drawn: bit n set draws objects on layer n.
    int cullingMask = -1;

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The camera of the object tagged "MainCamera" (the first active, enabled one), else
    // the first active, enabled camera; null when there is none. It looks only at the
    // cameras, so labels may ask for it every frame.
    static Camera* Main(const Scene& scene);

    CameraView View() const;
    Rect PixelRect() const;
    float Aspect() const { return View().Aspect(); }

    Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const {
        return View().ViewportToWorldPoint(viewport);
    }
    Vector3 ScreenToViewportPoint(Vector3 screen) const {
        return View().ScreenToViewportPoint(screen);
    }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return View().ViewportToScreenPoint(viewport);
    }
    Ray ScreenPointToRay(Vector3 screen) const { return View().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vector3 viewport) const { return View().ViewportPointToRay(viewport); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Engine
