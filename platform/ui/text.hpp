#pragma once

#include <string>

#include "platform/render/text_anchor.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine {

// A text label: one or more lines (split at '\n') in the element's rectangle.
class Text : public Graphic {
public:
    // Scene wiring
    std::string text;
    // Canvas units of the line height.
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // A soft dark outline behind the letters, for labels over the world.
    bool outline = false;
    // Shrinks the letters below `fontSize` as far as the line needs to fit the width.
    bool bestFit = false;
    // Screen pixels of the line height as last drawn (0 before the first draw): the font
    // size on the screen, or less where best fit shrank it.
    mutable float drawnSize = 0.0f;

    Text() { raycastTarget = false; }
};

}  // namespace Engine
