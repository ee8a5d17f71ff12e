#include "game/economy/level_watch.hpp"

#include <cstdint>

#include "game/economy/road_capacity.hpp"
#include "game/economy/save_access.hpp"

namespace Tycoon {

void WatchLevels(SaveData& record, Engine::Component& owner, const std::function<void()>& changed) {
    for (std::int32_t station = 0; station < RoadModel::kStations; ++station) {
        StepLevel(record, station)->Subscribe([changed](std::int32_t) { changed(); }).TieTo(owner);
    }
    for (SaveData::Field* unlock : {&record.Step1Up, &record.Step2Up, &record.Step3Up}) {
        unlock->Subscribe([changed](std::int32_t) { changed(); }).TieTo(owner);
    }
}

}  // namespace Tycoon
