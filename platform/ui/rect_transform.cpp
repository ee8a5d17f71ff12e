/*
 * Works out where an element lies by walking up its ancestors: ComputeFrame asks ParentFrame,
 * which calls ComputeFrame on the next rectangle above, until the canvas ends the recursion.
 * LocalRect, ScreenRect and ScreenToLocalPoint each start that walk anew; nothing is cached here,
 * so a changed anchor, size or transform counts from the next call. Frames are in canvas units,
 * and the canvas scale factor turns them into pixels.
 */
#include "platform/ui/rect_transform.hpp"

#include <optional>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/canvas.hpp"

namespace Engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, p.z});
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    pivot = pivotPoint;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With the anchors at the parent's corners, the size is the parent's plus this negative delta,
    // and the offset recentres the pivot. With left 10 and right 30 in a parent 200 wide, the
    // width is 160 and the pivot moves by -10.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

std::optional<RectTransform::Frame> RectTransform::ParentFrame() const {
    if (GetSceneObject().GetComponent<Canvas>() != nullptr) {
        return std::nullopt;
    }
    // Objects with neither component are stepped over, so their own offset and scale do not count.
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* rect = t->GetSceneObject().GetComponent<RectTransform>()) {
            return rect->ComputeFrame();
        }
        if (const auto* canvas = t->GetSceneObject().GetComponent<Canvas>()) {
            return Frame{{0, 0}, {1, 1}, Rect(0, 0, canvas->Size().x, canvas->Size().y)};
        }
    }
    return std::nullopt;
}

Canvas* RectTransform::GetCanvas() const {
    return GetSceneObject().GetComponentInParents<Canvas>();
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Vector3 s3 = GetTransform().LocalScale();
    const Vector2 ownScale{s3.x, s3.y};
    const std::optional<Frame> parent = ParentFrame();
    if (!parent) {
        const Canvas* canvas = GetCanvas();
        const Vector2 size = canvas ? canvas->Size() : sizeDelta;
        // The origin is the pivot measured from the lower-left corner, so at scale 1 that corner
        // lands on (0, 0).
        return {Mul(size, pivot), ownScale,
                Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y)};
    }
    const Frame& p = *parent;
    const Vector2 boxMin = p.local.Min() + Mul(p.local.Size(), anchorMin);
    const Vector2 boxMax = p.local.Min() + Mul(p.local.Size(), anchorMax);
    const Vector2 size = (boxMax - boxMin) + sizeDelta;
    const Vector2 pivotInParent = Lerp2(boxMin, boxMax, pivot) + AnchoredPosition();
    return {p.origin + Mul(p.scale, pivotInParent), Mul(p.scale, ownScale),
            Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y)};
}

Rect RectTransform::LocalRect() const {
    return ComputeFrame().local;
}

Rect RectTransform::ScreenRect() const {
    const Frame f = ComputeFrame();
    const Canvas* canvas = GetCanvas();
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    const Vector2 min = (f.origin + Mul(f.scale, f.local.Min())) * k;
    const Vector2 size = Mul(f.scale, f.local.Size()) * k;
    // A negative scale gives a negative size; sorting the two ends keeps min below max: start 50
    // and size -20 give 30 to 50.
    return Rect::MinMax(std::min(min.x, min.x + size.x), std::min(min.y, min.y + size.y),
                        std::max(min.x, min.x + size.x), std::max(min.y, min.y + size.y));
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    const Frame f = ComputeFrame();
    const Canvas* canvas = GetCanvas();
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    const Vector2 canvasPoint = screenPoint / k - f.origin;
    // A zero scale has no inverse, so that axis reports 0, the pivot.
    return {f.scale.x != 0 ? canvasPoint.x / f.scale.x : 0.0f,
            f.scale.y != 0 ? canvasPoint.y / f.scale.y : 0.0f};
}

}  // namespace Engine
