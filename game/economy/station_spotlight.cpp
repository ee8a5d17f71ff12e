/*
 * Spotlight switches the tab, marks the row and starts a coroutine that clears the mark after
 * kMarkSeconds. unmark_ holds the id of that pending wait, or 0 when there is none.
 */
#include "game/economy/station_spotlight.hpp"

#include <utility>

#include "game/economy/road_capacity.hpp"
#include "game/economy/scene_widgets.hpp"

namespace Tycoon {

void StationSpotlight::Wire(StationSpotlightWidgets widgets, UiManager& tabs) {
    static_cast<StationSpotlightWidgets&>(*this) = std::move(widgets);
    hub = tabs;
}

void StationSpotlight::Spotlight(std::int32_t station) {
    if (station < 0 || station >= UiManager::kStationCount) {
        return;
    }
    if (const UiManager* h = hub.Get()) {
        const std::array<const Engine::Ref<Engine::Toggle>*, RoadModel::kOffices> tabs = {
            &h->_Step01Toggle, &h->_Step02Toggle, &h->_Step03Toggle};
        const auto office = static_cast<std::size_t>(station / RoadModel::kStationsPerOffice);
        if (auto* tab = tabs[office]->Get()) {
            tab->SetIsOn(true);
        }
    }
    Mark(station);
    // An earlier wait would clear the new mark too soon: with calls at 0 s and 2 s, it would end
    // at 3 s, one second into the second mark.
    if (unmark_ != 0) {
        StopCoroutine(unmark_);
    }
    unmark_ = StartCoroutine(Unmark());
}

Engine::Coroutine StationSpotlight::Unmark() {
    co_await Engine::Wait(kMarkSeconds);
    unmark_ = 0;
    Mark(-1);
}

void StationSpotlight::Mark(std::int32_t station) {
    marked_ = station;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // No index equals -1, so Mark(-1) hides every mark.
        Show(marks[i], static_cast<std::int32_t>(i) == station);
    }
}

// Its coroutines end here, so the mark goes with them.
void StationSpotlight::OnDisable() {
    unmark_ = 0;
    Mark(-1);
}

}  // namespace Tycoon
