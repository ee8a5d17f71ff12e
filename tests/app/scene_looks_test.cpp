/*
 * Builds the game's looks into bare scenes and checks what the builders leave there, without
 * starting a scene or running a frame. The checks cover which materials are shared, which parts of
 * a station are switched on at first, and where trees stand relative to the road.
 */
#include <gtest/gtest.h>

#include "app/assembly/look_kit.hpp"
#include "app/assembly/road_layout.hpp"
#include "app/assembly/station_looks.hpp"
#include "app/assembly/world_looks.hpp"
#include "platform/render/renderer.hpp"

namespace {

using namespace Tycoon::Scene;

TEST(LookKit, PaintsAreSharedWithinASceneAndNotBetweenScenes) {
    Engine::Scene first;
    Engine::Scene second;
    const Engine::Color red = Engine::Color::Hex(0xE53935);
    const auto paint = Look::Paint(first, red);
    EXPECT_EQ(Look::Paint(first, red), paint);
    EXPECT_NE(Look::Glow(first, red), paint);
    EXPECT_NE(Look::Paint(second, red), paint)
        << "a scene that recolours its material leaves another scene's looks alone";
}

TEST(StationLooks, StartClosedWithTheFirstVariantChosenAndStandOnTheirStop) {
    Engine::Scene scene;
    Engine::SceneObject& parent = scene.CreateObject("Stations");
    const auto& station = GameRoadLayout().stations[4];
    const StationLooks looks = BuildStationLooks(scene, parent, station, 1);
    EXPECT_TRUE(looks.closed->ActiveInHierarchy());
    EXPECT_FALSE(looks.open->ActiveInHierarchy());
    EXPECT_FALSE(looks.office->ActiveSelf());
    for (int v = 0; v < kVariantLooks; ++v) {
        // ActiveSelf reads the object's own switch, so the chosen variant counts as on even if a
        // parent is hidden.
        EXPECT_EQ(looks.variants[static_cast<size_t>(v)]->ActiveSelf(), v == 0);
        // The argument true includes inactive objects; without it the variants that are switched
        // off would seem to have no meshes.
        EXPECT_FALSE(looks.variants[static_cast<size_t>(v)]
                         ->GetComponentsInChildren<Engine::MeshRenderer>(true)
                         .empty());
    }
    EXPECT_FLOAT_EQ(looks.root->GetTransform().Position().x, station.stop.x);
    EXPECT_GT(looks.labelAnchor->GetTransform().Position().y, 5.0f);
}

TEST(WorldLooks, KeepTreesOffTheRoad) {
    Engine::Scene scene;
    Engine::SceneObject& parent = scene.CreateObject("World");
    const auto& road = GameRoadLayout();
    BuildWorldLooks(scene, parent, road);
    int trees = 0;
    for (const auto* renderer : scene.FindComponents<Engine::MeshRenderer>()) {
        const auto& object = renderer->GetSceneObject();
        if (object.Name() != "Trunk") {
            continue;
        }
        ++trees;
        const auto p = object.GetTransform().Position();
        for (const auto& slab : road.slabs) {
            // A point is on a slab only if it is within half the size on both axes: a slab 10 wide
            // centred on x = 0 takes in x from -5 to 5, edges excluded.
            EXPECT_FALSE(std::abs(p.x - slab.center.x) < slab.size.x * 0.5f &&
                         std::abs(p.z - slab.center.z) < slab.size.z * 0.5f)
                << "a tree on " << slab.name;
        }
    }
    // Without this count the test would pass if no object were named "Trunk".
    EXPECT_GT(trees, 20);
}

}  // namespace
