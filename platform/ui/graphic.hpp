#pragma once

#include "platform/render/color.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_tree_member.hpp"

namespace Engine {

// A visible UI element: its object's RectTransform (added when missing) gives where it
// is drawn; a raycast target also catches the pointer.
class Graphic : public UiTreeMember {
public:
    // Scene wiring
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& Rect();
    // The colour as drawn: `color` times the tint of a button or toggle state.
    Color DrawColor() const { return color * tint_; }
    void SetTint(Color tint) { tint_ = tint; }

protected:
    void OnCreate() override;

private:
    Color tint_ = Color::White();
};

}  // namespace Engine
