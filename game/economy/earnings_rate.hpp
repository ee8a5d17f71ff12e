#pragma once

#include <cstdint>
#include <optional>

namespace Tycoon {

// The income rate the HUD shows, in coins per minute, smoothed: each payment counts with a
// weight that falls off with its age (time constant kTimeConstant), so the figure moves a
// little with each car and never drops when a payment leaves a window. Until that time has
// passed since the first payment the weights are scaled to the time measured. A resumed
// game starts from a seed (the road's modelled rate, as the welcome back pays it), which
// stands until the first car has reached the road's end and then gives way to what is
// measured.
class EarningsRate {
public:
    static constexpr double kTimeConstant = 120.0;
    // The shortest time a measurement is scaled to, so one payment is not a minute's worth.
    static constexpr double kShortestSpan = 15.0;

    void Seed(double perMinute) { seed_ = perMinute; }
    void Add(double time, std::int64_t amount);
    // The first car has reached the road's end: measuring takes over from the seed.
    void RoadEndReached(double time);
    double PerMinute(double now) const;

private:
    double Measured(double now) const;

    double weighted_ = 0.0;
    double weightedAt_ = 0.0;
    std::optional<double> firstPayment_;
    double seed_ = 0.0;
    std::optional<double> takeOver_;
};

}  // namespace Tycoon
