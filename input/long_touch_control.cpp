/*
 * Sorts pointer events on one element into clicks and long presses and forwards them as named
 * messages. Frames time the press, and isLongTouch carries the outcome past the release so that
 * the click event after a long press can be swallowed.
 */
#include "input/long_touch_control.hpp"

#include "platform/core/clock.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"

namespace Tycoon {

void LongTouchControl::OnCreate() {
    Engine::EventSystem::Of(GetScene());
}

void LongTouchControl::OnFirstRun() {
    isPressed = false;
    isLongTouch = false;
    isDrag = false;
}

void LongTouchControl::OnPointerDown(const Engine::PointerEventData&) {
    fElapsedTime = 0.0f;
    isPressed = true;
    isDrag = false;
}

void LongTouchControl::OnFrame() {
    // Once the long press is reported, this stops it from being sent again. With fTime 0.2 and
    // frames of 0.08 seconds, the message goes out on the third frame.
    if (!isPressed || isLongTouch) {
        return;
    }
    fElapsedTime += Time().DeltaTime();
    if (fElapsedTime >= fTime) {
        isLongTouch = true;
        Send(functionPointerLongTouch);
    }
}

void LongTouchControl::OnDrag(const Engine::PointerEventData&) {
    Engine::Log::Debug("OnDrag");
    isDrag = true;
}

void LongTouchControl::OnPointerUp(const Engine::PointerEventData&) {
    isPressed = false;
    fElapsedTime = 0.0f;
    if (!isLongTouch) {
        return;
    }
    // After a drag the flag is cleared here, without waiting for a click event. Otherwise it stays
    // set for OnPointerClick to consume.
    if (isDrag) {
        isLongTouch = false;
        Send(functionPointerUp);
        isDrag = false;
    } else {
        Send(functionPointerUp);
    }
}

void LongTouchControl::OnPointerClick(const Engine::PointerEventData&) {
    if (isLongTouch) {
        isLongTouch = false;
        return;
    }
    Send(functionClick);
}

// An empty method name turns that message off; a negative iBtnIndex sends it without an argument.
void LongTouchControl::Send(const std::string& method) {
    Engine::SceneObject* listener = eventListener.Get();
    if (method.empty() || listener == nullptr) {
        return;
    }
    if (iBtnIndex >= 0) {
        listener->SendMessage(method, iBtnIndex);
    } else {
        listener->SendMessage(method);
    }
}

}  // namespace Tycoon
