#pragma once

#include <array>
#include <cstdint>

#include "game/economy/ui_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/coroutine.hpp"
#include "platform/core/scene_object.hpp"

namespace Tycoon {

// The mark over each station's row of the station menu; entry i belongs to station i.
struct StationSpotlightWidgets {
    std::array<Engine::Ref<Engine::SceneObject>, UiManager::kStationCount> marks;
};

// Finds a station on the station menu: switches to its office's tab and marks its row for
// a moment, so a tap on a station in the world shows the row that buys it.
class StationSpotlight : public Engine::Component, public StationSpotlightWidgets {
public:
    static constexpr double kMarkSeconds = 3.0;

    // Scene wiring
    Engine::Ref<UiManager> hub;

    void Wire(StationSpotlightWidgets widgets, UiManager& tabs);

    // Shows station `station`'s (0 to 8) office tab and marks its row; the mark of any
    // other station goes.
    void Spotlight(std::int32_t station);
    // The station whose row is marked, or -1.
    std::int32_t Marked() const { return marked_; }

protected:
    void OnDisable() override;

private:
    Engine::Coroutine Unmark();
    void Mark(std::int32_t station);

    std::int32_t marked_ = -1;
    Engine::CoroutineId unmark_ = 0;
};

}  // namespace Tycoon
