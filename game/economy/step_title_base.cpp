/*
 * Turns a station's stored level into looks, prices and processing time, and runs the cycle of a
 * held car. A purchase goes to the hub, which raises the stored level; the hub's subscription then
 * brings the new level back through SubscribeLevel. For a car, the checker's start signal resets
 * the progress, the one-second tick fills it up to StopTime and clears the check, and the end
 * signal pays through the exit title.
 */
#include "game/economy/step_title_base.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/economy/coin_format.hpp"
#include "game/economy/exit_title.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "game/economy/station_levels.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tables/table_manager.hpp"
#include "traffic/segment.hpp"
#include "traffic/stop_checker.hpp"

namespace Tycoon {
void StepTitleBase::OnFirstRun() {
    OnClick(_LevelUp, *this, [this] { SubscribeLevelUp(); });
    OnClick(_Open, *this, [this] { SubscribeOpen(); });
    if (auto* checker = _StopChecker.Get()) {
        checker->CheckStart.Subscribe([this](bool start) { SubscribeCheck(start); }).TieTo(*this);
    }
    Engine::Every(GetScene(), 1.0).Subscribe([this] { ProcessingTick(); }).TieTo(*this);
}

void StepTitleBase::SubscribeLevel(std::int32_t level) {
    // Drive units are keyed from 1, so the station index is raised by one.
    if (auto base = TBL::TableManager::GetDriveUnit(ToIndex(_StepMode) + 1)) {
        stepType = base->type;
        if (WritesName()) {
            Write(_Name, base->Name);
        }
    }

    const bool open = level >= 0;
    Show(_BlockObject, !open);
    Show(_LevelUpObject, open);
    ShowWidget(_Open, !open);
    if (auto* segment = _Segment.Get()) {
        segment->Open = open;
    }
    ShowOpenLooks(open);

    std::int32_t time = 0;
    // Row level + 1 holds the price of the next step: a closed station (-1) reads row 0, level 0
    // reads row 1. Without a row the time is 0.
    if (const std::optional<LevelRow> current = FindLevelRow(stepType, level + 1)) {
        time = current->time;
        upgradeCoin = current->coin;
    }
    std::int32_t nextTime = time;
    if (const std::optional<LevelRow> next = FindLevelRow(stepType, level + 2)) {
        nextTime = next->time;
    } else {
        // With no row after the current one there is nothing further to buy, so the button goes.
        ShowWidget(_LevelUp, false);
    }

    Write(_Level, LevelText(level));
    ShowPrice(FormatCoins(upgradeCoin));
    Write(_Time, "Time " + std::to_string(time));
    Write(_NextTime, std::to_string(nextTime));

    if (auto* checker = _StopChecker.Get()) {
        checker->StopTime = static_cast<float>(time);
    }
}

bool StepTitleBase::BuyStep() {
    SaveData* record = LiveRecord();
    UiManager* hub = UiManager::s_Instance();
    // Checked here because StepUpgrade takes the coins without looking at the balance.
    if (record == nullptr || hub == nullptr || record->Coin.Value() < upgradeCoin) {
        return false;
    }
    // The price is passed by value: raising the level can change upgradeCoin before the coins are
    // taken.
    hub->StepUpgrade(ToIndex(_StepMode), upgradeCoin);
    OnStepUpgraded();
    return true;
}

void StepTitleBase::SubscribeLevelUp() {
    const UiManager* hub = UiManager::s_Instance();
    if (hub != nullptr && hub->GameStart) {
        BuyStep();
    }
}

void StepTitleBase::SubscribeOpen() {
    BuyStep();
}

void StepTitleBase::SubscribeCheck(bool start) {
    Show(_ProgressRoot, start);
    // A repeated signal must not reset a running car or pay twice; checkStart begins false, so a
    // first false pays nothing.
    if (start == checkStart) {
        return;
    }
    checkStart = start;
    if (start) {
        if (auto* bar = _ProgressBar.Get()) {
            bar->SetFillAmount(0.0f);
        }
        Write(_Percent, "0%");
        currentTime = 0.0f;
    } else if (auto* label = _exitTitle.Get()) {
        label->AddCoin();
    }
}

void StepTitleBase::ProcessingTick() {
    auto* checker = _StopChecker.Get();
    if (!checkStart || checker == nullptr) {
        return;
    }
    const float stopTime = checker->StopTime;
    // Capped so the bar ends exactly full: 4.8 + 1.2 with a stop time of 5 gives 5.
    currentTime = std::min(currentTime + SecondsPerTick(), stopTime);
    // A processing time of 0 (a missing level row) counts as done at once.
    const double fill = stopTime > 0.0f ? static_cast<double>(currentTime) / stopTime : 1.0;
    if (auto* bar = _ProgressBar.Get()) {
        bar->SetFillAmount(static_cast<float>(fill));
    }
    // The small addition offsets rounding: 29 of 100 seconds gives 28.999..., which would
    // otherwise show as 28%.
    const auto percent = static_cast<std::int32_t>(std::floor(fill * 100.0 + 1e-6));
    Write(_Percent, std::to_string(percent) + "%");
    if (currentTime >= stopTime) {
        // Comes last, after the full bar and "100%" are written; the payout waits for the
        // checker's false signal.
        checker->ClearCheck();
    }
}

}  // namespace Tycoon
