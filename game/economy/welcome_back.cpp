/*
 * Works out the pay for time away and converts the away record to and from its stored text. It
 * touches no clock, store or screen: the caller passes in the time and the rules, and gets
 * warnings back as text. DecodeAwayRecord checks only the shape of a record, BringIntoRange then
 * limits its values, and WelcomeBackCoins guards its own arithmetic so it does not depend on
 * either having run.
 */
#include "game/economy/welcome_back.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Tycoon {

std::vector<std::string> BringIntoRange(AwayRecord& away) {
    std::vector<std::string> changes;
    auto keep = [&changes](const char* name, auto& value, auto min, auto max) {
        const auto kept = std::clamp(value, min, max);
        if (!(kept == value)) {
            std::ostringstream line;
            line << "away record: " << name << " " << value << " is outside " << min << " to "
                 << max << "; it is now " << kept;
            changes.push_back(line.str());
            value = kept;
        }
    };
    keep("savedAt", away.savedAt, std::int64_t{0}, kLatestSavedAt);
    // Tested before the clamp, which would leave a NaN in place: NaN compares false with both
    // limits and is not even equal to itself.
    if (std::isnan(away.carsPerMinute)) {
        changes.push_back("away record: carsPerMinute is not a number; it is now 0");
        away.carsPerMinute = 0.0;
    }
    keep("carsPerMinute", away.carsPerMinute, 0.0, kMaxCarsPerMinute);
    keep("payPerCar", away.payPerCar, std::int64_t{0},
         std::int64_t{std::numeric_limits<std::int32_t>::max()});
    return changes;
}

std::int32_t WelcomeBackCoins(const AwayRecord& away, std::int64_t now,
                              const WelcomeBackRules& rules) {
    if (!rules.enabled || now < away.savedAt) {
        return 0;
    }
    // Exact in unsigned arithmetic whatever the two times are, since now >= savedAt.
    const std::uint64_t seconds =
        static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(away.savedAt);
    // A negative minimum counts as 0; converted straight to unsigned it would become a huge number
    // and block every payment.
    if (seconds < static_cast<std::uint64_t>(std::max<std::int64_t>(rules.minimumSeconds, 0))) {
        return 0;
    }
    const double paid =
        static_cast<double>(std::min(
            seconds, static_cast<std::uint64_t>(std::max<std::int64_t>(rules.capSeconds, 0)))) /
        60.0;
    // 12 cars per minute at 25 coins over 90 seconds make 12 * 25 * 1.5 = 450. The order of the
    // first max matters: with 0.0 as its first argument a NaN rate yields 0.
    const double coins = std::max(0.0, away.carsPerMinute) *
                         static_cast<double>(std::max<std::int64_t>(away.payPerCar, 0)) * paid;
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    // Must come before the cast, because converting a double beyond the int32 range is undefined.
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

namespace {

// An integer of the text as int64, those beyond its range at its largest value.
std::int64_t Int64(const nlohmann::json& number) {
    // The parser keeps non-negative integers as unsigned, and reading one above the int64 limit as
    // signed would not preserve its value.
    if (number.is_number_unsigned() &&
        number.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return number.get<std::int64_t>();
}

}  // namespace

std::optional<AwayRecord> DecodeAwayRecord(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto savedAt = json.find("savedAt");
    const auto rate = json.find("carsPerMinute");
    const auto pay = json.find("payPerCar");
    // Time and pay must be written as integers, so 25.0 is refused for them; the rate may be
    // either 12 or 12.5.
    if (savedAt == json.end() || !savedAt->is_number_integer() || rate == json.end() ||
        !rate->is_number() || pay == json.end() || !pay->is_number_integer()) {
        return std::nullopt;
    }
    return AwayRecord{Int64(*savedAt), rate->get<double>(), Int64(*pay)};
}

}  // namespace Tycoon
