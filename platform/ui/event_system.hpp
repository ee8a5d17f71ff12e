#pragma once

#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/subscription.hpp"
#include "platform/core/vector2.hpp"
#include "platform/ui/ui_tree.hpp"

namespace Engine {

class Graphic;
class Scene;

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    bool dragging = false;
};

// Implemented by components that react to the pointer over their UI element. Calls go
// to the handlers of the first object, from the hit element up through its parents,
// that has one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Press and release on the same element without dragging in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Each frame the pointer moves while pressed, once it has moved kDragThreshold away.
    virtual void OnDrag(const PointerEventData&) {}
};

// Delivers the pointer (the mouse, or the first finger) to the UI, right after input is
// sampled each frame, and answers which elements lie under a screen point. Pointer
// handlers call EventSystem::Of(scene) when created so that it runs.
class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;

    static EventSystem& Of(Scene& scene);
    explicit EventSystem(Scene& scene);

    // Raycast targets under the point, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverUi(Vector2 screenPoint) const;

    void Process();

private:
    SceneObject* HandlerObjectAt(Vector2 screenPoint) const;
    template <class Call>
    void Send(SceneObject* object, Call call);

    Scene& scene_;
    Subscription sampled_;
    Ref<SceneObject> pressed_;
    PointerEventData pointer_;
    Vector2 lastPosition_;
};

}  // namespace Engine
