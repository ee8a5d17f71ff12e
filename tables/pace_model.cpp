/*
 * Simulates play second by second to estimate when each station opens. Road turns a set of station
 * levels into an income, NextStep prices the next useful purchase for one station, and
 * EstimatePace earns coins and buys the best of these steps until all stations are open or time
 * runs out. In Levels, -1 is a closed station and 0 or more is the level of an open one. The level
 * tables and Upgrade must be loaded before the call.
 */
#include "tables/pace_model.hpp"

#include <algorithm>

#include "tables/drive_unit_tables.hpp"

namespace TBL::DriveUnit {

namespace {

constexpr int32_t kStations = 9;
constexpr int32_t kFreeCoinCooldown = 60;
constexpr int32_t kFreeCoinBase = 300;
constexpr int32_t kFreeCoinStep = 75;

using Levels = std::array<int32_t, kStations>;

// A level row of the station's type, by key, or none.
struct LevelRow {
    int32_t coin;
    int32_t time;
};

std::optional<LevelRow> RowOf(int32_t station, int32_t key) {
    auto find = [key](const auto& map) -> std::optional<LevelRow> {
        auto it = map.find(key);
        if (it == map.end()) {
            return std::nullopt;
        }
        return LevelRow{it->second->Coin, it->second->Time};
    };
    // Stations count from 0 here, three to an office: 0 to 2 use Type1, 3 to 5 Type2 and 6 to 8
    // Type3.
    switch (station / 3) {
        case 0:
            return find(Type1::map);
        case 1:
            return find(Type2::map);
        default:
            return find(Type3::map);
    }
}

class Road {
public:
    // A missing Upgrade row adds 0 coins. Only a reference to the assumptions is kept, so they
    // must outlive the Road.
    explicit Road(const PaceAssumptions& assumptions) : assumptions_(assumptions) {
        auto exit = Upgrade::map.find(0);
        auto pay = Upgrade::map.find(1);
        coinsPerCar_ =
            (exit == Upgrade::map.end() ? 0 : exit->second->StepType04) +
            (pay == Upgrade::map.end()
                 ? 0
                 : pay->second->StepType01 + pay->second->StepType02 + pay->second->StepType03);
    }

    double CoinsPerSecond(const Levels& levels) const {
        double cars = 1.0 / assumptions_.secondsPerCar;
        // The slowest office sets the pace. With the default 2 seconds of overhead, a station of
        // time 3 serves 0.2 cars a second; two of them make 0.4, which the spawn limit of one car
        // in 3 seconds cuts to 0.333. An office with no open station brings the income to 0.
        for (int32_t office = 0; office < 3; ++office) {
            double served = 0;
            for (int32_t station = office * 3; station < office * 3 + 3; ++station) {
                if (levels[station] >= 0) {
                    if (auto row = RowOf(station, levels[station] + 1)) {
                        served +=
                            1.0 / (std::max(row->time, 0) + assumptions_.stationOverheadSeconds);
                    }
                }
            }
            cars = std::min(cars, served);
        }
        return cars * coinsPerCar_;
    }

private:
    const PaceAssumptions& assumptions_;
    double coinsPerCar_ = 0;
};

struct Purchase {
    int32_t station;
    int64_t price;
    Levels after;
    double rateAfter;  // coins per second once bought
    double value;      // coins per second gained per coin spent
};

// Opening the station, or its level-ups up to the next shorter processing time; `rate` is
// the coins per second at `levels`.
std::optional<Purchase> NextStep(const Road& road, const Levels& levels, double rate,
                                 int32_t station) {
    Purchase purchase{station, 0, levels, 0, 0};
    int32_t& level = purchase.after[station];
    // From level 0, with times 5, 5 and 4 in rows 1 to 3, the first pass pays row 1 and gains no
    // time, the second pays row 2 and stops at level 2. An opening pays row 0 and stops at once.
    // If the rows end before a shorter time appears, there is no step to offer.
    while (true) {
        auto price = RowOf(station, level + 1);
        auto next = RowOf(station, level + 2);
        if (!price || !next) {
            return std::nullopt;
        }
        // Row level + 1 holds the price of the next level and the current time.
        const bool opening = level < 0;
        purchase.price += std::max(price->coin, 0);
        ++level;
        if (opening || next->time < price->time) {
            break;
        }
    }
    // A tiny bonus lets an opening that adds nothing yet still come before doing nothing.
    purchase.rateAfter = road.CoinsPerSecond(purchase.after);
    const double gain = purchase.rateAfter - rate + (levels[station] < 0 ? 1e-3 : 0);
    // The lower bound of 1 keeps a free step from dividing by zero.
    purchase.value = gain / static_cast<double>(std::max<int64_t>(purchase.price, 1));
    return purchase;
}

}  // namespace

PaceEstimate EstimatePace(const PaceAssumptions& assumptions) {
    const Road road(assumptions);
    Levels levels = {0, -1, -1, 0, -1, -1, 0, -1, -1};
    PaceEstimate estimate;
    for (int32_t station = 0; station < kStations; ++station) {
        if (levels[station] >= 0) {
            estimate.openedAt[station] = 0;
        }
    }
    double rate = road.CoinsPerSecond(levels);
    double coins = 0;
    int32_t cooldown = 0;
    auto allOpen = [&] {
        return std::all_of(levels.begin(), levels.end(), [](int32_t level) { return level >= 0; });
    };
    for (int32_t second = 1; second <= assumptions.maxSeconds && !allOpen(); ++second) {
        coins += rate;
        // The first coins come in second 1, as the cooldown starts at 0, and the next in seconds
        // 61 and 121, with amounts of 300, 375 and 450.
        if (assumptions.takesFreeCoins && --cooldown <= 0) {
            coins += kFreeCoinBase + kFreeCoinStep * estimate.freeCoinsTaken;
            ++estimate.freeCoinsTaken;
            cooldown = kFreeCoinCooldown;
        }
        while (true) {
            std::optional<Purchase> best;
            for (int32_t station = 0; station < kStations; ++station) {
                auto step = NextStep(road, levels, rate, station);
                // The strict comparison leaves a tie with the lower station number.
                if (step && (!best || step->value > best->value)) {
                    best = step;
                }
            }
            // When the best step is too dear the player saves for it and does not take a cheaper
            // one. Each purchase raises a level, so the loop ends when the rows or the coins run
            // out.
            if (!best || static_cast<double>(best->price) > coins) {
                break;
            }
            coins -= static_cast<double>(best->price);
            if (levels[best->station] < 0) {
                estimate.openedAt[best->station] = second;
            }
            levels = best->after;
            rate = best->rateAfter;
        }
    }
    estimate.coinsPerSecond = rate;
    return estimate;
}

}  // namespace TBL::DriveUnit
