#pragma once

#include <vector>

#include "game/economy/exit_title.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon::Scene {

// Payouts out of sight still show: a payout whose point lies outside the free part of the
// view (off screen, behind the camera or under the station menu or beside it) pops a small "+N" at
// the edge of that part nearest to it, moved off the controls there (boost, offices, the
// gift, the counters).
class EdgeMarkers : public Engine::Component {
public:
    static constexpr float kInset = 110.0f;

    // Scene wiring: entry i of each list belongs to the same payout label.
    std::vector<Engine::Ref<ExitTitle>> payouts;
    std::vector<Engine::Ref<Engine::SceneObject>> markers;
    std::vector<Engine::Ref<Engine::Text>> amounts;
    // The full-screen element the markers are placed in.
    Engine::Ref<Engine::RectTransform> frame;
    // The station menu, whose top edge (or, in landscape, left edge) bounds the free part of
    // the view.
    Engine::Ref<Engine::RectTransform> menu;
    // The controls and counters a marker must not sit on.
    std::vector<Engine::Ref<Engine::RectTransform>> keepClear;

protected:
    void OnFirstRun() override;

private:
    void Paid(std::size_t label, std::int32_t amount);
    // `at`, or the nearest point in `band` where a marker of half size `half` covers none of
    // the controls.
    Engine::Vector2 OffTheControls(Engine::Vector2 at, Engine::Vector2 half,
                                   const Engine::Rect& band) const;
};

}  // namespace Tycoon::Scene
