/*
 * Collects pointer, button, wheel, pinch, key and finger events as they arrive and turns them into
 * one consistent Input per frame. The event methods only change pending state. Sample, hooked into
 * the scene's input phase, publishes that state, works out presses, releases and touch phases,
 * resets what lasts one frame, and then notifies the OnSampled listeners. Fingers also drive the
 * pointer and button 0, while the mouse and wheel are presented as touches when no finger is down,
 * so either form can be read.
 */
#include "platform/input/input_mapper.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.hpp"

namespace Engine {

Input& Input::Of(Scene& scene) {
    if (auto* input = scene.GetService<Input>()) {
        return *input;
    }
    return scene.SetService<Input>();
}

bool Input::GetMouseButton(int button) const {
    // A button number out of range reads as not pressed instead of indexing past the array.
    return button >= 0 && button < kMouseButtons && buttonHeld_[button];
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && buttonDown_[button];
}

bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && buttonUp_[button];
}

InputMapper& InputMapper::Of(Scene& scene) {
    if (auto* mapper = scene.GetService<InputMapper>()) {
        return *mapper;
    }
    return scene.SetService<InputMapper>(scene);
}

InputMapper::InputMapper(Scene& scene) : input_(Input::Of(scene)) {
    // The callback captures this, so the hook must not outlive the mapper; hook_ holds on to it.
    hook_ = scene.AddFrameHook(FramePhase::Input, [this](float) { Sample(); });
}

void InputMapper::PointerMoved(Vector2 position) {
    // While fingers are down they own the pointer, and mouse positions are ignored.
    if (fingers_.empty()) {
        pointer_ = position;
    }
}

void InputMapper::MouseButton(int button, bool down, Vector2 position) {
    if (button < 0 || button >= Input::kMouseButtons) {
        return;
    }
    PointerMoved(position);
    // Only a change of state counts, so a repeated down is no new press. A click that starts and
    // ends between two samples sets both flags, so it still shows although the button is no longer
    // held.
    if (down && !held_[button]) {
        downs_[button] = true;
    } else if (!down && held_[button]) {
        ups_[button] = true;
    }
    held_[button] = down;
}

void InputMapper::Wheel(float notches, Vector2 position) {
    PointerMoved(position);
    wheel_ += notches;
}

void InputMapper::Pinch(float spread, Vector2 center) {
    // Rejects zero, negative, infinite and NaN factors, which would spoil the product. Factors
    // multiply up until the next sample: 1.1 and then 1.2 give 1.32.
    if (spread > 0.0f && std::isfinite(spread)) {
        PointerMoved(center);
        spread_ *= spread;
    }
}

void InputMapper::Key(KeyCode key, bool down) {
    // Queued in order rather than applied, so a press and release within one frame are both seen.
    keys_.emplace_back(key, down);
}

void InputMapper::PrimaryFinger(Vector2 position, int button0) {
    pointer_ = position;
    if (button0 > 0) {
        downs_[0] = !held_[0];
        held_[0] = true;
    } else if (button0 < 0) {
        ups_[0] = held_[0];
        held_[0] = false;
    }
}

void InputMapper::FingerDown(long long id, Vector2 position) {
    if (fingers_.contains(id)) {
        return;
    }
    // Gives out the smallest free number, so the ids that game code sees stay small: with 0 and 2
    // in use, the next finger gets 1.
    int free = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [free](const auto& f) { return f.second.id == free; })) {
        ++free;
    }
    if (fingerOrder_.empty()) {
        PrimaryFinger(position, 1);
    }
    fingers_[id] = Finger{free, position, position};
    fingerOrder_.push_back(id);
}

void InputMapper::FingerMoved(long long id, Vector2 position) {
    auto it = fingers_.find(id);
    if (it == fingers_.end() || it->second.ended) {
        return;
    }
    it->second.position = position;
    it->second.moved = true;
    // Only the finger that is first in the order moves the pointer.
    if (fingerOrder_.front() == id) {
        pointer_ = position;
    }
}

void InputMapper::FingerUp(long long id, Vector2 position) {
    auto it = fingers_.find(id);
    if (it == fingers_.end() || it->second.ended) {
        return;
    }
    // Must come before the flag is set, because FingerMoved ignores ended fingers.
    FingerMoved(id, position);
    // The finger stays listed until Sample has reported its end. A tap shorter than a frame is
    // thus Began in one sample and Ended in the next.
    it->second.ended = true;
    if (fingerOrder_.front() == id) {
        PrimaryFinger(position, -1);
    }
}

void InputMapper::Sample() {
    input_.mouse_ = pointer_;
    input_.buttonDown_ = downs_;
    input_.buttonUp_ = ups_;
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        input_.buttonHeld_[b] = held_[b];
    }
    input_.scroll_ = wheel_;

    input_.pressed_.clear();
    input_.released_.clear();
    // Replays the queue against the held keys. A repeated down of a held key adds nothing, and a
    // down followed by an up lands in both pressed_ and released_ but not in held_.
    for (auto [key, down] : keys_) {
        if (down && !input_.held_.contains(key)) {
            input_.pressed_.insert(key);
            input_.held_.insert(key);
        } else if (!down && input_.held_.erase(key) > 0) {
            input_.released_.insert(key);
        }
    }
    keys_.clear();

    auto& touches = input_.touches_;
    touches.clear();
    if (!fingers_.empty()) {
        std::vector<long long> ended;
        for (long long key : fingerOrder_) {
            Finger& f = fingers_.at(key);
            // The order of the tests sets the priority: Began wins even over a finger that has
            // already ended.
            TouchPhase phase = f.began                               ? TouchPhase::Began
                               : f.ended                             ? TouchPhase::Ended
                               : f.moved && f.position != f.previous ? TouchPhase::Moved
                                                                     : TouchPhase::Stationary;
            touches.push_back(
                {f.id, f.position, f.began ? Vector2() : f.position - f.previous, phase});
            if (phase == TouchPhase::Ended) {
                ended.push_back(key);
            }
            f.previous = f.position;
            f.began = false;
            f.moved = false;
        }
        // Erased only now, because the loop above was still iterating over fingerOrder_.
        for (long long key : ended) {
            fingers_.erase(key);
            std::erase(fingerOrder_, key);
        }
    } else if (held_[0] || downs_[0] || ups_[0]) {
        // Without fingers, button 0 acts as finger 0 at the pointer.
        Touch t{0, pointer_, pointer_ - lastMouseFinger_, TouchPhase::Stationary};
        if (downs_[0] && !mouseFingerDown_) {
            t.phase = TouchPhase::Began;
            // lastMouseFinger_ may stem from an earlier drag, so the difference would be a false
            // jump.
            t.deltaPosition = Vector2();
        } else if (!held_[0]) {
            t.phase = TouchPhase::Ended;
        } else if (t.deltaPosition != Vector2()) {
            t.phase = TouchPhase::Moved;
        }
        mouseFingerDown_ = held_[0];
        lastMouseFinger_ = pointer_;
        touches.push_back(t);
    }

    // No notches and no pinch give exactly 1, which means no zoom.
    const float spread = spread_ * std::pow(kWheelZoomStep, wheel_);
    // Shows a zoom as a second finger beside the first. At a spread of 1.1 it sits 1.1 spans away
    // after moving 0.1, so code comparing the old and new distance to a resting first touch gets
    // the ratio 1.1.
    if (spread != 1.0f && fingers_.empty()) {
        if (touches.empty()) {
            touches.push_back({0, pointer_, Vector2(), TouchPhase::Stationary});
        }
        // A copy, since the push_back below may move the elements.
        const Vector2 anchor = touches.front().position;
        touches.push_back({1, anchor + Vector2(kPinchSpan * spread, 0),
                           Vector2(kPinchSpan * (spread - 1.0f), 0), TouchPhase::Moved});
    }
    downs_ = {};
    ups_ = {};
    wheel_ = 0.0f;
    spread_ = 1.0f;
    // Runs after the resets, so listeners see the finished Input and events they feed in count for
    // the next sample.
    listeners_->Notify(Unit{});
}

Subscription InputMapper::OnSampled(std::function<void()> listener) {
    // The caller must keep the returned subscription, as destroying it removes the listener.
    return listeners_->Add([listener = std::move(listener)](const Unit&) { listener(); });
}

}  // namespace Engine
