#pragma once

#include "game/economy/step_title_slot.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/color.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// A buy button's widgets: the button, its face and price, and the note a refused click
// shows.
struct PriceLookWidgets {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> face;
    Engine::Ref<Engine::Text> price;
    Engine::Ref<Engine::SceneObject> note;
};

// Shows on a station's buy button (level up or open) whether the player can pay: a bright
// face and price while the coins cover the price and the button would act, a dimmed face
// and a muted price otherwise. A click on a dimmed button shakes it and shows its note
// ("Not enough coins"); the click still reaches the station, which refuses it.
class PriceLook : public Engine::Component, public PriceLookWidgets {
public:
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeWidth = 14.0f;

    // Scene wiring
    Engine::Ref<StepTitleSlot> station;
    // The level-up button waits for play to start; opening does not.
    bool waitsForStart = false;
    Engine::Color brightFace;
    Engine::Color brightPrice;

    void Wire(PriceLookWidgets widgets, StepTitleSlot& slot);

    static const Engine::Color kDimFace;
    static const Engine::Color kMutedPrice;

    // What the button shows now.
    bool LooksAvailable() const { return available_; }
    bool Shaking() const { return shakeLeft_ > 0.0f; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    bool CanPay() const;
    void Clicked();

    // Decided after each frame, so a click is judged by the look the player saw.
    bool available_ = true;
    // The button's rectangle, which the shake moves; looked up once.
    Engine::Ref<Engine::RectTransform> moved_;
    float shakeLeft_ = 0.0f;
    float shakeOffset_ = 0.0f;
};

}  // namespace Tycoon
