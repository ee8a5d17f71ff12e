/*
 * Decides after each frame whether the station's price can be paid and colours the button's face
 * and price to match. A click reads that last decision, and a refused one starts a shake that
 * OnFrame plays out over the following frames.
 */
#include "game/economy/price_look.hpp"

#include <cmath>
#include <utility>

#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/core/clock.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon {

const Engine::Color PriceLook::kDimFace = Engine::Color::Hex(0x9AA3B2);
const Engine::Color PriceLook::kMutedPrice = Engine::Color::Hex(0xDCE0E6);

void PriceLook::Wire(PriceLookWidgets widgets, StepTitleSlot& slot) {
    static_cast<PriceLookWidgets&>(*this) = std::move(widgets);
    station = slot;
}

void PriceLook::OnFirstRun() {
    if (auto* b = button.Get()) {
        moved_ = b->GetSceneObject().GetComponent<Engine::RectTransform>();
    }
    OnClick(button, *this, [this] { Clicked(); });
}

bool PriceLook::CanPay() const {
    const SaveData* record = LiveRecord();
    const StepTitleSlot* slot = station.Get();
    if (record == nullptr || slot == nullptr) {
        return false;
    }
    if (waitsForStart) {
        const UiManager* hub = UiManager::s_Instance();
        if (hub == nullptr || !hub->GameStart) {
            return false;
        }
    }
    return record->Coin.Value() >= slot->UpgradeCoin();
}

void PriceLook::Clicked() {
    if (available_) {
        return;
    }
    // A click during a shake starts it over; shakeOffset_ stays, as the button is still displaced
    // by that much.
    shakeLeft_ = kShakeSeconds;
    Utilities::ReplayPop(note.Get());
}

void PriceLook::OnFrame() {
    auto* moved = moved_.Get();
    if (moved == nullptr || shakeLeft_ <= 0.0f) {
        return;
    }
    shakeLeft_ = std::max(0.0f, shakeLeft_ - Time().DeltaTime());
    // Three full swings that fade out: with 0.3 s left, done is 0.25, the sine is -1 and the
    // offset is 14 * 0.75 * -1 = -10.5.
    const float done = 1.0f - shakeLeft_ / kShakeSeconds;
    const float offset =
        shakeLeft_ > 0.0f ? kShakeWidth * (1.0f - done) * std::sin(done * 6.0f * 3.14159f) : 0.0f;
    Engine::Vector2 at = moved->AnchoredPosition();
    // Only the difference to the last offset is added, so a position set elsewhere is kept and the
    // final offset of 0 brings the button back.
    at.x += offset - shakeOffset_;
    shakeOffset_ = offset;
    moved->SetAnchoredPosition(at);
}

void PriceLook::OnAfterFrame() {
    available_ = CanPay();
    if (auto* image = face.Get()) {
        image->color = available_ ? brightFace : kDimFace;
    }
    if (auto* label = price.Get()) {
        label->color = available_ ? brightPrice : kMutedPrice;
    }
}

}  // namespace Tycoon
