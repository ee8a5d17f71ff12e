#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Scene;

// The active, enabled graphics of every canvas in drawing order: canvases by sorting
// order (then creation), inside each a parent before its children, siblings in order.
// Later entries are drawn on top. Walks the scene; UiGraphics keeps the same list for use
// every frame.
std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene);

// GraphicsInDrawOrder kept by events: canvases and graphics tell it when they are created,
// destroyed or moved to another parent, and the canvases' trees are walked again only after
// such a change; which are shown, and the canvases' order, are read at each call. A scene
// service.
class UiGraphics {
public:
    static UiGraphics& Of(Scene& scene);
    explicit UiGraphics(Scene& scene) : scene_(scene) {}

    // A canvas or graphic of the scene came, went or got another parent. A scene without
    // the service yet has no list to walk again.
    static void Changed(Scene& scene);

    const std::vector<Graphic*>& Shown();

private:
    struct Tree {
        Canvas* canvas;
        // Inside another canvas, whose tree draws it.
        bool nested;
        std::vector<Graphic*> graphics;
    };
    void Rebuild();

    Scene& scene_;
    std::uint64_t version_ = 0, builtVersion_ = UINT64_MAX;
    std::vector<Tree> trees_;
    std::vector<const Tree*> roots_;
    std::vector<Graphic*> shown_;
};

}  // namespace Engine
