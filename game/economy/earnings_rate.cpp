/*
 * Keeps one exponentially decaying sum of payments and reads a rate from it, blended with a seed.
 * Times passed in must not go backwards, or the sum would grow instead of decaying.
 */
#include "game/economy/earnings_rate.hpp"

#include <algorithm>
#include <cmath>

namespace Tycoon {

void EarningsRate::Add(double time, std::int64_t amount) {
    if (!firstPayment_) {
        firstPayment_ = time;
    }
    weighted_ =
        weighted_ * std::exp(-(time - weightedAt_) / kTimeConstant) + static_cast<double>(amount);
    weightedAt_ = time;
}

void EarningsRate::RoadEndReached(double time) {
    if (!takeOver_) {
        takeOver_ = time;
    }
}

// A steady r coins a second gives weighted = r * tau * (1 - e^(-span / tau)): scaled back
// to 60 r.
double EarningsRate::Measured(double now) const {
    if (!firstPayment_) {
        return 0.0;
    }
    // The floor keeps the divisor off zero at the first payment: 100 coins at span 0 read as about
    // 426 a minute.
    const double span = std::max(now - *firstPayment_, kShortestSpan);
    const double weighted = weighted_ * std::exp(-(now - weightedAt_) / kTimeConstant);
    return weighted * 60.0 / (kTimeConstant * (1.0 - std::exp(-span / kTimeConstant)));
}

double EarningsRate::PerMinute(double now) const {
    if (seed_ <= 0.0) {
        return Measured(now);
    }
    if (!takeOver_) {
        return seed_;
    }
    const double measured = 1.0 - std::exp(-(now - *takeOver_) / kTimeConstant);
    // 120 s after the take-over the seed still counts for about 37%.
    return seed_ * (1.0 - measured) + Measured(now) * measured;
}

}  // namespace Tycoon
