/*
 * Judges a run by replaying its events against the road's capacity model. The levels start from
 * minute row 0 and are raised event by event, so a purchase is weighed against the state just
 * before it. A second pass over the minute rows finds the visits and the coins held after them.
 * The code relies on row r holding game minute r and on events standing in time order.
 */
#include "tools/lab/long_play.hpp"

#include <algorithm>
#include <string>

#include "tables/drive_unit_tables.hpp"
#include "tools/lab/band.hpp"
#include "tools/lab/milestones.hpp"

namespace Tycoon::Lab {

namespace {

constexpr double kMinute = 60.0;
constexpr int kCappedWindow = 10;

// The office whose unlock level find `found` (1-17) raises: 0, 1 or 2.
int OfficeOfFind(int found) {
    // Step 1 gives office 0 and step 2 office 1; another step, or a find missing from the table,
    // gives office 2.
    const auto& prizes = TBL::DriveUnit::BestPrice::map;
    const auto it = prizes.find(found);
    const int step = it != prizes.end() ? it->second->Step : 3;
    return step == 1 ? 0 : step == 2 ? 1 : 2;
}

std::size_t RowAt(const MinuteTable& minutes, double seconds) {
    // 754 s falls in row 12; negative times use row 0 and times past the record use its last row.
    // The table must have a row, or size() - 1 wraps around.
    const auto row = static_cast<std::size_t>(std::max(0.0, seconds / kMinute));
    return std::min(row, minutes.rows.size() - 1);
}

bool Capped(const MinuteTable& minutes, double seconds) {
    const std::size_t row = RowAt(minutes, seconds);
    if (row < static_cast<std::size_t>(kCappedWindow)) {
        return false;
    }
    // At 7.9 cars a minute the ten rows must add at least 79 cars: 220 served at row 15 and 300 at
    // row 25 counts as capped.
    const double served = minutes.At(row, "cars_served") -
                          minutes.At(row - static_cast<std::size_t>(kCappedWindow), "cars_served");
    return served >= kCappedCarsPerMinute * kCappedWindow;
}

// Coins after the visit of minute row `row` (the visit ends within the next minute), in
// minutes of the modelled income then.
double HeldMinutes(const MinuteTable& minutes, std::size_t row) {
    const double income = RoadModel::CapacityAt(LevelsAt(minutes, row)).incomePerMinute;
    return income > 0.0 ? minutes.At(row, "coins") / income : 0.0;
}

}  // namespace

// Shifts the record's station levels, where 0 is closed and 1 just opened, to the model's -1 and
// 0; unlock levels are copied as they are.
RoadModel::Levels LevelsAt(const MinuteTable& minutes, std::size_t row) {
    RoadModel::Levels levels;
    for (int station = 0; station < RoadModel::kStations; ++station) {
        levels.stations[static_cast<std::size_t>(station)] =
            static_cast<std::int32_t>(minutes.At(row, "level_" + std::to_string(station + 1))) - 1;
    }
    for (int office = 0; office < RoadModel::kOffices; ++office) {
        levels.unlocks[static_cast<std::size_t>(office)] =
            static_cast<std::int32_t>(minutes.At(row, "unlock_" + std::to_string(office + 1)));
    }
    return levels;
}

LongPlay LongPlayOf(const RunRecord& run, double visitHorizon) {
    LongPlay play;
    const MinuteTable& minutes = run.minutes;
    const double start = StartSeconds(run);
    play.lastPurchase = kNever;
    if (minutes.rows.empty()) {
        return play;
    }
    RoadModel::Levels levels = LevelsAt(minutes, 0);
    for (const PlayEvent& event : run.events) {
        if (event.kind == "best_price") {
            ++levels.unlocks[static_cast<std::size_t>(OfficeOfFind(event.level))];
            continue;
        }
        if (!event.Purchase() || event.station < 1 || event.station > RoadModel::kStations) {
            continue;
        }
        const int station = event.station - 1;
        ++play.purchases;
        // The gain must be asked for before the level is raised below; a gain of 1e-6 or less, or
        // no value at all, does not count.
        play.gaining += RoadModel::PurchaseGain(levels, station).value_or(0.0) > 1e-6 ? 1 : 0;
        play.spent += static_cast<double>(event.price);
        play.spentCapped += Capped(minutes, event.seconds) ? static_cast<double>(event.price) : 0.0;
        play.lastPurchase = event.seconds - start;
        std::int32_t& level = levels.stations[static_cast<std::size_t>(station)];
        // Opening takes a station from -1 to 0, a level-up from 3 to 4.
        level = std::max(level, -1) + 1;
    }
    const double last = play.lastPurchase == kNever ? start : start + play.lastPurchase;
    const bool always = run.profile == "active";
    std::size_t event = 0;
    for (std::size_t row = 1; row < minutes.rows.size(); ++row) {
        const double end = minutes.At(row, "minute") * kMinute;
        // The active profile is not split into visits, so its coins are looked at in every row up
        // to the last purchase.
        if (always) {
            if (end <= last) {
                play.heldMinutes = std::max(play.heldMinutes, HeldMinutes(minutes, row));
            }
            continue;
        }
        // A visit claims the free coins first, so a claim in a minute marks a visit that
        // began in it and ended within the next.
        if (minutes.At(row, "earned_free_coins") <= 0.0 || end - kMinute < start) {
            continue;
        }
        bool bought = false;
        // The cursor is kept between visits, so an event is credited to one visit at most. A claim
        // in the row of minute 12 takes purchases after 660 s and up to 780 s.
        for (; event < run.events.size() && run.events[event].seconds <= end + kMinute; ++event) {
            bought = bought ||
                     (run.events[event].Purchase() && run.events[event].seconds > end - kMinute);
        }
        if (end <= start + visitHorizon) {
            ++play.visits;
            play.visitsBuying += bought ? 1 : 0;
        }
        // The next row is the first one surely written after the visit; a claim in the last row
        // has none and is left out.
        if (end <= last && row + 1 < minutes.rows.size()) {
            play.heldMinutes = std::max(play.heldMinutes, HeldMinutes(minutes, row + 1));
        }
    }
    return play;
}

}  // namespace Tycoon::Lab
