/*
 * Works out the coins owed for an absence and turns the away record into JSON text and back. The
 * functions keep no state and read no clock: the caller passes in the time and the rules, and does
 * the storing and the paying.
 */
#include "game/economy/welcome_back.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Tycoon {

std::int32_t WelcomeBackCoins(const AwayRecord& away, std::int64_t now,
                              const WelcomeBackRules& rules) {
    if (!rules.enabled || now < away.savedAt) {
        return 0;
    }
    const std::int64_t seconds = now - away.savedAt;
    if (seconds < rules.minimumSeconds) {
        return 0;
    }
    // With the default cap of 7200 seconds, 10,000 seconds away count as 120 minutes; at 4 cars a
    // minute and 25 coins a car that pays 12,000. A negative cap counts as zero.
    const double paid =
        static_cast<double>(std::min(seconds, std::max<std::int64_t>(rules.capSeconds, 0))) / 60.0;
    const double coins = std::max(0.0, away.carsPerMinute) *
                         static_cast<double>(std::max<std::int64_t>(away.payPerCar, 0)) * paid;
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    // Checked before the cast, because converting a double beyond the int32 range is undefined
    // behaviour.
    if (!std::isfinite(coins) || coins >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(std::floor(coins));
}

std::string EncodeAwayRecord(const AwayRecord& away) {
    return nlohmann::json{{"savedAt", away.savedAt},
                          {"carsPerMinute", away.carsPerMinute},
                          {"payPerCar", away.payPerCar}}
        .dump();
}

std::optional<AwayRecord> DecodeAwayRecord(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in nullopt.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto savedAt = json.find("savedAt");
    const auto rate = json.find("carsPerMinute");
    const auto pay = json.find("payPerCar");
    // The rate may be 4 or 4.5, but a time or pay written as 4.0 is refused.
    if (savedAt == json.end() || !savedAt->is_number_integer() || rate == json.end() ||
        !rate->is_number() || pay == json.end() || !pay->is_number_integer()) {
        return std::nullopt;
    }
    return AwayRecord{savedAt->get<std::int64_t>(), rate->get<double>(), pay->get<std::int64_t>()};
}

}  // namespace Tycoon
