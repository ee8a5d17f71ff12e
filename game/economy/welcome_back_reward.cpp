#include "game/economy/welcome_back_reward.hpp"

#include <charconv>
#include <utility>

#include "game/economy/coin_format.hpp"
#include "game/economy/earnings_meter.hpp"
#include "game/economy/saturating.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "platform/log/log.hpp"
#include "platform/services/services.hpp"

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
        if (error == std::errc() && end == cap->data() + cap->size() && minutes >= 0 &&
            minutes <= 60 * 24 * 365) {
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
    OnClick(collect, *this, [this] { Show(dialog, false); });
    Show(dialog, false);
    const auto text = Engine::Services::Preferences().Find(EarningsMeter::StoreKey());
    const auto away = text ? DecodeAwayRecord(*text) : std::nullopt;
    SaveData* record = LiveRecord();
    if (!away || record == nullptr) {
        return;
    }
    const std::int64_t now = EarningsMeter::WallClockNow();
    paid_ = WelcomeBackCoins(*away, now, Rules());
    if (paid_ <= 0) {
        return;
    }
    AddSaturating(record->Coin, paid_);
    SaveRecord();
    // The time away is paid once: the save just made is the new start of any absence.
    EarningsMeter::StoreAway({now, away->carsPerMinute, away->payPerCar});
    Write(amount, FormatCoins(paid_));
    Show(dialog, true);
}

}  // namespace Tycoon
