#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/road_capacity.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// An office tab's capacity line and the mark that it holds the road back.
struct CapacityCueOffice {
    Engine::Ref<Engine::Text> capacity;
    Engine::Ref<Engine::SceneObject> bottleneck;
};

// What a station's level-up and open buttons add to the income.
struct CapacityCueStation {
    Engine::Ref<Engine::Text> levelUpGain;
    Engine::Ref<Engine::Text> openGain;
};

struct CapacityCueWidgets {
    std::array<CapacityCueOffice, RoadModel::kOffices> offices;
    std::array<CapacityCueStation, RoadModel::kStations> stations;
};

// Shows the road's capacity model on the station menu: each office's cars per minute beside
// the rate the road serves, a mark on the office that holds the road back, and on each buy
// button the income its purchase adds ("+N$/min"). Follows the stored station and unlock
// levels; nothing runs per frame.
class CapacityCues : public Engine::Component, public CapacityCueWidgets {
public:
    void Wire(CapacityCueWidgets widgets);

    // "6.0/min - road 6.0": an office's capacity beside the road's rate.
    static std::string CapacityText(double officeCarsPerMinute, double roadCarsPerMinute);
    // "+120$/min"; empty without a next step.
    static std::string GainText(const std::optional<double>& gain);

protected:
    void OnFirstRun() override;

private:
    void Refresh();
};

}  // namespace Tycoon
