/*
 * Listens to payout labels and turns what they report into two figures: a smoothed rate for
 * display and a last-minute average kept for the next session. OnFirstRun seeds the rate and makes
 * the subscriptions; after that the payouts fill both windows and the rate, while changes of Coin
 * call Measured, which reads the windows. The times handed to them are game time, and only the
 * stamp on the stored record is wall-clock time.
 */
#include "game/economy/earnings_meter.hpp"

#include <algorithm>
#include <cmath>

#include "game/economy/away_rate.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/welcome_back_entry.hpp"
#include "platform/core/clock.hpp"

namespace Tycoon {

void EarningsMeter::OnFirstRun() {
    started_ = Time().TimeSinceStart();
    stored_ = LatestAway();
    SaveData* record = LiveRecord();
    if (stored_ && record != nullptr) {
        // The rate the welcome back pays and says.
        const AwayRecord modelled = AtModelledRate(*stored_, *record);
        rate_.Seed(modelled.carsPerMinute * static_cast<double>(modelled.payPerCar));
    }
    for (const auto& payout : payouts) {
        if (const ExitTitle* label = payout.Get()) {
            label->OnPaidAsStream()
                .Subscribe([this](std::int32_t amount) {
                    coins_.Add(Time().TimeSinceStart(), amount);
                    rate_.Add(Time().TimeSinceStart(), amount);
                })
                .TieTo(*this);
        }
    }
    if (const ExitTitle* end = roadEnd.Get()) {
        end->OnPaidAsStream()
            .Subscribe([this](std::int32_t) {
                cars_.Add(Time().TimeSinceStart(), 1);
                rate_.RoadEndReached(Time().TimeSinceStart());
            })
            .TieTo(*this);
    }
    if (record != nullptr) {
        record->Coin.AsStream()
            .Skip(1)
            .Subscribe([this](std::int32_t) { KeepAway(Measured(WallClockNow())); })
            .TieTo(*this);
    }
}

std::int64_t EarningsMeter::IncomePerMinute() {
    const double now = Time().TimeSinceStart();
    if (!shownAt_ || now - *shownAt_ >= kShownPeriod) {
        shownAt_ = now;
        shown_ = std::llround(rate_.PerMinute(now));
    }
    return shown_;
}

AwayRecord EarningsMeter::Measured(std::int64_t savedAt) {
    const double now = Time().TimeSinceStart();
    if (now - started_ < kWindow && stored_) {
        return {savedAt, stored_->carsPerMinute, stored_->payPerCar};
    }
    const std::int64_t cars = cars_.Count(now);
    // The divisor lies between one second and the full window, so it can't be zero: without a
    // stored rate, 6 cars in the first 30 s give 6 / 0.5 = 12 a minute.
    const double minutes = std::min(kWindow, std::max(1.0, now - started_)) / 60.0;
    return {savedAt, static_cast<double>(cars) / minutes, cars > 0 ? coins_.Sum(now) / cars : 0};
}

}  // namespace Tycoon
