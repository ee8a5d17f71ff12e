/*
 * Turns each frame's mouse state into pointer calls on UI components. Process runs from the input
 * mapper's sampled callback and stores the object found under a press in pressed_, so later drag,
 * up and click calls go to that object even when the pointer has left it. Hit tests read
 * UiGraphics::Shown, which lists graphics back to front.
 */
#include "platform/ui/event_system.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_tree.hpp"

namespace Engine {

EventSystem& EventSystem::Of(Scene& scene) {
    if (auto* events = scene.GetService<EventSystem>()) {
        return *events;
    }
    return scene.SetService<EventSystem>(scene);
}

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
    sampled_ = InputMapper::Of(scene).OnSampled([this] { Process(); });
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    for (Graphic* g : UiGraphics::Of(scene_).Shown()) {
        if (g->raycastTarget && g->Rect().ScreenRect().Contains(screenPoint)) {
            hits.push_back(g);
        }
    }
    // Shown puts later-drawn graphics last, so reversing makes front() the topmost hit, which
    // HandlerObjectAt relies on.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool EventSystem::IsPointerOverUi(Vector2 screenPoint) const {
    const std::vector<Graphic*>& shown = UiGraphics::Of(scene_).Shown();
    return std::any_of(shown.begin(), shown.end(), [screenPoint](Graphic* g) {
        return g->raycastTarget && g->Rect().ScreenRect().Contains(screenPoint);
    });
}

SceneObject* EventSystem::HandlerObjectAt(Vector2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    if (hits.empty()) {
        return nullptr;
    }
    // Only the topmost hit is followed upwards: when neither it nor a parent has an enabled
    // handler the result is null, and graphics beneath it are not tried.
    for (Transform* t = &hits.front()->GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetSceneObject().Components()) {
            if (dynamic_cast<PointerHandler*>(component.get()) && component->IsActiveAndEnabled()) {
                return &t->GetSceneObject();
            }
        }
    }
    return nullptr;
}

template <class Call>
void EventSystem::Send(SceneObject* object, Call call) {
    if (object == nullptr) {
        return;
    }
    // Pointers are gathered before any call, so a handler that adds a component does not disturb
    // the iteration.
    std::vector<Component*> targets;
    for (const auto& component : object->Components()) {
        targets.push_back(component.get());
    }
    for (Component* component : targets) {
        if (auto* handler = dynamic_cast<PointerHandler*>(component);
            handler && component->IsActiveAndEnabled()) {
            call(*handler);
        }
    }
}

void EventSystem::Process() {
    const Input& input = Input::Of(scene_);
    const Vector3 mouse = input.MousePosition();
    const Vector2 position{mouse.x, mouse.y};
    pointer_.delta = position - lastPosition_;
    pointer_.position = position;
    lastPosition_ = position;

    if (input.GetMouseButtonDown(0)) {
        pointer_.pressPosition = position;
        pointer_.dragging = false;
        // The jump to the press position is not a drag movement; a zero delta also skips the drag
        // block this frame.
        pointer_.delta = Vector2();
        pressed_ = HandlerObjectAt(position);
        Send(pressed_.Get(), [&](PointerHandler& h) { h.OnPointerDown(pointer_); });
    }
    if (input.GetMouseButton(0) && pressed_ && pointer_.delta != Vector2()) {
        // A press at (100, 100) moved to (106, 108) is 10 away and starts a drag. The flag then
        // stays set until the next press, even if the pointer returns, which rules out a click.
        if (!pointer_.dragging &&
            Vector2::Distance(position, pointer_.pressPosition) >= kDragThreshold) {
            pointer_.dragging = true;
        }
        if (pointer_.dragging) {
            Send(pressed_.Get(), [&](PointerHandler& h) { h.OnDrag(pointer_); });
        }
    }
    if (input.GetMouseButtonUp(0) && pressed_) {
        SceneObject* pressed = pressed_.Get();
        pressed_.Reset();
        Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(pointer_); });
        if (!pointer_.dragging && HandlerObjectAt(position) == pressed) {
            Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(pointer_); });
        }
    }
}

}  // namespace Engine
