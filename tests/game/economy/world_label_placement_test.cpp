/*
 * Checks where a UI label lands when it is laid over a world point: the camera projects the point
 * onto the screen, and the panel converts that into a local position. Two tests call
 * PlaceOverWorldPoint directly, and the last lets a payout label place itself frame by frame.
 */
#include "game/economy/world_label_placement.hpp"

#include <gtest/gtest.h>

#include "game/economy/exit_title.hpp"
#include "platform/render/camera.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

class PlacementTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        panel = &MakeScreenPanel();
        camera = Engine::Camera::Main(scene);
        target = &scene.CreateObject("Station").GetTransform();
    }

    Engine::Vector3 LocalOf(const Engine::Component& label) const {
        return label.GetTransform().LocalPosition();
    }

    Engine::Camera* camera = nullptr;
    Engine::RectTransform* panel = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(PlacementTest, APointAheadOfTheCameraLandsOverItsScreenPoint) {
    auto& label = Ui("Label", &panel->GetSceneObject());
    PlaceOverWorldPoint(label.GetTransform(), {0, 0, 10}, panel, camera);
    EXPECT_NEAR(label.GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(label.GetTransform().LocalPosition().y, 0.0f, 1e-3f);

    // Right of and above the view axis, so both coordinates turn positive. The point's depth of 10
    // must not end up in the label's z.
    PlaceOverWorldPoint(label.GetTransform(), {2, 1, 10}, panel, camera);
    EXPECT_GT(label.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_GT(label.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(label.GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(PlacementTest, APointBehindTheCameraIsPlacedMirrored) {
    auto& label = Ui("Label", &panel->GetSceneObject());
    // Starts away from any expected result, so a label that was simply left alone would fail on z.
    label.GetTransform().SetLocalPosition({5, 5, 5});
    const Engine::Vector3 behind{2, 1, -10};
    const Engine::Vector3 screen = camera->WorldToScreenPoint(behind);
    // A negative z marks a point behind the camera. Without this check the test could pass without
    // covering that case.
    ASSERT_LT(screen.z, 0.0f);

    PlaceOverWorldPoint(label.GetTransform(), behind, panel, camera);
    // The expected place is the projected point with both screen coordinates negated.
    const Engine::Vector2 mirrored = panel->ScreenToLocalPoint({-screen.x, -screen.y});
    EXPECT_NEAR(label.GetTransform().LocalPosition().x, mirrored.x, 1e-3f);
    EXPECT_NEAR(label.GetTransform().LocalPosition().y, mirrored.y, 1e-3f);
    EXPECT_EQ(label.GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(PlacementTest, APayoutLabelFollowsTargetPlusOffsetAfterEachFrame) {
    auto& payout = Ui("Payout", &panel->GetSceneObject()).AddComponent<ExitTitle>();
    payout.target = target;
    payout.offset = {0, 2, 0};
    payout.rectParent = panel;
    // The target's y of -2 and the offset's 2 add up to 0, so the label belongs at local 0, 0.
    target->SetPosition({0, -2, 10});
    scene.Start();

    scene.RunFrame();
    EXPECT_NEAR(LocalOf(payout).x, 0.0f, 1e-3f);
    EXPECT_NEAR(LocalOf(payout).y, 0.0f, 1e-3f);

    // Moved after the start, so the label has to look at its target again each frame. Only x
    // changes here.
    target->SetPosition({3, -2, 10});
    scene.RunFrame();
    EXPECT_GT(LocalOf(payout).x, 0.0f);
    EXPECT_NEAR(LocalOf(payout).y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Tycoon::Testing
