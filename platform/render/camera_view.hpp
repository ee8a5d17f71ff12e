#pragma once

#include "platform/core/matrix4x4.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/ray.hpp"
#include "platform/render/rect.hpp"

namespace Engine {

// How a camera projects: perspective (vertical field of view in degrees) or orthographic
// (half the view height in world units), between two clip distances.
struct CameraLens {
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

// A lens placed in the world and drawing into a pixel rectangle of the screen.
// Screen points are pixels from the lower-left corner of the screen; viewport points are
// 0..1 across the camera's rectangle; the z of both is the distance in front of the
// camera along its forward axis.
struct CameraView {
    CameraLens lens;
    Vector3 position;
    Quaternion rotation;
    Rect pixelRect;

    float Aspect() const;
    // Clip space of OpenGL (x, y, z in -1..1); the camera looks along its +z.
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
};

}  // namespace Engine
