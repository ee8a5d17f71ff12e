#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Scene;

// The active, enabled graphics of every canvas in drawing order: canvases by sorting
// order (then creation), inside each a parent before its children, siblings in order.
// Later entries are drawn on top.
std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene);

// GraphicsInDrawOrder for asking often: the graphics under each root canvas, shown or not,
// are looked up again only when the scene's content changes (Scene::ContentVersion);
// which are shown, and the canvases' order, are read at each call.
class DrawOrderCache {
public:
    const std::vector<Graphic*>& Shown(const Scene& scene);

private:
    struct Tree {
        Canvas* canvas;
        std::vector<Graphic*> graphics;
    };

    const Scene* scene_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<Tree> trees_;
    std::vector<const Tree*> roots_;
    std::vector<Graphic*> shown_;
};

}  // namespace Engine
