/*
 * Works out the modelled cars per minute from the live save record and hands it to the traffic
 * system, at first run and after each watched level change.
 */
#include "game/economy/road_pace.hpp"

#include "game/economy/level_watch.hpp"
#include "game/economy/road_capacity.hpp"
#include "game/economy/save_access.hpp"

namespace Tycoon {

void RoadPace::OnFirstRun() {
    if (SaveData* record = LiveRecord()) {
        WatchLevels(*record, *this, [this] { Tell(); });
    }
}

void RoadPace::Tell() {
    SaveData* record = LiveRecord();
    if (record == nullptr || !traffic) {
        return;
    }
    traffic->ExpectCarsPerMinute(
        RoadModel::CapacityAt(RoadModel::Levels::Of(*record)).carsPerMinute);
}

}  // namespace Tycoon
