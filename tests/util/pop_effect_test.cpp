// A pop plays where its object is placed, whether the placing comes before or after the
// object is shown, and leaves the object at rest there, hidden.
#include "util/pop_effect.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "tests/support/case_name.hpp"

namespace {

using Utilities::PopEffect;

struct Placing {
    const char* name;
    bool placedBeforeShown;
};

class PopPlacing : public ::testing::TestWithParam<Placing> {};

TEST_P(PopPlacing, PlaysAtThePlaceItWasMovedTo) {
    Engine::Scene scene;
    // With steps of 0.05 s, twenty frames cover the one second that the pop lasts, so the frame
    // counts below stand for exact times.
    scene.Time().SetFixedStep(0.05f);
    Engine::SceneObject& burst = scene.CreateObject("Burst");
    auto& pop = burst.AddComponent<PopEffect>();
    pop.duration = 1.0f;
    pop.rise = 2.0f;
    // The object is hidden before the scene starts and stays so for three frames, so showing it
    // later happens in a scene that is already running.
    burst.SetActive(false);
    scene.Start();
    scene.RunFrames(3);

    const Engine::Vector3 tap{5, 1, -3};
    if (GetParam().placedBeforeShown) {
        burst.GetTransform().SetPosition(tap);
        burst.SetActive(true);
    } else {
        burst.SetActive(true);
        burst.GetTransform().SetPosition(tap);
    }
    // Ten frames are 0.5 s, half the duration. The height is only bounded, between 0.5 and 2 above
    // the tap, so the test does not depend on the exact curve of the rise.
    scene.RunFrames(10);
    const Engine::Vector3 halfway = burst.GetTransform().Position();
    EXPECT_NEAR(halfway.x, tap.x, 1e-4f);
    EXPECT_NEAR(halfway.z, tap.z, 1e-4f);
    EXPECT_GT(halfway.y, tap.y + 0.5f) << "it rises from the tap";
    EXPECT_LT(halfway.y, tap.y + pop.rise);

    // Thirty frames in all make 1.5 s, well past the end. The height must then be the tap's own
    // again, not the tap plus the rise.
    scene.RunFrames(20);
    EXPECT_FALSE(burst.ActiveSelf());
    const Engine::Vector3 rest = burst.GetTransform().Position();
    EXPECT_NEAR(rest.x, tap.x, 1e-4f);
    EXPECT_NEAR(rest.y, tap.y, 1e-4f);
    EXPECT_NEAR(rest.z, tap.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Order, PopPlacing,
                         ::testing::Values(Placing{"PlacedThenShown", true},
                                           Placing{"ShownThenPlaced", false}),
                         Engine::Testing::CaseName{});

}  // namespace
