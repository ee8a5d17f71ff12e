/*
 * Walks the stations in index order and returns the cheapest offer the coins can pay, as its index
 * with a copy of the offer.
 */
#include "app/autoplay/station_choice.hpp"

namespace Tycoon::AutoPlay {

std::optional<StationChoice> CheapestAffordable(const std::array<StationOffer, kStations>& offers,
                                                std::int64_t coins) {
    std::optional<StationChoice> best;
    for (int station = 0; station < kStations; ++station) {
        const StationOffer& offer = offers[static_cast<std::size_t>(station)];
        if (offer.kind == StationOffer::Kind::None || offer.price > coins) {
            continue;
        }
        // The strict comparison keeps the earlier station on a tie: prices 50, 20, 20 give station
        // 1.
        if (!best || offer.price < best->offer.price) {
            best = StationChoice{station, offer};
        }
    }
    return best;
}

}  // namespace Tycoon::AutoPlay
