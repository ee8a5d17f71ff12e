#pragma once

#include <vector>

namespace Engine {

class Graphic;
class Scene;

// The active, enabled graphics of every canvas in drawing order: canvases by sorting
// order (then creation), inside each a parent before its children, siblings in order.
// Later entries are drawn on top.
std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene);

}  // namespace Engine
