#include "app/autoplay/station_choice.hpp"

namespace Tycoon::AutoPlay {

namespace {

// Gains below this (a rounding error of the model) count as none.
constexpr double kLeastGain = 1e-6;

bool Gains(const StationOffer& offer) {
    return offer.gain > kLeastGain;
}

// Whether `offer` is a better buy than `best`: any gain beats none, then more gain per
// coin, then (both without gain) the lower price.
bool Better(const StationOffer& offer, const StationOffer& best) {
    if (Gains(offer) != Gains(best)) {
        return Gains(offer);
    }
    if (Gains(offer)) {
        return offer.gain * best.price > best.gain * offer.price;
    }
    return offer.price < best.price;
}

}  // namespace

std::optional<StationChoice> NextPurchase(const std::array<StationOffer, kStations>& offers,
                                          std::int64_t coins) {
    std::optional<StationChoice> best;
    for (int station = 0; station < kStations; ++station) {
        const StationOffer& offer = offers[static_cast<std::size_t>(station)];
        if (offer.kind != StationOffer::Kind::None && (!best || Better(offer, best->offer))) {
            best = StationChoice{station, offer};
        }
    }
    if (best && best->offer.price > coins) {
        return std::nullopt;
    }
    return best;
}

}  // namespace Tycoon::AutoPlay
