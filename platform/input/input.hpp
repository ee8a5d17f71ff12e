#pragma once

#include <array>
#include <set>
#include <vector>

#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"
#include "platform/input/key_code.hpp"

namespace Engine {

class Scene;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame. Positions are screen pixels from the lower-left corner;
// deltaPosition is the move since the previous frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// What the player does this frame: fingers, mouse buttons (0 left, 1 right, 2 middle),
// the pointer and keys. Sampled at the start of every frame by an InputMapper; the
// same for the whole frame.
class Input {
public:
    static constexpr int kMouseButtons = 3;

    // The scene's input, created (empty) on first use.
    static Input& Of(Scene& scene);

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Touch i of this frame; the fingers in the order they went down.
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }

    Vector3 MousePosition() const { return {mouse_.x, mouse_.y, 0.0f}; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // The wheel's turn this frame (positive away from the player).
    float MouseScrollDelta() const { return scroll_; }

    bool GetKey(KeyCode key) const { return held_.contains(key); }
    bool GetKeyDown(KeyCode key) const { return pressed_.contains(key); }
    bool GetKeyUp(KeyCode key) const { return released_.contains(key); }
    // The back key of a phone: Escape on a desktop.
    bool BackKeyDown() const { return GetKeyDown(KeyCode::Escape); }

private:
    friend class InputMapper;

    std::vector<Touch> touches_;
    Vector2 mouse_;
    float scroll_ = 0.0f;
    std::array<bool, kMouseButtons> buttonHeld_{};
    std::array<bool, kMouseButtons> buttonDown_{};
    std::array<bool, kMouseButtons> buttonUp_{};
    std::set<KeyCode> held_;
    std::set<KeyCode> pressed_;
    std::set<KeyCode> released_;
};

}  // namespace Engine
