/*
 * Translates SDL mouse, wheel, key and finger events into calls on the input mapper. Handle picks
 * the translation by event type; positions pass through FromWindow or FromNormalized, which use
 * the sizes last given to SetWindowSize, so that call must come before the first event and after
 * each resize. The last mouse position is kept in pointer_, because wheel and pinch calls are
 * anchored there. Fingers go either straight to the mapper or, for a trackpad, through a small
 * table of finger positions that yields pinch factors.
 */
#include "platform/sdl/sdl_input.hpp"

#include <cmath>

namespace Engine {
namespace {

// The mapper's numbering is left 0, right 1, middle 2, which is not SDL's order. Other buttons
// give -1, which Handle swallows.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

SdlInput::SdlInput(InputMapper& mapper, TouchScreenQuery isTouchScreen)
    : mapper_(mapper), isTouchScreen_(std::move(isTouchScreen)) {}

bool SdlInput::IsDirectTouchDevice(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

// Sizes are raised to at least 1 because FromWindow divides by the point size, and a minimized
// window may report 0.
void SdlInput::SetWindowSize(int pointsWide, int pointsHigh, int pixelsWide, int pixelsHigh) {
    points_ = {static_cast<float>(std::max(pointsWide, 1)),
               static_cast<float>(std::max(pointsHigh, 1))};
    pixels_ = {static_cast<float>(std::max(pixelsWide, 1)),
               static_cast<float>(std::max(pixelsHigh, 1))};
}

// Going through normalized coordinates also applies the point-to-pixel scale. In a window of
// 400x200 points with 800x400 pixels, (100, 50) becomes (0.25, 0.25) and then (200, 300).
Vector2 SdlInput::FromWindow(float x, float y) const {
    return FromNormalized(x / points_.x, y / points_.y);
}

Vector2 SdlInput::FromNormalized(float x, float y) const {
    return {x * pixels_.x, (1.0f - y) * pixels_.y};
}

// The result tells whether the event is of an input type, not whether it had an effect: ignored
// buttons, key repeats and synthetic mouse events still return true.
bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            pointer_ =
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            mapper_.PointerMoved(pointer_);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButtonIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
                return true;
            }
            pointer_ =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            mapper_.MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN, pointer_);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            // SDL negates the wheel values when the system scrolls in the flipped direction;
            // multiplying by -1 undoes that, so the mapper sees one convention.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // preciseY keeps fractions of a notch from smooth wheels. A purely horizontal scroll
            // has 0 here and is not passed on.
            if (event.wheel.preciseY != 0.0f) {
                mapper_.Wheel(flip * event.wheel.preciseY, pointer_);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = MapKey(event.key.keysym.sym);
            // Repeats of a held key are dropped, so the mapper gets one press and one release.
            if (key != KeyCode::None && event.key.repeat == 0) {
                mapper_.Key(key, event.type == SDL_KEYDOWN);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // The device decides the path: trackpad positions are places on the pad, not on the
            // window, so they must not reach the finger calls.
            if (!isTouchScreen_(f.touchId)) {
                Trackpad(f);
                return true;
            }
            const Vector2 at = FromNormalized(f.x, f.y);
            if (event.type == SDL_FINGERDOWN) {
                mapper_.FingerDown(f.fingerId, at);
            } else if (event.type == SDL_FINGERMOTION) {
                mapper_.FingerMoved(f.fingerId, at);
            } else {
                mapper_.FingerUp(f.fingerId, at);
            }
            return true;
        }
        default:
            return false;
    }
}

// Keeps the last position of each finger on the pad and turns the movement of one of exactly two
// fingers into a pinch.
void SdlInput::Trackpad(const SDL_TouchFingerEvent& finger) {
    const Vector2 at{finger.x, finger.y};
    if (finger.type == SDL_FINGERUP) {
        padFingers_.erase(finger.fingerId);
        return;
    }
    // With one finger, or three and more, positions are only recorded, so that a pinch starting
    // later is measured from where the fingers are then. A motion from an unknown finger is taken
    // as its first position.
    if (finger.type == SDL_FINGERDOWN || padFingers_.size() != 2 ||
        !padFingers_.contains(finger.fingerId)) {
        padFingers_[finger.fingerId] = at;
        return;
    }
    // The map holds exactly two entries here, so the other finger is whichever end is not this
    // one.
    const Vector2 other = padFingers_.begin()->first == finger.fingerId
                              ? padFingers_.rbegin()->second
                              : padFingers_.begin()->second;
    const float before = Distance(padFingers_[finger.fingerId], other);
    const float after = Distance(at, other);
    padFingers_[finger.fingerId] = at;
    // The factor is the ratio of the distances: from 0.20 to 0.25 gives 1.25. Nearly touching
    // fingers are left out, as they would give a huge factor or one close to zero. The new
    // position is stored either way.
    if (before > 1e-4f && after > 1e-4f) {
        mapper_.Pinch(after / before, pointer_);
    }
}

KeyCode SdlInput::MapKey(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        // The cast relies on KeyCode giving letters and digits the same values as SDL, which uses
        // the lower-case ASCII codes.
        return static_cast<KeyCode>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // F1 to F12 must be consecutive in KeyCode as they are in SDL: F5 is KeyCode::F1 + 4.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        // The back key of Android devices acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace Engine
