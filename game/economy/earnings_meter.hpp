#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/economy/earnings_rate.hpp"
#include "game/economy/earnings_window.hpp"
#include "game/economy/exit_title.hpp"
#include "game/economy/welcome_back.hpp"
#include "platform/core/component.hpp"

namespace Tycoon {

// Measures what the road earns: the smoothed income rate under the coin counter (from the
// modelled rate on a resumed game until cars reach the road's end), the coins every payout
// label paid in the last minute, the cars served at the road's end and the pay per car. With each
// change of the coins it keeps the wall-clock time and the measured rate beside the record
// (KeepAway), which the save that follows writes with it, for the welcome-back reward; until a
// minute has been played the rate stored by the last session stays.
class EarningsMeter : public Engine::Component {
public:
    static constexpr double kWindow = 60.0;
    // How often the figure shown moves.
    static constexpr double kShownPeriod = 1.0;

    // Scene wiring
    std::vector<Engine::Ref<ExitTitle>> payouts;
    // The payout label at the road's end, which pays once for each car served.
    Engine::Ref<ExitTitle> roadEnd;

    // The smoothed coins per minute paid for cars, as of the last second.
    std::int64_t IncomePerMinute();
    // The rate to store now, `savedAt` the given wall-clock time.
    AwayRecord Measured(std::int64_t savedAt);

protected:
    void OnFirstRun() override;

private:
    EarningsWindow coins_{kWindow};
    EarningsWindow cars_{kWindow};
    EarningsRate rate_;
    std::optional<double> shownAt_;
    std::int64_t shown_ = 0;
    std::optional<AwayRecord> stored_;
    double started_ = 0.0;
};

}  // namespace Tycoon
