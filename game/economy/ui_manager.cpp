/*
 * Runs the main screen by tying widgets, timers and the save record together through
 * subscriptions. OnFirstRun sets these up once; after that, button handlers change the record or
 * the hub's own counters, and the subscriptions write the new values to the screen. The boost and
 * the free-coin cooldown are shared between the button handlers that raise them and the timers
 * that count them down. Handlers of the sound and haptics switches stay idle until Init is set, so
 * the set-up must finish before they may store anything.
 */
#include "game/economy/ui_manager.hpp"

#include <algorithm>
#include <utility>

#include "game/economy/ad_manager.hpp"
#include "game/economy/coin_format.hpp"
#include "game/economy/saturating.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/mathf.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {
namespace {

// The next free-coin payment for the number of rewards taken so far.
std::int64_t FreeCoinAmount(std::int32_t adCount) {
    // Widened before the multiplication so a large count cannot overflow: 0 rewards give 300
    // coins, 4 give 300 + 75 * 4 = 600.
    return UiManager::kFreeCoinBase + static_cast<std::int64_t>(UiManager::kFreeCoinStep) * adCount;
}

}  // namespace

std::string UiManager::SoundKey() {
    return std::string(Engine::Services::App().ProductName()) + "Sound";
}

std::string UiManager::HapticKey() {
    return std::string(Engine::Services::App().ProductName()) + "Haptic";
}

void UiManager::Wire(UiManagerHud hud, UiManagerDialogs dialogs, UiManagerTabs tabs,
                     UiManagerLinks links) {
    static_cast<UiManagerHud&>(*this) = std::move(hud);
    static_cast<UiManagerDialogs&>(*this) = std::move(dialogs);
    static_cast<UiManagerTabs&>(*this) = std::move(tabs);
    static_cast<UiManagerLinks&>(*this) = std::move(links);
}

void UiManager::OnFirstRun() {
    StartTimers();
    SubscribeButtons();
    BindRecord();
    if (auto* button = _FreeCoin.Get(); button != nullptr && _FreeImage) {
        if (auto* picture = button->GetComponent<Engine::Image>()) {
            picture->sprite = _FreeImage;
        }
    }
    RestoreSwitches();
    SetUpOfficeTabs();
    // Set last: a change callback raised while the switches are being restored then returns early
    // instead of playing a click or writing a preference.
    Init = true;
}

void UiManager::StartTimers() {
    Engine::Every(GetScene(), 1.0).Subscribe([this] { CooldownTick(); }).TieTo(*this);
    // The boost loses one step every half second, so a full boost of 10 is gone after about 5
    // seconds without a press.
    Engine::Every(GetScene(), kBoostDecayPeriod)
        .Subscribe([this] {
            if (BoostValue > 0) {
                --BoostValue;
            }
        })
        .TieTo(*this);
}

void UiManager::SubscribeButtons() {
    OnClick(_GameStart, *this, [this] { StartPlay(); });
    OnClick(_OptionOpen, *this, [this] { Show(_OptionRoot, true); });
    OnClick(_OptionClose, *this, [this] { Show(_OptionRoot, false); });
    OnClick(_ExitOk, *this, [] { Engine::Services::App().Quit(); });
    OnClick(_ExitNo, *this, [this] { Show(_ExitRoot, false); });
    OnValueChanged(_SoundToggle, *this, [this] { ChangeSoundToggle(); });
    OnValueChanged(_HapticToggle, *this, [this] { ChangeHapticToggle(); });
    OnClick(_Boost, *this, [this] { BoostUp(); });
    OnClick(_FreeCoin, *this, [this] { FreeCoin(); });
    OnClick(_Office, *this, [this] { Show(_OfficeUiObject, true); });
}

void UiManager::BindRecord() {
    SaveData* record = LiveRecord();
    if (record != nullptr) {
        record->Coin.Subscribe([this](std::int32_t coin) { SubscribeCoin(coin); }).TieTo(*this);
        record->Car.Subscribe([this](std::int32_t car) { SubscribeCar(car); }).TieTo(*this);
        BindStations();
    }
    // The keys live in the hub, not in the record, so they are bound even when there is no record.
    keyCount_.Subscribe([this](std::int32_t key) { ChangeKey(key); }).TieTo(*this);
    if (record != nullptr) {
        record->AdCount
            .Subscribe([this](std::int32_t adCount) {
                Write(_FreeCoinValue, FormatCoins(FreeCoinAmount(adCount)));
            })
            .TieTo(*this);
    }
}

void UiManager::BindStations() {
    // Dereferenced without a check: BindRecord calls this only once it has found a record.
    SaveData& record = *LiveRecord();
    for (int station = 0; station < kStationCount; ++station) {
        const Engine::Ref<StepTitleSlot> slot = _StepTitles[static_cast<std::size_t>(station)];
        if (!slot) {
            continue;
        }
        // The callback holds the slot's reference and resolves it on each change, so a slot that
        // is gone by then is skipped. TieTo binds the subscription to the hub, not to the slot.
        StepLevel(record, station)
            ->Subscribe([slot](std::int32_t level) {
                if (auto* s = slot.Get()) {
                    s->SubscribeLevel(level);
                }
            })
            .TieTo(*this);
    }
}

void UiManager::RestoreSwitches() {
    Engine::PreferenceStore& prefs = Engine::Services::Preferences();
    if (auto* toggle = _SoundToggle.Get()) {
        toggle->SetIsOn(prefs.GetString(SoundKey(), "") != "Off");
    }
    // Only the exact text "Off" switches off, so a first run with nothing stored starts switched
    // on.
    const bool hapticsOn = prefs.GetString(HapticKey(), "") != "Off";
    if (auto* toggle = _HapticToggle.Get()) {
        toggle->SetIsOn(hapticsOn);
    }
    // Passed to the service directly, because ChangeHapticToggle does nothing before Init is set
    // and the toggle widget may be absent.
    Engine::Services::Haptics().SetEnabled(hapticsOn);
}

void UiManager::SetUpOfficeTabs() {
    OnValueChanged(_Step01Toggle, *this, [this] { Step01Toggle(); });
    OnValueChanged(_Step02Toggle, *this, [this] { Step02Toggle(); });
    OnValueChanged(_Step03Toggle, *this, [this] { Step03Toggle(); });
    if (auto* tab = _Step01Toggle.Get()) {
        tab->SetIsOn(true);
    }
    // Each tab's own state decides its slots, whether or not it changed just now.
    Step01Toggle();
    Step02Toggle();
    Step03Toggle();
}

void UiManager::StartPlay() {
    if (auto* spawner = _CreateCar.Get()) {
        spawner->Create();
    }
    ShowWidget(_GameStart, false);
    Show(_Logo, false);
    GameStart = true;
    Show(_StartBlock, false);
}

// Changes the level and the coins first and saves once afterwards, so one save carries both.
// Without a live record nothing is charged or raised.
void UiManager::StepUpgrade(std::int32_t stepIndex, std::int32_t coin) {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    if (SaveData::Field* level = StepLevel(*record, stepIndex)) {
        AddSaturating(*level, 1);
    }
    // Widened before the sign change, since negating the lowest int32 would overflow.
    AddSaturating(record->Coin, -static_cast<std::int64_t>(coin));
    SaveRecord();
}

void UiManager::SubscribeCoin(std::int32_t coin) {
    Write(_Coin, FormatGrouped(coin));
}

void UiManager::SubscribeCar(std::int32_t car) {
    Write(_Car, FormatGrouped(car));
}

void UiManager::CooldownTick() {
    if (remainTick_.Value() > 0) {
        remainTick_.SetValue(remainTick_.Value() - 1);
        Write(_RemainTime, std::to_string(remainTick_.Value()) + "s");
    }
    // Decided after the countdown, so the tick that goes from 1 to 0 writes "0s" and also hides
    // the cover.
    Show(_CoinDisable, remainTick_.Value() > 0);
}

void UiManager::FreeCoin() {
    if (remainTick_.Value() > 0) {
        return;
    }
    // Disabled before the request goes out, so a second tap cannot start another reward while this
    // one is pending. FreeCoinComplete enables it again on a refusal, PayFreeCoins after a
    // payment.
    if (auto* button = _FreeCoin.Get()) {
        button->SetInteractable(false);
    }
    Engine::Services::Haptics().Medium();
    RequestReward([this](bool result) { FreeCoinComplete(result); });
}

void UiManager::FreeCoinComplete(bool result) {
    if (result) {
        StartCoroutine(PayFreeCoins());
    } else if (auto* button = _FreeCoin.Get()) {
        button->SetInteractable(true);
    }
}

// Pays after a short delay and starts the cooldown at that moment, not when the reward was
// granted. The cooldown runs even if there is no record to pay into.
Engine::Coroutine UiManager::PayFreeCoins() {
    co_await Engine::Wait(kRewardPaymentDelay);
    remainTick_.SetValue(kFreeCoinCooldown);
    // Written here as well as in CooldownTick, so the label is right before the next one-second
    // tick.
    Write(_RemainTime, std::to_string(kFreeCoinCooldown) + "s");
    if (auto* button = _FreeCoin.Get()) {
        button->SetInteractable(true);
    }
    Show(_CoinDisable, true);
    // Looked up after the wait, so the payment goes to the record that is live now.
    if (SaveData* record = LiveRecord()) {
        // The amount must be worked out before AdCount rises: with 2 rewards taken this pays 450,
        // and the count of 3 then makes the next one 525.
        AddSaturating(record->Coin, FreeCoinAmount(record->AdCount.Value()));
        AddSaturating(record->AdCount, 1);
        SaveRecord();
    }
}

void UiManager::BoostUp() {
    BoostValue = std::min(kBoostMax, BoostValue + 1);
    Engine::Services::Haptics().Medium();
    // A press moves the meter to its new level at once, while the decay is smoothed by OnFrame.
    // Each step fills a tenth, so boost 7 shows 0.7.
    if (auto* meter = _BoostPercent.Get()) {
        meter->SetFillAmount(static_cast<float>(BoostValue) * kBoostFillPerStep);
    }
}

void UiManager::OnFrame() {
    if (auto* meter = _BoostPercent.Get()) {
        const float goal = static_cast<float>(BoostValue) * kBoostFillPerStep;
        // Closes a share of the remaining gap each frame, twice the frame time: a frame of 0.02
        // seconds covers 4% of it. The meter therefore slows down as it nears the goal.
        meter->SetFillAmount(
            Engine::Mathf::Lerp(meter->FillAmount(), goal, 2.0f * Time().DeltaTime()));
    }
}

void UiManager::ChangeKey(std::int32_t key) {
    for (std::size_t i = 0; i < _Keys.size(); ++i) {
        if (auto* icon = _Keys[i].Get()) {
            // Icon i is lit while i is below the count, so 2 keys light icons 0 and 1.
            icon->SetEnabled(static_cast<std::int64_t>(i) < key);
        }
    }
    if (key >= kKeysForBonus) {
        Show(_BonusObject, true);
        // This sets the very counter that the handler is subscribed to. It cannot repeat the
        // bonus, because 0 is below kKeysForBonus.
        keyCount_.SetValue(0);
    }
}

void UiManager::ChangeSoundToggle() {
    const Engine::Toggle* toggle = _SoundToggle.Get();
    if (!Init || toggle == nullptr) {
        return;
    }
    Engine::SoundPlayer& sound = Engine::Services::Sound();
    sound.Play("button", 0.5f);
    if (toggle->IsOn()) {
        Engine::Services::Preferences().SetString(SoundKey(), "On");
        sound.SetMusicMuted(false);
        sound.SetEffectsMuted(false);
        Engine::Services::Haptics().Selection();
    } else {
        Engine::Services::Preferences().SetString(SoundKey(), "Off");
        sound.SetMusicMuted(true);
        sound.SetEffectsMuted(true);
    }
}

void UiManager::ChangeHapticToggle() {
    const Engine::Toggle* toggle = _HapticToggle.Get();
    if (!Init || toggle == nullptr) {
        return;
    }
    Engine::HapticsService& haptics = Engine::Services::Haptics();
    if (toggle->IsOn()) {
        Engine::Services::Preferences().SetString(HapticKey(), "On");
        // Enabled before the pulse is requested, so the service is already on when it is asked to
        // confirm the choice.
        haptics.SetEnabled(true);
        haptics.Selection();
    } else {
        Engine::Services::Preferences().SetString(HapticKey(), "Off");
        haptics.SetEnabled(false);
    }
}

// Shows or hides the three consecutive slots of one tab; `firstStation` 3 covers stations 3, 4 and
// 5. It may be at most 6, or the loop would run past the nine entries. A missing tab counts as off
// and hides its slots.
void UiManager::ShowOfficeTab(const Engine::Ref<Engine::Toggle>& tab, int firstStation) {
    const bool shown = tab && tab->IsOn();
    for (int station = firstStation; station < firstStation + 3; ++station) {
        if (auto* slot = _StepTitles[static_cast<std::size_t>(station)].Get()) {
            Show(slot->BaseRoot, shown);
        }
    }
}

void UiManager::Step01Toggle() {
    ShowOfficeTab(_Step01Toggle, 0);
}

void UiManager::Step02Toggle() {
    ShowOfficeTab(_Step02Toggle, 3);
}

void UiManager::Step03Toggle() {
    ShowOfficeTab(_Step03Toggle, 6);
}

void UiManager::OnAfterFrame() {
    if (Engine::Input::Of(GetScene()).GetKeyUp(Engine::KeyCode::Escape)) {
        OnBackKey();
    }
}

// One press does one thing: an open option panel is closed first and the exit dialog stays as it
// was. Otherwise the press opens the exit dialog, or closes it if it is already open.
void UiManager::OnBackKey() {
    if (auto* options = _OptionRoot.Get(); options != nullptr && options->ActiveSelf()) {
        options->SetActive(false);
        return;
    }
    if (auto* exitDialog = _ExitRoot.Get()) {
        exitDialog->SetActive(!exitDialog->ActiveSelf());
    }
}

}  // namespace Tycoon
