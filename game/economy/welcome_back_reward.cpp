/*
 * Pays coins for the time the game was closed or hidden and shows them in a dialog. PayTimeAway
 * runs at the start and whenever the game becomes visible again; StartAbsence stamps the time when
 * it is hidden. Both pass through the away entry and the save record, and the coins are saved
 * before the dialog opens.
 */
#include "game/economy/welcome_back_reward.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "game/economy/away_rate.hpp"
#include "game/economy/coin_format.hpp"
#include "game/economy/saturating.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "game/economy/welcome_back_entry.hpp"
#include "platform/log/log.hpp"

namespace Tycoon {

void WelcomeBackReward::Wire(WelcomeBackWidgets widgets) {
    static_cast<WelcomeBackWidgets&>(*this) = std::move(widgets);
}

std::string WelcomeBackReward::SwitchKey() {
    return std::string(Engine::Services::App().ProductName()) + "WelcomeBack";
}

WelcomeBackRules WelcomeBackReward::Rules() {
    WelcomeBackRules rules;
    rules.enabled = Engine::Services::Preferences().GetString(SwitchKey(), "On") != "Off";
    if (const auto cap = Engine::Services::Config().Get(kCapSetting)) {
        std::int64_t minutes = 0;
        const auto [end, error] = std::from_chars(cap->data(), cap->data() + cap->size(), minutes);
        // The whole text must be a number, so "90m" is refused because parsing stops at the m. A
        // cap of 0 is accepted and pays for no time. The upper bound also keeps the product with
        // 60 far from overflow.
        if (error == std::errc() && end == cap->data() + cap->size() && minutes >= 0 &&
            minutes <= std::int64_t{60} * 24 * 365) {
            rules.capSeconds = minutes * 60;
        } else {
            Engine::Log::Error(std::string("the setting ") + kCapSetting + " is \"" + *cap +
                               "\", not a number of minutes from 0 to 525600; the welcome-back "
                               "reward pays for at most 120 minutes");
        }
    }
    return rules;
}

void WelcomeBackReward::OnFirstRun() {
    OnClick(collect, *this, [this] {
        // Collecting only clears the shown total; the coins were added when the dialog was filled.
        uncollected_ = 0;
        Show(dialog, false);
    });
    Show(dialog, false);
    visibility_.Listen([this](bool hidden) { hidden ? StartAbsence() : PayTimeAway(); });
    PayTimeAway();
}

void WelcomeBackReward::PayTimeAway() {
    const auto away = LatestAway();
    SaveData* record = LiveRecord();
    if (!away || record == nullptr) {
        return;
    }
    const std::int64_t now = WallClockNow();
    const AwayRecord modelled = AtModelledRate(*away, *record);
    const WelcomeBackRules rules = Rules();
    paid_ = WelcomeBackCoins(modelled, now, rules);
    // Nothing to pay leaves the entry, the record and the dialog unchanged.
    if (paid_ <= 0) {
        return;
    }
    AddSaturating(record->Coin, paid_);
    // Moves the entry's time to now before the save, so the coins and the end of the paid absence
    // are stored together and the same absence is not paid twice. The entry keeps its own rate and
    // pay, not the modelled ones.
    KeepAway({now, away->carsPerMinute, away->payPerCar});
    SaveRecord();
    // Adds up absences until the player collects: 300 coins and then 200 more show as 500.
    uncollected_ = SaturatingAdd(uncollected_, paid_);
    Write(amount, FormatCoins(uncollected_));
    // Uses the copy read before KeepAway moved the time. After 3 hours with a cap of 2, the text
    // gets 10800 and 7200 seconds.
    const std::int64_t secondsAway = now - away->savedAt;
    Write(detail,
          AwayText(secondsAway, std::min(secondsAway, rules.capSeconds),
                   std::llround(modelled.carsPerMinute * static_cast<double>(modelled.payPerCar))));
    Show(dialog, true);
}

void WelcomeBackReward::StartAbsence() {
    const auto away = LatestAway();
    // Renews only the time and carries the rate and pay over; with no entry yet both start at 0.
    KeepAway({WallClockNow(), away ? away->carsPerMinute : 0.0, away ? away->payPerCar : 0});
    SaveRecord();
}

}  // namespace Tycoon
