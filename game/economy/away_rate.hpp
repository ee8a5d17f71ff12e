#pragma once

#include <cstdint>
#include <string>

#include "game/economy/welcome_back.hpp"
#include "game/save_data.hpp"

namespace Tycoon {

// `away` paid at the road's modelled rate for the record's stored station and unlock
// levels (the capacity model), not at a rate measured over the last minute of play, which
// a short session leaves at nothing.
AwayRecord AtModelledRate(const AwayRecord& away, SaveData& record);

// What the welcome-back dialog says under the amount: the time away and the rate, e.g.
// "12 min away at 1,234$/min"; "(2 h 00 min paid)" follows when the cap cut the time.
std::string AwayText(std::int64_t secondsAway, std::int64_t secondsPaid, std::int64_t perMinute);

}  // namespace Tycoon
