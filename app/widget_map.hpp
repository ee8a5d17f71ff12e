#pragma once

#include <nlohmann/json.hpp>

namespace Engine {
class Scene;
}

namespace Tycoon::App {

// Where the scene's UI widgets are on screen, for tools and tests that press them as a
// player would. One entry per UI element (object with a RectTransform under a canvas):
//   name, path  ("Canvas/Panel/Button": the object names from the canvas down)
//   rect        {x, y, w, h} in window pixels, origin at the top-left corner
//   active      shown (active in the hierarchy)
//   interactable  pressable now (active, enabled and interactable)
//   hit         a press at the centre of the rect reaches this object (nothing drawn over it)
//   text        the label's text, for labels
//   on          the toggle's state, for toggles
//   fill        the shown part (0 to 1), for filled images (meters, progress bars)
// and "screen": {w, h} the window's size in pixels.
nlohmann::json WidgetMap(Engine::Scene& scene);

}  // namespace Tycoon::App
