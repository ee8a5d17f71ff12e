#include "game/economy/level_watch.hpp"

#include <cstdint>
#include <memory>

#include "game/economy/road_capacity.hpp"
#include "game/economy/save_access.hpp"

namespace Tycoon {

void WatchLevels(SaveData& record, Engine::Component& owner, const std::function<void()>& changed) {
    // Subscribing delivers each field's value at once; those deliveries are one call, made
    // once every subscription is in place.
    auto armed = std::make_shared<bool>(false);
    const auto onChange = [changed, armed](std::int32_t) {
        if (*armed) {
            changed();
        }
    };
    for (std::int32_t station = 0; station < RoadModel::kStations; ++station) {
        StepLevel(record, station)->Subscribe(onChange).TieTo(owner);
    }
    for (SaveData::Field* unlock : {&record.Step1Up, &record.Step2Up, &record.Step3Up}) {
        unlock->Subscribe(onChange).TieTo(owner);
    }
    *armed = true;
    changed();
}

}  // namespace Tycoon
