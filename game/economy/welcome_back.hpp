#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tycoon {

// What the road earned per minute when the game last saved, and when that was: stored
// beside the save record so the next start can pay for the time away.
struct AwayRecord {
    // Wall-clock seconds since the Unix epoch of the last save.
    std::int64_t savedAt = 0;
    // Cars the road served per minute, measured over the last minute of play.
    double carsPerMinute = 0.0;
    // Coins one car paid on its way at that time.
    std::int64_t payPerCar = 0;
};

struct WelcomeBackRules {
    bool enabled = true;
    // Time away beyond this is not paid.
    std::int64_t capSeconds = std::int64_t{2} * 60 * 60;
    // Shorter absences pay nothing.
    std::int64_t minimumSeconds = 60;
};

// The values an away record can use: times from 1970 to the year 3000, rates from 0 to
// kMaxCarsPerMinute and pay from 0 to the int32 limit.
inline constexpr std::int64_t kLatestSavedAt = 32'503'680'000;
inline constexpr double kMaxCarsPerMinute = 6000.0;
// Brings every value of `away` into its range; returns one line per value it changed,
// naming it, the old and the new value.
std::vector<std::string> BringIntoRange(AwayRecord& away);

// The coins earned while away: cars per minute x pay per car x the minutes away (capped),
// rounded down and at most the int32 limit. Nothing when switched off, when `now` is
// before the stored time (a clock that went backwards) or when the time away is under
// the minimum. Defined for any values, in range or not.
std::int32_t WelcomeBackCoins(const AwayRecord& away, std::int64_t now,
                              const WelcomeBackRules& rules);

// The stored form: compact JSON {"savedAt":..,"carsPerMinute":..,"payPerCar":..}.
std::string EncodeAwayRecord(const AwayRecord& away);
// Nothing for text that is not such a record (it is then ignored, as if never stored).
std::optional<AwayRecord> DecodeAwayRecord(const std::string& text);

}  // namespace Tycoon
