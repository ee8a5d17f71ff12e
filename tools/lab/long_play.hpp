#pragma once

#include <array>
#include <cstddef>

#include "game/economy/road_capacity.hpp"
#include "tools/lab/run_record.hpp"

namespace Tycoon::Lab {

// Cars per minute at which the road counts as capped (its limit, less what the spawn and
// the drive lose).
inline constexpr double kCappedCarsPerMinute = 7.9;

// How a run plays past its first hour, through the road's capacity model (the balance
// tables must be loaded): whether purchases raise the modelled income, whether coins go
// to a road already at its limit, how often a visit buys, and how many minutes of income
// the player sits on.
struct LongPlay {
    int purchases = 0;
    int gaining = 0;  // purchases that raised the modelled income
    double spent = 0.0;
    double spentCapped =
        0.0;         // coins spent when the road served >= 7.9 cars/min in the 10 min before
    int visits = 0;  // visits (a free-coin claim each) up to the visit horizon
    int visitsBuying = 0;
    double lastPurchase = 0.0;  // seconds after start; kNever without purchases
    double heldMinutes = 0.0;   // most coins held after a visit, in minutes of modelled income
};

// `visitHorizon`: seconds after start up to which visits are counted.
LongPlay LongPlayOf(const RunRecord& run, double visitHorizon);

// The levels and unlock levels of minute row `row`.
RoadModel::Levels LevelsAt(const MinuteTable& minutes, std::size_t row);

}  // namespace Tycoon::Lab
