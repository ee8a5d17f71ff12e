/*
 * Checks where a label lands on a screen panel when it has to sit over a point in the world. The
 * first tests call PlaceOverWorldPoint directly, for points ahead of the camera and behind it. The
 * others give an ExitTitle a target and let the scene's frames do the placing, so they move the
 * target, run a frame and only then read the label. Panel, camera and target come from the shared
 * fixture.
 */
#include "game/economy/world_label_placement.hpp"

#include <gtest/gtest.h>

#include "game/economy/exit_title.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

class PlacementTest : public EconomyTest {
protected:
    // The base set-up goes first, as the panel, camera and target are then made or looked up in
    // the scene.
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

    // Only the signs are checked, so the test does not depend on the screen's size or the field of
    // view: right is positive x, up is positive y. The depth of 10 must not leak into the label's
    // z.
    PlaceOverWorldPoint(label.GetTransform(), {2, 1, 10}, panel, camera);
    EXPECT_GT(label.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_GT(label.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(label.GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(PlacementTest, APointBehindTheCameraIsPlacedMirrored) {
    auto& label = Ui("Label", &panel->GetSceneObject());
    // Starts away from zero, so a label that was left untouched would fail the z check below.
    label.GetTransform().SetLocalPosition({5, 5, 5});
    const Engine::Vector3 behind{2, 1, -10};
    const Engine::Vector3 screen = camera->WorldToScreenPoint(behind);
    // A negative z marks a point behind the camera; without it this test would not reach the
    // mirrored case.
    ASSERT_LT(screen.z, 0.0f);

    PlaceOverWorldPoint(label.GetTransform(), behind, panel, camera);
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
    // Target plus offset is {0, 0, 10}, straight ahead, so a dropped offset would show as a y
    // other than 0.
    target->SetPosition({0, -2, 10});
    scene.Start();

    scene.RunFrame();
    EXPECT_NEAR(LocalOf(payout).x, 0.0f, 1e-3f);
    EXPECT_NEAR(LocalOf(payout).y, 0.0f, 1e-3f);

    target->SetPosition({3, -2, 10});
    scene.RunFrame();
    EXPECT_GT(LocalOf(payout).x, 0.0f);
    EXPECT_NEAR(LocalOf(payout).y, 0.0f, 1e-3f);
}

// A payout near the screen's edge shows whole, its coin pop (swollen to 1.3 times the label)
// moved inside; one whose point is off the screen goes wholly off it, for the edge markers.
TEST_F(PlacementTest, APayoutLabelAtTheScreensEdgeIsMovedWhollyOnIt) {
    auto& object = Ui("Payout", &panel->GetSceneObject());
    object.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {220, 90});
    auto& pop = Ui("Coin pop", &object);
    auto& rect = pop.AddComponent<Engine::RectTransform>();
    rect.Place({0.5f, 0.5f}, {220, 90});
    // The pop grows to 286 by 117 and sticks out of its 220 by 90 label by 33 at each side and
    // 13.5 above and below. Keeping only the label on the screen would still cut the coin.
    pop.GetTransform().SetLocalScale({1.3f, 1.3f, 1.0f});
    auto& payout = object.AddComponent<ExitTitle>();
    payout.target = target;
    payout.rectParent = panel;
    payout._CoinTween = pop;
    scene.Start();
    const Engine::Screen& screen = Engine::Screen::Of(scene);
    const float width = static_cast<float>(screen.Width());
    const struct {
        const char* where;
        float screenX;
        float screenY;
    } cases[] = {
        {"at the right edge", width - 2.0f, 300.0f},
        {"at the left edge", 2.0f, 300.0f},
        {"at the top", 300.0f, static_cast<float>(screen.Height()) - 2.0f},
    };
    for (const auto& c : cases) {
        target->SetPosition(camera->ScreenToWorldPoint({c.screenX, c.screenY, 10.0f}));
        scene.RunFrame();
        const Engine::Rect shown = rect.ScreenRect();
        // Half a pixel is left for float rounding.
        EXPECT_GE(shown.x, -0.5f) << c.where;
        EXPECT_LE(shown.x + shown.width, width + 0.5f) << c.where;
        EXPECT_LE(shown.y + shown.height, static_cast<float>(screen.Height()) + 0.5f) << c.where;
        // An empty rectangle could meet the bounds above, so the pop must also have a width.
        EXPECT_GT(shown.width, 0.0f);
    }

    target->SetPosition(camera->ScreenToWorldPoint({width + 20.0f, 300.0f, 10.0f}));
    scene.RunFrame();
    EXPECT_GE(rect.ScreenRect().x, width) << "its point off the screen, it shows no cut part";
}

}  // namespace
}  // namespace Tycoon::Testing
