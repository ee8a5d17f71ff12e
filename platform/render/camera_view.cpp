/*
 * Converts points between world, viewport and screen space and builds rays from them. Screen
 * conversions pass through viewport space, so the pixel rectangle matters only there and in the
 * aspect ratio. WorldToViewportPoint and ViewportToWorldPoint are inverses and must change
 * together.
 */
#include "platform/render/camera_view.hpp"

#include <cmath>

namespace Engine {

float CameraView::Aspect() const {
    // An empty rectangle gives 1, which avoids a division by zero.
    return pixelRect.height > 0.0f ? pixelRect.width / pixelRect.height : 1.0f;
}

Matrix4x4 CameraView::ProjectionMatrix() const {
    const float n = lens.nearClipPlane, f = lens.farClipPlane, aspect = Aspect();
    Matrix4x4 p;
    if (lens.orthographic) {
        const float h = lens.orthographicSize;
        p(0, 0) = 1.0f / (h * aspect);
        p(1, 1) = 1.0f / h;
        // These two terms map the near plane to -1 and the far plane to 1. With planes at 1 and 3
        // they are 1 and -2, so z = 1 gives -1 and z = 3 gives 1.
        p(2, 2) = 2.0f / (f - n);
        p(2, 3) = -(f + n) / (f - n);
        p(3, 3) = 1.0f;
    } else {
        const float t = 1.0f / std::tan(lens.fieldOfView * Mathf::Deg2Rad * 0.5f);
        p(0, 0) = t / aspect;
        p(1, 1) = t;
        p(2, 2) = (f + n) / (f - n);
        p(2, 3) = -2.0f * f * n / (f - n);
        // Copies view z into w, so the later divide by w shrinks distant points.
        p(3, 2) = 1.0f;
    }
    return p;
}

Matrix4x4 CameraView::WorldToCameraMatrix() const {
    // Unit scale keeps the object's own scale out of the view.
    return Matrix4x4::TRS(position, rotation, Vector3::One()).Inverse();
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Matrix4x4 p = ProjectionMatrix();
    const float x = p(0, 0) * view.x + p(0, 3);
    const float y = p(1, 1) * view.y + p(1, 3);
    // Behind a perspective camera w is negative and x and y come out mirrored, so callers must
    // check that z is positive.
    const float w = lens.orthographic ? 1.0f : view.z;
    // A point in the camera's own plane cannot be divided by w; it is reported at the viewport
    // centre.
    if (std::fabs(w) < 1e-7f) {
        return {0.5f, 0.5f, view.z};
    }
    return {x / w * 0.5f + 0.5f, y / w * 0.5f + 0.5f, view.z};
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
    float halfHeight = lens.orthographicSize;
    if (!lens.orthographic) {
        // The visible half-height grows with distance: at 90 degrees and z = 10 it is 10 * tan(45)
        // = 10.
        halfHeight = viewport.z * std::tan(lens.fieldOfView * Mathf::Deg2Rad * 0.5f);
    }
    const Vector3 view{ndcX * halfHeight * Aspect(), ndcY * halfHeight, viewport.z};
    return position + rotation * view;
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 v) const {
    return {pixelRect.x + v.x * pixelRect.width, pixelRect.y + v.y * pixelRect.height, v.z};
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 s) const {
    const float w = pixelRect.width > 0.0f ? pixelRect.width : 1.0f;
    const float h = pixelRect.height > 0.0f ? pixelRect.height : 1.0f;
    return {(s.x - pixelRect.x) / w, (s.y - pixelRect.y) / h, s.z};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraView::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, lens.nearClipPlane});
    if (lens.orthographic) {
        // Orthographic rays are all parallel to the forward axis; perspective ones spread, so they
        // aim at the matching far-plane point.
        return Ray(nearPoint, rotation * Vector3::Forward());
    }
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, lens.farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray CameraView::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace Engine
