/*
 * Turns the stored levels into the texts and marks of the station menu. Refresh reads the levels
 * once and derives capacities, bottleneck and purchase gains from that one reading, so the figures
 * on screen agree with each other. It is run through the level watch set up in the first run;
 * without a record then, no watch is made.
 */
#include "game/economy/capacity_cues.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "game/economy/coin_format.hpp"
#include "game/economy/level_watch.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"

namespace Tycoon {
namespace {

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

void CapacityCues::Wire(CapacityCueWidgets widgets) {
    static_cast<CapacityCueWidgets&>(*this) = std::move(widgets);
}

std::string CapacityCues::CapacityText(double officeCarsPerMinute, double roadCarsPerMinute) {
    // An office at or above kUnlimited sets no limit of its own, so a dash stands in for its
    // number.
    const std::string office =
        officeCarsPerMinute >= RoadModel::kUnlimited ? "-" : OneDecimal(officeCarsPerMinute);
    return office + "/min - road " + OneDecimal(roadCarsPerMinute);
}

std::string CapacityCues::GainText(const std::optional<double>& gain) {
    if (!gain) {
        return "";
    }
    // No value means no next step and gives an empty text, while a zero or negative gain still
    // shows as zero. A gain of 119.6 rounds to "+120$/min".
    return "+" + FormatCoins(std::llround(std::max(0.0, *gain))) + "/min";
}

void CapacityCues::OnFirstRun() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    WatchLevels(*record, *this, [this] { Refresh(); });
}

void CapacityCues::Refresh() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    const RoadModel::Levels levels = RoadModel::Levels::Of(*record);
    const RoadModel::Capacity capacity = RoadModel::CapacityAt(levels);
    for (std::size_t office = 0; office < offices.size(); ++office) {
        Write(offices[office].capacity,
              CapacityText(capacity.officeCarsPerMinute[office], capacity.carsPerMinute));
        // The model names a single bottleneck index, so at most one office carries the mark and
        // the others are cleared in the same pass.
        Show(offices[office].bottleneck, capacity.bottleneck == static_cast<int>(office));
    }
    for (std::size_t station = 0; station < stations.size(); ++station) {
        // Both buttons of a station get the same text, as the gain depends on the levels and the
        // station, not on which button is pressed.
        const std::string gain =
            GainText(RoadModel::PurchaseGain(levels, static_cast<int>(station)));
        Write(stations[station].levelUpGain, gain);
        Write(stations[station].openGain, gain);
    }
}

}  // namespace Tycoon
