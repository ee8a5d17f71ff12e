#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/save_data.hpp"

namespace Tycoon {

// The road's capacity model: the cars per minute that the open stations (at their
// processing times) and the road itself let through, and what they earn. The offices are
// stages in series: every car stops at one open station of each office, the cars of an
// office spread over its open stations, so the slowest office or the road sets the pace.
// The capacity cues, the welcome back, the scripted player and the balance lab all read
// the road through this one model.
namespace RoadModel {

inline constexpr int kOffices = 3;
inline constexpr int kStationsPerOffice = 3;
inline constexpr int kStations = kOffices * kStationsPerOffice;
// Cars per minute the spawn area and the drive let through, whatever the stations do.
inline constexpr double kRoadCarsPerMinute = 8.0;
// Seconds a station loses per car besides its processing time: the car drives in, stops
// and drives out.
inline constexpr double kStationOverheadSeconds = 4.0;

// One station as the model sees it; `seconds` is empty while the station is closed.
struct Station {
    std::optional<std::int32_t> seconds;
    std::int64_t payPerCar = 0;
};

struct Road {
    std::array<Station, kStations> stations{};
    // What the road's end pays for each car.
    std::int64_t exitPay = 0;
};

struct Capacity {
    // Cars per minute each office lets through; an office with no open station stops no
    // car and holds nothing back (kUnlimited).
    std::array<double, kOffices> officeCarsPerMinute{};
    double roadCarsPerMinute = kRoadCarsPerMinute;
    // What the road serves: the lowest of the offices and the road.
    double carsPerMinute = 0.0;
    // The office that holds the road back, or -1 when the road's own limit does.
    int bottleneck = -1;
    // Coins a car earns on its way, its stations and the road's end together.
    double payPerCar = 0.0;
    double incomePerMinute = 0.0;

    // Whether the road serves as many cars as it can take.
    bool RoadCapped() const { return bottleneck < 0; }
};

inline constexpr double kUnlimited = 1e9;

// Cars per minute one open station serves at `seconds` of processing per car.
double StationCarsPerMinute(std::int32_t seconds);

Capacity CapacityOf(const Road& road);

// The game state the model reads: each station's level (-1 = closed) and each office's
// unlock level.
struct Levels {
    std::array<std::int32_t, kStations> stations{};
    std::array<std::int32_t, kOffices> unlocks{};

    static Levels Of(SaveData& record);
};

// The road at `levels`, with the processing times and pay of the loaded balance tables
// (a station whose level has no row counts as closed, a missing pay row as 0).
Road RoadAt(const Levels& levels);
Capacity CapacityAt(const Levels& levels);

// Whether `station` has a next step to buy: its opening, or a level after its current one.
bool HasNextStep(const Levels& levels, int station);

// The modelled income ($ per minute) that buying the next step of `station` adds; nothing
// when the station has no next step.
std::optional<double> PurchaseGain(const Levels& levels, int station);

}  // namespace RoadModel
}  // namespace Tycoon
