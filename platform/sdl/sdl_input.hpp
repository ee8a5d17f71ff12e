#pragma once

#include <SDL.h>

#include <functional>
#include <map>

#include "platform/core/vector2.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/input/key_code.hpp"

namespace Engine {

// Hands SDL's input events to an InputMapper. Window coordinates (points, y down) become
// drawable pixels from the lower-left corner. Touch-screen fingers are fingers; the two
// fingers of a trackpad make a pinch around the pointer; mouse events that SDL makes up
// from touches are dropped, since the mapper already lets the first finger drive the
// pointer.
class SdlInput {
public:
    // Says whether a touch device is a touch screen (fingers at screen positions) rather
    // than a trackpad.
    using TouchScreenQuery = std::function<bool(SDL_TouchID)>;

    explicit SdlInput(InputMapper& mapper, TouchScreenQuery isTouchScreen = IsDirectTouchDevice);

    // The window's size in points and its drawable's in pixels.
    void SetWindowSize(int pointsWide, int pointsHigh, int pixelsWide, int pixelsHigh);
    // Returns false for events that are not input.
    bool Handle(const SDL_Event& event);

    static KeyCode MapKey(SDL_Keycode key);
    static bool IsDirectTouchDevice(SDL_TouchID device);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    void Trackpad(const SDL_TouchFingerEvent& finger);

    InputMapper& mapper_;
    TouchScreenQuery isTouchScreen_;
    Vector2 points_{1, 1};
    Vector2 pixels_{1, 1};
    Vector2 pointer_;
    // Trackpad fingers, in the pad's normalized coordinates.
    std::map<SDL_FingerID, Vector2> padFingers_;
};

}  // namespace Engine
