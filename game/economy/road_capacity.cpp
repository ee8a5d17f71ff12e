/*
 * Turns station levels into cars and coins per minute. Levels::Of copies the levels out of the
 * save record, RoadAt looks up their times and pay in the balance tables, and CapacityOf works on
 * that result alone. PurchaseGain runs the last two steps on the present levels and on a changed
 * copy, so asking about a purchase leaves the save untouched.
 */
#include "game/economy/road_capacity.hpp"

#include <algorithm>

#include "game/economy/save_access.hpp"
#include "tables/drive_unit_tables.hpp"

namespace Tycoon::RoadModel {

namespace {

// Rows are looked up without the table's miss log: the model asks for rows past the last
// level on purpose, many times a second.
template <class Table>
const typename Table::Values* Row(std::int32_t key) {
    // The pointer is borrowed from the map's entry; callers read it at once and don't keep it.
    const auto it = Table::map.find(key);
    return it == Table::map.end() ? nullptr : it->second.get();
}

std::int32_t TypeOf(int station) {
    const auto* base = Row<TBL::DriveUnit::Base>(station + 1);
    // Without a base row the type follows the office: station 4 gives 4 / 3 + 1 = 2.
    return base != nullptr ? base->type : station / kStationsPerOffice + 1;
}

template <class Table>
std::optional<std::int32_t> TimeIn(std::int32_t key) {
    const auto* row = Row<Table>(key);
    return row != nullptr ? std::optional<std::int32_t>(row->Time) : std::nullopt;
}

// The processing time of level row `key` of a station of `type`: Type1 for 1, Type2 for 2,
// Type3 for any other type.
std::optional<std::int32_t> TimeOf(std::int32_t type, std::int32_t key) {
    switch (type) {
        case 1:
            return TimeIn<TBL::DriveUnit::Type1>(key);
        case 2:
            return TimeIn<TBL::DriveUnit::Type2>(key);
        default:
            return TimeIn<TBL::DriveUnit::Type3>(key);
    }
}

// The pay of a station of `type` at its office's `unlock` level, as its payout label pays.
std::int64_t PayOf(std::int32_t type, std::int32_t unlock) {
    // Shifted by one because row 0 holds the exit pay, which RoadAt reads.
    const auto* row = Row<TBL::DriveUnit::Upgrade>(unlock + 1);
    if (row == nullptr) {
        return 0;
    }
    switch (type) {
        case 1:
            return row->StepType01;
        case 2:
            return row->StepType02;
        case 3:
            return row->StepType03;
        default:
            // Unlike in TimeOf, a type outside 1 to 3 does not count as 3 here; it earns nothing.
            return 0;
    }
}

}  // namespace

double StationCarsPerMinute(std::int32_t seconds) {
    // Negative seconds count as 0, so the divisor is at least 4 and the rate at most 15; 6 seconds
    // give 60 / 10 = 6 cars.
    return 60.0 / (std::max<std::int32_t>(seconds, 0) + kStationOverheadSeconds);
}

Capacity CapacityOf(const Road& road) {
    Capacity capacity;
    // Starts at the road's own limit with no bottleneck, so an office must be strictly slower to
    // take over; on a tie the road or the earlier office keeps its place.
    capacity.carsPerMinute = capacity.roadCarsPerMinute;
    capacity.payPerCar = static_cast<double>(road.exitPay);
    for (int office = 0; office < kOffices; ++office) {
        double cars = 0.0;
        double pay = 0.0;
        for (int slot = 0; slot < kStationsPerOffice; ++slot) {
            const Station& station =
                road.stations[static_cast<std::size_t>(office) * kStationsPerOffice +
                              static_cast<std::size_t>(slot)];
            if (station.seconds) {
                const double served = StationCarsPerMinute(*station.seconds);
                cars += served;
                pay += served * static_cast<double>(station.payPerCar);
            }
        }
        // The cars of an office spread over its open stations as they come free, so each
        // station pays for its share of them.
        capacity.officeCarsPerMinute[static_cast<std::size_t>(office)] =
            cars > 0.0 ? cars : kUnlimited;
        // Average weighted by cars served: stations of 6 s and 11 s serve 6 and 4 cars, and at 10
        // and 20 coins they pay (60 + 80) / 10 = 14 per car.
        capacity.payPerCar += cars > 0.0 ? pay / cars : 0.0;
        if (cars > 0.0 && cars < capacity.carsPerMinute) {
            capacity.carsPerMinute = cars;
            capacity.bottleneck = office;
        }
    }
    capacity.incomePerMinute = capacity.carsPerMinute * capacity.payPerCar;
    return capacity;
}

Levels Levels::Of(SaveData& record) {
    Levels levels;
    for (int station = 0; station < kStations; ++station) {
        // StepLevel returns null outside 0 to 8, so kStations must not outgrow its nine fields.
        levels.stations[static_cast<std::size_t>(station)] = StepLevel(record, station)->Value();
    }
    // Listed in office order, since RoadAt picks the entry by station / kStationsPerOffice.
    levels.unlocks = {record.Step1Up.Value(), record.Step2Up.Value(), record.Step3Up.Value()};
    return levels;
}

Road RoadAt(const Levels& levels) {
    Road road;
    if (const auto* exit = Row<TBL::DriveUnit::Upgrade>(0)) {
        road.exitPay = exit->StepType04;
    }
    for (int station = 0; station < kStations; ++station) {
        const std::int32_t level = levels.stations[static_cast<std::size_t>(station)];
        if (level < 0) {
            // The station keeps its empty seconds, which CapacityOf takes as closed.
            continue;
        }
        const std::int32_t type = TypeOf(station);
        Station& modelled = road.stations[static_cast<std::size_t>(station)];
        // Level rows are keyed one above the level: a station just opened, at level 0, reads row
        // 1.
        modelled.seconds = TimeOf(type, level + 1);
        modelled.payPerCar =
            PayOf(type, levels.unlocks[static_cast<std::size_t>(station / kStationsPerOffice)]);
    }
    return road;
}

Capacity CapacityAt(const Levels& levels) {
    return CapacityOf(RoadAt(levels));
}

bool HasNextStep(const Levels& levels, int station) {
    if (station < 0 || station >= kStations) {
        return false;
    }
    const std::int32_t level = levels.stations[static_cast<std::size_t>(station)];
    // The next level's row: a closed station (-1) asks for row 1, one at level 3 for row 5.
    return TimeOf(TypeOf(station), std::max(level, -1) + 2).has_value();
}

std::optional<double> PurchaseGain(const Levels& levels, int station) {
    if (!HasNextStep(levels, station)) {
        return std::nullopt;
    }
    Levels after = levels;
    std::int32_t& level = after.stations[static_cast<std::size_t>(station)];
    level = std::max(level, -1) + 1;
    // Can be 0 when another office or the road sets the pace and the pay per car stays the same.
    return CapacityAt(after).incomePerMinute - CapacityAt(levels).incomePerMinute;
}

}  // namespace Tycoon::RoadModel
