#pragma once

#include <array>

#include "app/assembly/road_layout.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/animator.hpp"

namespace Tycoon::Scene {

inline constexpr int kVariantLooks = 6;

// A station in the world: a drive-through bay across its lane. The closed look is a
// barrier under a bare frame; the open look the working bay (pillars, stop line, kiosk
// with its lamp, and a barrier arm at its exit that lifts to let a car out); the office
// look holds the roof, one of six variant roofs in the
// palette of that variant.
struct StationLooks {
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* closed = nullptr;
    Engine::SceneObject* open = nullptr;
    Engine::SceneObject* office = nullptr;
    std::array<Engine::SceneObject*, kVariantLooks> variants{};
    // The working bay's barrier arm, for the station's stop checker.
    Engine::Animator* barrier = nullptr;
    // The point above the bay where its payout label floats.
    Engine::SceneObject* labelAnchor = nullptr;
};

// Builds the looks of a station of `office` (0-based) at its stop, shown as a closed
// station with variant 0 chosen until the station's slot and the office changer say
// otherwise.
StationLooks BuildStationLooks(Engine::Scene& scene, Engine::SceneObject& parent,
                               const StationLayout& station, int office);

}  // namespace Tycoon::Scene
