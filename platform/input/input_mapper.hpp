#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/subscriber_list.hpp"
#include "platform/core/subscription.hpp"
#include "platform/core/vector2.hpp"
#include "platform/input/input.hpp"

namespace Engine {

class Scene;

// Turns the events a backend (or a test) reports between frames into the scene's Input
// at the start of every frame:
// - the mouse acts as the first finger while its left button is held and no real finger
//   touches; a real first finger also drives the pointer and the left button, as on a
//   phone;
// - a wheel turn or a two-finger trackpad pinch becomes, for that frame, a pinch around
//   the pointer: finger 0 held still at the pointer and finger 1 moving away from it
//   (zooming in) or toward it (zooming out);
// - keys are held from their press to their release; Escape is the back key.
// Screen positions are pixels from the lower-left corner.
class InputMapper {
public:
    // Screen pixels between the two fingers of an emulated pinch before it moves.
    static constexpr float kPinchSpan = 100.0f;
    // Spread of the emulated fingers per wheel notch.
    static constexpr float kWheelZoomStep = 1.1f;

    // The scene's mapper, created on first use; it samples in the input step of the frame.
    static InputMapper& Of(Scene& scene);
    explicit InputMapper(Scene& scene);

    void PointerMoved(Vector2 position);
    void MouseButton(int button, bool down, Vector2 position);
    // Notches away from the player zoom in.
    void Wheel(float notches, Vector2 position);
    // A pinch of two fingers on a trackpad: `spread` is the ratio of the new finger
    // distance to the old (above 1 when they move apart).
    void Pinch(float spread, Vector2 center);
    void Key(KeyCode key, bool down);
    void FingerDown(long long id, Vector2 position);
    void FingerMoved(long long id, Vector2 position);
    void FingerUp(long long id, Vector2 position);

    // Builds this frame's Input from the events since the last call, then tells the
    // listeners (the UI's event system) that it is ready.
    void Sample();
    Subscription OnSampled(std::function<void()> listener);

private:
    struct Finger {
        int id;
        Vector2 position;
        Vector2 previous;
        bool began = true;
        bool ended = false;
        bool moved = false;
    };

    void PrimaryFinger(Vector2 position, int button0);

    Input& input_;
    Subscription hook_;
    std::shared_ptr<Detail::SubscriberList<Unit>> listeners_ =
        std::make_shared<Detail::SubscriberList<Unit>>();

    Vector2 pointer_;
    Vector2 lastMouseFinger_;
    std::array<bool, Input::kMouseButtons> held_{};
    std::array<bool, Input::kMouseButtons> downs_{};
    std::array<bool, Input::kMouseButtons> ups_{};
    bool mouseFingerDown_ = false;
    float wheel_ = 0.0f;
    float spread_ = 1.0f;
    std::vector<std::pair<KeyCode, bool>> keys_;
    std::map<long long, Finger> fingers_;
    std::vector<long long> fingerOrder_;
    int nextFingerId_ = 0;
};

}  // namespace Engine
