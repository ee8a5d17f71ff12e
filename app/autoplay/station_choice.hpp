#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Tycoon::AutoPlay {

inline constexpr int kStations = 9;

// What a station offers to buy now: its opening while it is closed, its next level while
// it is open; nothing at its last level.
struct StationOffer {
    enum class Kind { None, Open, LevelUp };
    Kind kind = Kind::None;
    std::int32_t price = 0;
};

struct StationChoice {
    int station = 0;
    StationOffer offer;
};

// The cheapest offer that `coins` cover, the lower station first on equal prices; nothing
// when none is affordable.
std::optional<StationChoice> CheapestAffordable(const std::array<StationOffer, kStations>& offers,
                                                std::int64_t coins);

}  // namespace Tycoon::AutoPlay
