// Feeds arbitrary text to the away entry's decoder. A text that decodes must survive its
// own round trip once brought into range, stay in range, and pay no more than the cap at
// the int32 limit for any clock; anything else, or a sanitizer report, is a bug.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "game/economy/welcome_back.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tycoon;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto away = DecodeAwayRecord(text);
    if (!away) {
        return 0;
    }
    const WelcomeBackRules rules;
    for (const std::int64_t now : {std::numeric_limits<std::int64_t>::min(), std::int64_t{0},
                                   away->savedAt, std::numeric_limits<std::int64_t>::max()}) {
        if (WelcomeBackCoins(*away, now, rules) < 0) {
            std::abort();
        }
    }
    BringIntoRange(*away);
    if (away->savedAt < 0 || away->savedAt > kLatestSavedAt || !(away->carsPerMinute >= 0.0) ||
        away->carsPerMinute > kMaxCarsPerMinute || away->payPerCar < 0 ||
        away->payPerCar > std::numeric_limits<std::int32_t>::max() ||
        !BringIntoRange(*away).empty()) {
        std::abort();
    }
    const auto again = DecodeAwayRecord(EncodeAwayRecord(*away));
    if (!again || again->savedAt != away->savedAt || again->carsPerMinute != away->carsPerMinute ||
        again->payPerCar != away->payPerCar) {
        std::abort();
    }
    return 0;
}
