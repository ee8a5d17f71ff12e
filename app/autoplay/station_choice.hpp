#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Tycoon::AutoPlay {

inline constexpr int kStations = 9;

// What a station offers to buy now: its opening while it is closed, its next level while
// it is open; nothing at its last level. `gain` is the modelled income it adds, $ per
// minute, as the station's button shows it.
struct StationOffer {
    enum class Kind { None, Open, LevelUp };
    Kind kind = Kind::None;
    std::int32_t price = 0;
    double gain = 0.0;
};

struct StationChoice {
    int station = 0;
    StationOffer offer;
};

// The offer a player who follows the screen buys next: of the offers that add income, the
// one that adds the most per coin; when none adds any, the cheapest; the lower station
// first on equal terms. It is bought once `coins` cover it, so a dear good offer is saved
// up for rather than passed over for a cheap useless one; nothing until then, and nothing
// when nothing is on offer.
std::optional<StationChoice> NextPurchase(const std::array<StationOffer, kStations>& offers,
                                          std::int64_t coins);

}  // namespace Tycoon::AutoPlay
