/*
 * Runs one showing of the bonus boxes, from the tap on a box to the paid prize. Enabling the panel
 * resets the showing; a tap then goes through OpenBox into the OpenBoxDelay coroutine, which
 * spends a key, counts the box and lets CheckItem draw and pay the prize. That count selects the
 * odds and limits the offer of more keys, so it must go up before the draw. Prizes go straight
 * into the live save record, and changes of the key count and of the record's best price redraw
 * the panel through subscriptions.
 */
#include "game/bonus/bonus_manager.hpp"

#include <utility>

#include "game/bonus/office_fields.hpp"
#include "game/bonus/office_sprites.hpp"
#include "game/economy/ad_manager.hpp"
#include "game/economy/saturating.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "platform/core/random_source.hpp"
#include "platform/services/services.hpp"
#include "tables/table_manager.hpp"

namespace Tycoon {

namespace {

// Gives null for an index outside the list, so callers need only one check for a bad index and an
// unwired widget.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& items, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(items.size())) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(index)].Get();
}

// The office whose unlock level a find raises: 1 and 2 name offices 1 and 2, anything
// else office 3.
int OfficeOfStep(std::int16_t step) {
    return step == 1 ? 0 : step == 2 ? 1 : 2;
}

}  // namespace

// Assigns only the widget base, so the key count and the other state of the showing stay as they
// are.
void BonusManager::Wire(BonusManagerWidgets widgets) {
    static_cast<BonusManagerWidgets&>(*this) = std::move(widgets);
}

void BonusManager::OnEnable() {
    PrepareShowing();
}

void BonusManager::OnFirstRun() {
    OnClick(_KeyAdd, *this, [this] { ShowAd(); });
    OnClick(_Close, *this, [this] { OnClick_Close(); });
    keyCount_.Subscribe([this](std::int32_t keys) { ChangeKey(keys); }).TieTo(*this);
    // A find shown in the panel moves the next find on at once.
    if (SaveData* record = LiveRecord()) {
        // Skip(1) drops the stream's first value; PrepareShowing already draws the current find
        // each time the panel is enabled.
        record->BestPrice.AsStream()
            .Skip(1)
            .Subscribe([this](std::int32_t) { ShowNextFind(); })
            .TieTo(*this);
    }
}

// The opening coroutine ends with the panel: no box is being opened any more.
void BonusManager::OnDisable() {
    opening = false;
}

void BonusManager::PrepareShowing() {
    keyCount_.SetValue(kKeysPerShowing);
    openCount = 0;
    findBestPrice = false;
    for (const auto& box : _BoxObject) {
        if (box) {
            box->SetActive(true);
        }
    }
    for (const auto& animator : _BoxAnimator) {
        if (animator) {
            animator->SetTrigger("Close");
        }
    }
    SetBoxesTakeTaps(false);
    for (const auto& image : _RewardImage) {
        if (image) {
            image->SetEnabled(false);
        }
    }
    ShowWidget(_KeyAdd, false);
    ShowWidget(_Close, false);
    ShowNextFind();
    StartCoroutine(TakeTapsAfterPause());
}

// No box is opened before the pause ends, so every box takes taps again.
Engine::Coroutine BonusManager::TakeTapsAfterPause() {
    co_await Engine::Wait(kIgnoreTapsSeconds);
    SetBoxesTakeTaps(true);
}

// The flag backs up the buttons: OpenBox checks it too, so a call that does not come through a
// disabled button is also refused.
void BonusManager::SetBoxesTakeTaps(bool takes) {
    takesTaps_ = takes;
    for (const auto& button : _RewardButton) {
        if (button) {
            button->SetInteractable(takes);
        }
    }
}

// Shows the coin picture first and replaces it only when the table has a row for the next find.
// Rows are numbered from 1: with 4 finds recorded, row 5 is shown.
void BonusManager::ShowNextFind() {
    if (_CurrentObject) {
        _CurrentObject->sprite = RewardSprite("50coin");
        const SaveData* record = LiveRecord();
        const std::int32_t found = record != nullptr ? record->BestPrice.Value() : 0;
        if (const auto next = TBL::TableManager::GetBestPrice(found + 1)) {
            _CurrentObject->sprite = RewardSprite(next->Image);
        }
    }
}

// Lights the first keyCount icons: with 2 keys left, icons 0 and 1 are on and icon 2 is off.
void BonusManager::ChangeKey(std::int32_t keyCount) {
    for (std::size_t i = 0; i < _Keys.size(); ++i) {
        if (_Keys[i]) {
            _Keys[i]->SetEnabled(static_cast<std::int32_t>(i) < keyCount);
        }
    }
}

void BonusManager::OpenBox(std::int32_t boxIndex) {
    if (keyCount_.Value() <= 0 || opening || !takesTaps_) {
        return;
    }
    // Set before the coroutine starts, because the key is taken only after both waits. Without it
    // a second tap during the animation would still see that key and open another box with it.
    opening = true;
    StartCoroutine(OpenBoxDelay(boxIndex));
}

Engine::Coroutine BonusManager::OpenBoxDelay(std::int32_t boxIndex) {
    if (auto* animator = At(_BoxAnimator, boxIndex)) {
        animator->SetTrigger("Open");
    }
    Engine::Services::Haptics().Selection();
    co_await Engine::Wait(kOpenDelay);

    if (_BoxEffect) {
        Engine::Transform& effect = _BoxEffect->GetTransform();
        const Engine::Image* spot = At(_RewardImage, boxIndex);
        const Engine::Vector3 target =
            spot != nullptr ? spot->GetTransform().Position() : effect.Position();
        // Only x and y follow the box; the effect keeps its own z and so its depth.
        effect.SetPosition({target.x, target.y, effect.Position().z});
        _BoxEffect->GetSceneObject().SetActive(true);
    }
    co_await Engine::Wait(kRevealDelay);

    keyCount_.SetValue(keyCount_.Value() - 1);
    ++openCount;
    if (auto* animator = At(_BoxAnimator, boxIndex)) {
        animator->SetTrigger("Close");
    }
    if (auto* box = At(_BoxObject, boxIndex)) {
        box->SetActive(false);
    }
    if (auto* button = At(_RewardButton, boxIndex)) {
        button->SetInteractable(false);
    }
    Engine::Image* reward = At(_RewardImage, boxIndex);
    if (reward != nullptr) {
        reward->SetEnabled(true);
    }
    const std::string prize = CheckItem();
    if (reward != nullptr) {
        reward->sprite = RewardSprite(prize);
    }
    // After the third box openCount is 3 and more keys are offered; after the sixth it is 6, above
    // the limit of 5, and only Close appears.
    if (keyCount_.Value() == 0 && openCount <= kMaxBoxesForMoreKeys) {
        ShowWidget(_KeyAdd, true);
    }
    if (keyCount_.Value() == 0) {
        ShowWidget(_Close, true);
    }
    opening = false;
}

// The limits in the odds row are cumulative and tested in rising order. With coin01 at 40 and
// coin02 at 70, a draw of 55 fails the first test and pays 100 coins. A missing row pays 50. A
// draw above coin04 gives a best price, but once one was found in this showing it pays 1000 coins
// instead.
std::string BonusManager::CheckItem() {
    const int draw = Random().Range(1, 101);
    const auto odds = TBL::TableManager::GetBonus(openCount);
    if (!odds || draw <= odds->coin01) {
        return PayCoins(50, "50coin");
    }
    if (draw <= odds->coin02) {
        return PayCoins(100, "100coin");
    }
    if (draw <= odds->coin03) {
        return PayCoins(500, "500coin");
    }
    if (draw <= odds->coin04 || findBestPrice) {
        return PayCoins(1000, "1000coin");
    }
    return CheckBestPrice();
}

std::string BonusManager::CheckBestPrice() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return {};
    }
    const std::int32_t found = record->BestPrice.Value();
    // The record stores how many finds were made, so 17 means none is left and the large coin
    // prize takes their place.
    if (found >= kBestPriceCount) {
        return PayCoins(kAllFoundCoins, "100000coin");
    }
    const auto row = TBL::TableManager::GetBestPrice(found + 1);
    if (!row) {
        return {};
    }
    // The unlock level and the find count both change before the one save, so the saved record
    // holds them together. Setting BestPrice also makes the panel show the following find.
    AddSaturating(record->*kOfficeUnlock[OfficeOfStep(row->Step)], 1);
    record->BestPrice.SetValue(found + 1);
    SaveRecord();
    findBestPrice = true;
    return row->Image;
}

std::string BonusManager::PayCoins(std::int32_t coins, std::string picture) {
    if (SaveData* record = LiveRecord()) {
        AddSaturating(record->Coin, coins);
        SaveRecord();
    }
    coinPrize_.OnNext(coins);
    return picture;
}

void BonusManager::ShowAd() {
    RequestReward([this](bool success) { AdComplete(success); });
}

// Without success nothing changes: the panel keeps its buttons, so the player can ask again or
// close.
void BonusManager::AdComplete(bool success) {
    if (success) {
        StartCoroutine(AddKey());
    }
}

// Refills the keys without touching openCount or findBestPrice, so the showing goes on: the next
// box is the fourth and uses the fourth odds row, and boxes already opened stay hidden.
Engine::Coroutine BonusManager::AddKey() {
    co_await Engine::Wait(kAddKeyDelay);
    keyCount_.SetValue(kKeysPerShowing);
    ShowWidget(_KeyAdd, false);
    ShowWidget(_Close, false);
}

void BonusManager::OnClick_Close() {
    GetSceneObject().SetActive(false);
}

}  // namespace Tycoon
