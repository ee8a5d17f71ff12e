#pragma once

#include <optional>

#include "platform/core/component.hpp"
#include "platform/core/vector2.hpp"
#include "platform/render/rect.hpp"

namespace Engine {

class Canvas;

// The rectangle of a UI element inside its parent's. The anchors are fractions of the
// parent rectangle (equal anchors pin a point, different ones stretch); `sizeDelta` is
// added to the anchored size; the pivot (fractions of the own rectangle) is the point
// that sits at the anchored position. The anchored position is the x and y of the
// object's transform local position: the offset, in canvas units, of the pivot from the
// anchor point, so tweens and code that move the transform move the element. The
// transform's local scale scales the element and its children about the pivot.
// The element under the Canvas object (or with no RectTransform above) fills the canvas.
class RectTransform : public Component {
public:
    // Scene wiring
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Pins the anchors to one point of the parent, with this size and anchored position.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {},
               Vector2 pivotPoint = {0.5f, 0.5f});
    // Stretches over the parent, inset by the given canvas units on each side.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in the element's own units, relative to its pivot.
    Rect LocalRect() const;
    // The rectangle on screen, in pixels from the lower-left corner.
    Rect ScreenRect() const;
    // The canvas the element belongs to (on it or on a parent), or null.
    Canvas* GetCanvas() const;

    // The point of the element's local space (relative to its pivot, in its own units)
    // under a screen point.
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;

private:
    struct Frame {
        Vector2 origin;  // canvas units of the pivot
        Vector2 scale;   // canvas units per local unit
        Rect local;      // own rectangle relative to the pivot
    };
    Frame ComputeFrame() const;
    // The frame of the nearest RectTransform above, or of the canvas when there is none in
    // between; nothing for the canvas's own element or one outside any canvas.
    std::optional<Frame> ParentFrame() const;
};

}  // namespace Engine
