/*
 * Swaps the measured rate of an away record for the capacity model's rate at the stored levels,
 * and words the time away and the rate for the welcome-back dialog.
 */
#include "game/economy/away_rate.hpp"

#include <algorithm>
#include <cmath>

#include "game/economy/coin_format.hpp"
#include "game/economy/road_capacity.hpp"

namespace Tycoon {

namespace {

std::string Duration(std::int64_t seconds) {
    // Negative times count as zero and part minutes are dropped: 7,500 seconds give 125 minutes,
    // shown as "2 h 05 min".
    const std::int64_t minutes = std::max<std::int64_t>(seconds, 0) / 60;
    if (minutes < 60) {
        return std::to_string(minutes) + " min";
    }
    const std::int64_t rest = minutes % 60;
    return FormatGrouped(minutes / 60) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) +
           " min";
}

}  // namespace

AwayRecord AtModelledRate(const AwayRecord& away, SaveData& record) {
    const RoadModel::Capacity road = RoadModel::CapacityAt(RoadModel::Levels::Of(record));
    // Only the save time is kept from `away`; the pay per car is rounded to whole coins.
    return {away.savedAt, road.carsPerMinute, std::llround(road.payPerCar)};
}

std::string AwayText(std::int64_t secondsAway, std::int64_t secondsPaid, std::int64_t perMinute) {
    std::string text = Duration(secondsAway) + " away at " + FormatCoins(perMinute) + "/min";
    if (secondsPaid < secondsAway) {
        text += " (" + Duration(secondsPaid) + " paid)";
    }
    return text;
}

}  // namespace Tycoon
