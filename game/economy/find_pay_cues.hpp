#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/economy/road_capacity.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

struct FindPayCueWidgets {
    // On the bonus panel: pops when a find raises an office's pay.
    Engine::Ref<Engine::SceneObject> rise;
    Engine::Ref<Engine::Text> riseText;
    // On the offices screen: each office's pay per car against no finds.
    std::array<Engine::Ref<Engine::Text>, RoadModel::kOffices> officePay;
};

// Says what a find did: an office's unlock level rising raises the pay of its stations, so
// the bonus panel pops "OFFICE 2 PAY PER CAR +50%" where the find is made, and the offices
// screen keeps each office's rise over no finds. The rise is the road model's pay of the
// office's stations; nothing runs per frame.
class FindPayCues : public Engine::Component, public FindPayCueWidgets {
public:
    void Wire(FindPayCueWidgets widgets);

    // The percent by which office `office` pays more per car at unlock level `to` than at
    // `from`.
    static std::int64_t PayRisePercent(int office, std::int32_t from, std::int32_t to);

protected:
    void OnFirstRun() override;

private:
    void Unlocked(int office, std::int32_t level);

    std::array<std::int32_t, RoadModel::kOffices> shown_{-1, -1, -1};
};

}  // namespace Tycoon
