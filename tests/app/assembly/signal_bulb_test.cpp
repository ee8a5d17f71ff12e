// The traffic lights of the game's crossing show their red and green on the lamps.
#include "app/assembly/signal_bulb.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "tests/app/assembly/game_road_rig.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace {

using Tycoon::Scene::SignalBulb;

class SignalBulbs : public Tycoon::Testing::EconomyTest {};

// Exact comparison without alpha; no tolerance is needed, as the bulb is expected to carry the
// very colour of its lamp.
bool SameColor(Engine::Color a, Engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(SignalBulbs, ShowTheirLampsColourAsTheLightsChange) {
    scene.Time().SetFixedStep(1.0f / 30.0f);
    Tycoon::Scene::Testing::GameRoadRig rig(scene, false, 2.0f);
    scene.Start();
    const auto bulbs = scene.FindComponents<SignalBulb>();
    ASSERT_EQ(bulbs.size(), 2u);
    const auto shown = [&](const SignalBulb* bulb) { return bulb->material->GetMainColor(); };
    scene.RunFrames(2);
    const Engine::Color first = shown(bulbs[0]);
    EXPECT_FALSE(SameColor(first, shown(bulbs[1]))) << "one way red, the other green";
    bool changed = false;
    // At 30 frames a second this allows two minutes, and it ends at the first change.
    for (int frame = 0; frame < 120 * 30 && !changed; ++frame) {
        scene.RunFrame();
        for (const SignalBulb* bulb : bulbs) {
            // Checked on each frame up to and including the change, so a bulb that lags a frame
            // behind its lamp fails.
            ASSERT_TRUE(SameColor(shown(bulb), bulb->light->color));
        }
        // Watching one bulb is enough to see a change, since the first check showed the two ways
        // differ.
        changed = !SameColor(shown(bulbs[0]), first);
    }
    EXPECT_TRUE(changed) << "the lights changed within two minutes";
}

}  // namespace
