#pragma once

#include "platform/ui/graphic.hpp"

namespace Utilities {

// A UI element without a picture or text of its own: it catches the pointer over its
// rectangle and gives the drawing side nothing to draw.
class UIEmptyGraphic : public Engine::Graphic {
public:
    UIEmptyGraphic() { raycastTarget = true; }
};

}  // namespace Utilities
