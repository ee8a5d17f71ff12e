/*
 * Walks every RectTransform that FindComponents returns, drops those without a canvas and turns
 * the rest into a flat JSON list. Geometry comes from the screen rect. The press test instead asks
 * the event system what lies under the rect's centre, so it sees the UI as the raycaster does.
 * Nothing is kept between calls, so the result is a snapshot.
 */
#include "app/widget_map.hpp"

#include <string>

#include "platform/core/scene.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon::App {

namespace {

using Engine::SceneObject;

// The object names from the canvas's object down to this one.
std::string PathOf(const SceneObject& object) {
    // The object's own name goes in unchecked and the search for a canvas starts at its parent.
    // With nested canvases the path therefore begins at the nearest one above.
    std::string path = object.Name();
    for (const Engine::Transform* up = object.GetTransform().Parent(); up != nullptr;
         up = up->Parent()) {
        const SceneObject& above = up->GetSceneObject();
        path.insert(0, above.Name() + "/");
        if (above.GetComponent<Engine::Canvas>() != nullptr) {
            break;
        }
    }
    return path;
}

bool IsInside(const SceneObject& object, const SceneObject& ancestor) {
    // Starts at the object itself, so an object counts as inside itself.
    for (const Engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (&t->GetSceneObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// True when the topmost raycast target under the point is the object or one of its children.
bool ReachedAt(const Engine::EventSystem* events, const SceneObject& object,
               Engine::Vector2 point) {
    if (events == nullptr || !object.ActiveInHierarchy()) {
        return false;
    }
    const auto hits = events->RaycastAll(point);
    // Only the front hit counts. If a button's label is hit first, the button is reached through
    // its child, but a hit on the button doesn't count for the label.
    return !hits.empty() && IsInside(hits.front()->GetSceneObject(), object);
}

}  // namespace

nlohmann::json WidgetMap(Engine::Scene& scene) {
    const Engine::Screen& screen = Engine::Screen::Of(scene);
    const auto* events = scene.GetService<Engine::EventSystem>();
    nlohmann::json widgets = nlohmann::json::array();
    for (const Engine::RectTransform* rect : scene.FindComponents<Engine::RectTransform>(true)) {
        const SceneObject& object = rect->GetSceneObject();
        const auto* graphic = object.GetComponent<Engine::Graphic>();
        const auto* selectable = object.GetComponent<Engine::Selectable>();
        if (rect->GetCanvas() == nullptr) {
            continue;
        }
        const Engine::Rect r = rect->ScreenRect();
        // The y is flipped because screen rects grow upwards: in a window 960 high, a rect with
        // its top edge at 150 gets y = 810. ReachedAt takes the unflipped centre.
        nlohmann::json entry = {
            {"name", object.Name()},
            {"path", PathOf(object)},
            {"rect",
             {{"x", r.x},
              {"y", static_cast<float>(screen.Height()) - r.YMax()},
              {"w", r.width},
              {"h", r.height}}},
            {"active", object.ActiveInHierarchy()},
            {"interactable", selectable != nullptr && selectable->IsActiveAndEnabled() &&
                                 selectable->Interactable()},
            {"hit", ReachedAt(events, object, r.Center())},
        };
        // A dynamic_cast of null gives null, so objects without a graphic or selectable just lack
        // these optional keys.
        if (const auto* text = dynamic_cast<const Engine::Text*>(graphic)) {
            entry["text"] = text->text;
            entry["textPx"] = text->drawnSize;
        }
        if (const auto* image = dynamic_cast<const Engine::Image*>(graphic);
            image != nullptr && image->type == Engine::ImageType::Filled) {
            entry["fill"] = image->FillAmount();
        }
        if (const auto* toggle = dynamic_cast<const Engine::Toggle*>(selectable)) {
            entry["on"] = toggle->IsOn();
        }
        widgets.push_back(std::move(entry));
    }
    return {{"screen", {{"w", screen.Width()}, {"h", screen.Height()}}}, {"widgets", widgets}};
}

}  // namespace Tycoon::App
