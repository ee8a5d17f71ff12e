#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/rect.hpp"

namespace Engine {

// How far what a renderer draws moved on the screen between two frames it drew. Each frame
// the renderer tells where each thing lies, by its place in the renderer's list; a thing at
// the same place as in the frame before is compared with where it was then, so things that
// come, go or change places in the list count no motion. Allocates only as the list grows.
class ScreenSteps {
public:
    void BeginFrame();
    // `place`: the thing's rectangle on the screen in pixels (a point for a world object).
    void At(std::size_t index, const void* thing, const Rect& place);
    // The farthest a corner of anything moved since the frame before, in pixels.
    float Largest() const { return largest_; }

private:
    struct Seen {
        const void* thing = nullptr;
        Rect place;
        std::uint64_t frame = 0;
    };
    std::vector<Seen> seen_;
    std::uint64_t frame_ = 0;
    float largest_ = 0;
};

}  // namespace Engine
