/*
 * Bumps the UiGraphics version on creation, destruction and reparenting; overrides must call
 * these, as Graphic::OnCreate does.
 */
#include "platform/ui/ui_tree_member.hpp"

#include "platform/ui/ui_tree.hpp"

namespace Engine {

void UiTreeMember::OnCreate() {
    UiGraphics::Changed(GetScene());
}

void UiTreeMember::OnDestroy() {
    UiGraphics::Changed(GetScene());
}

void UiTreeMember::OnParentChanged() {
    UiGraphics::Changed(GetScene());
}

}  // namespace Engine
