/*
 * Shows how much more an office pays per car as its unlock level rises. OnFirstRun subscribes to
 * the three unlock fields, and Unlocked turns a level into up to two texts: the rise over level 0
 * for the offices screen and, when the level went up, the rise over the level shown before for the
 * popping cue. Both percentages come from OfficePay, which prices the office in the road model.
 */
#include "game/economy/find_pay_cues.hpp"

#include <cmath>
#include <utility>

#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon {
namespace {

// What the stations of `office` pay together per car, all open, at unlock level `unlock`.
double OfficePay(int office, std::int32_t unlock) {
    RoadModel::Levels levels;
    // Other offices' stations stay closed at -1 and this office's are set to 0, so the road's sum
    // holds this office's pay only.
    levels.stations.fill(-1);
    for (int s = 0; s < RoadModel::kStationsPerOffice; ++s) {
        levels.stations[static_cast<std::size_t>(office) * RoadModel::kStationsPerOffice +
                        static_cast<std::size_t>(s)] = 0;
    }
    levels.unlocks[static_cast<std::size_t>(office)] = unlock;
    double pay = 0.0;
    for (const RoadModel::Station& station : RoadModel::RoadAt(levels).stations) {
        pay += static_cast<double>(station.payPerCar);
    }
    return pay;
}

std::string RiseText(std::int64_t percent) {
    return "PAY PER CAR +" + std::to_string(percent) + "%";
}

}  // namespace

void FindPayCues::Wire(FindPayCueWidgets widgets) {
    static_cast<FindPayCueWidgets&>(*this) = std::move(widgets);
}

std::int64_t FindPayCues::PayRisePercent(int office, std::int32_t from, std::int32_t to) {
    const double before = OfficePay(office, from);
    // Without pay at the starting level there is no base for a percentage. Otherwise 40 rising to
    // 60 gives 60 / 40 - 1 = 0.5, so 50.
    if (before <= 0.0) {
        return 0;
    }
    return std::llround((OfficePay(office, to) / before - 1.0) * 100.0);
}

void FindPayCues::OnFirstRun() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    const std::array<SaveData::Field*, RoadModel::kOffices> unlocks{
        &record->Step1Up, &record->Step2Up, &record->Step3Up};
    for (int office = 0; office < RoadModel::kOffices; ++office) {
        unlocks[static_cast<std::size_t>(office)]
            ->Subscribe([this, office](std::int32_t level) { Unlocked(office, level); })
            .TieTo(*this);
    }
}

void FindPayCues::Unlocked(int office, std::int32_t level) {
    const auto at = static_cast<std::size_t>(office);
    Write(officePay[at], RiseText(PayRisePercent(office, 0, level)));
    const std::int32_t before = shown_[at];
    shown_[at] = level;
    // shown_ starts at -1, so the first level to arrive fills the offices screen without a pop.
    if (before < 0 || level <= before) {
        return;
    }
    Write(riseText, "OFFICE " + std::to_string(office + 1) + " " +
                        RiseText(PayRisePercent(office, before, level)));
    Utilities::ReplayPop(rise.Get());
}

}  // namespace Tycoon
