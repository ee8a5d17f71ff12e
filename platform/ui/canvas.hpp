#pragma once

#include "platform/core/vector2.hpp"
#include "platform/ui/ui_tree_member.hpp"

namespace Engine {

// The root of a UI tree drawn over the scene. Layout is in canvas units, scaled to the
// screen so that the reference resolution fits: `matchWidthOrHeight` 0 matches the width,
// 1 the height, values between blend the two (on a log scale).
class Canvas : public UiTreeMember {
public:
    // Scene wiring
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in increasing order; later ones on top and hit first.
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas size in canvas units.
    Vector2 Size() const;
};

}  // namespace Engine
