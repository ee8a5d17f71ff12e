#pragma once

#include "platform/core/component.hpp"

namespace Engine {

// A component whose place in the UI's drawing order matters (canvases, graphics): it tells
// the scene's UiGraphics when it is created, destroyed or moved under another parent.
class UiTreeMember : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnParentChanged() override;
};

}  // namespace Engine
