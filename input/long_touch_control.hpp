#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/event_system.hpp"

namespace Tycoon {

// Tells a short click on its UI element from a long press and reports both by message to
// the listener's components: functionClick for a click, functionPointerLongTouch once the
// press has lasted fTime seconds, functionPointerUp when a long press is released. With
// iBtnIndex 0 or more the messages carry it as their argument.
class LongTouchControl : public Engine::Component, public Engine::PointerHandler {
public:
    // Scene wiring
    float fTime = 0.2f;
    std::int32_t iBtnIndex = -1;
    Engine::Ref<Engine::SceneObject> eventListener;
    std::string functionClick;
    std::string functionPointerLongTouch;
    std::string functionPointerUp;

    void OnPointerDown(const Engine::PointerEventData&) override;
    void OnPointerUp(const Engine::PointerEventData&) override;
    void OnPointerClick(const Engine::PointerEventData&) override;
    void OnDrag(const Engine::PointerEventData&) override;

    bool IsLongTouch() const { return isLongTouch; }

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void Send(const std::string& method);

    bool isPressed = false;
    bool isLongTouch = false;
    bool isDrag = false;
    float fElapsedTime = 0.0f;
};

}  // namespace Tycoon
