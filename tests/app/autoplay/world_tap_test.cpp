/*
 * Checks how the scripted player reaches an object in the 3D world with pointer gestures. Reach()
 * decides on a tap, a drag or nothing, and the gesture it begins is then played out by Step() with
 * a scene frame after each call, so the touch control and physics can respond. The box going
 * inactive shows that a tap arrived, and the camera's position shows that drags did. The tests
 * also cover the waits after which a refused target is tried again.
 */
#include "app/autoplay/world_tap.hpp"

#include <gtest/gtest.h>

#include "game/economy/ui_manager.hpp"
#include "input/scroll_and_pinch.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/render/camera.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

using AutoPlay::WorldTapper;
using Result = WorldTapper::Result;

// Keeps its object where it was put, as camera bounds would at their edge.
class Pinned : public Engine::Component {
public:
    Engine::Vector3 at;

protected:
    // Runs after the frame's updates and so undoes whatever a drag did to the position.
    void OnAfterFrame() override { GetTransform().SetPosition(at); }
};

// A camera 60 units up and 40 back looking at the origin, moved by the touch control on
// the ground, and a delivery box with its collider; physics for the tap rays.
class WorldTapTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene.CreateObject("UiManager").AddComponent<UiManager>();
        Engine::PhysicsSystem::Of(scene);
        auto& cameraObject = scene.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        cameraObject.GetTransform().SetPosition({0, 60, -40});
        cameraObject.GetTransform().LookAt({0, 0, 0});
        control = &scene.CreateObject("Ground").AddComponent<ScrollAndPinch>();
        // The control moves this camera; the last test clears the field to leave the game without
        // a usable touch control.
        control->Camera = camera;
        box = &scene.CreateObject("Box");
        box->SetTag("Box");
        box->AddComponent<Engine::BoxCollider>();
    }

    // The first call also starts the scene, so a test adds its extra components before it. The
    // frame that follows lets the new position take effect before a ray is cast.
    void PlaceBox(Engine::Vector3 at) {
        box->GetTransform().SetPosition(at);
        if (!scene.Started()) {
            scene.Start();
        }
        scene.RunFrame();
    }
    // Plays the gesture under way to its end, one pointer event a frame.
    void Play() {
        while (tapper.Busy()) {
            tapper.Step(scene);
            scene.RunFrame();
        }
        // One more frame, so that the effect of the last pointer event is in place before the test
        // looks.
        scene.RunFrame();
    }
    Result ReachAndPlay() {
        const Result result = tapper.Reach(scene, *box);
        Play();
        return result;
    }

    Engine::Camera* camera = nullptr;
    ScrollAndPinch* control = nullptr;
    Engine::SceneObject* box = nullptr;
    WorldTapper tapper;
};

TEST_F(WorldTapTest, HelloABoxInViewIsTappedAndTheTouchControlTakesIt) {
    PlaceBox({6, 0.5f, 4});
    EXPECT_EQ(ReachAndPlay(), Result::Tapped);
    EXPECT_FALSE(box->ActiveSelf());
    // The tapped box is now inactive, and an inactive target gets no gesture.
    EXPECT_EQ(tapper.Reach(scene, *box), Result::Nothing);
}

TEST_F(WorldTapTest, ABoxOffScreenIsBroughtIntoViewByDragsThenTapped) {
    PlaceBox({90, 0.5f, 4});
    const Engine::Vector3 start = camera->GetTransform().Position();
    Result result = Result::Nothing;
    int drags = 0;
    while ((result = ReachAndPlay()) == Result::Dragged) {
        // A guard against an endless loop: at most 19 drags may pass before the test fails.
        ASSERT_LT(++drags, 20);
    }
    EXPECT_GE(drags, 1);
    EXPECT_EQ(result, Result::Tapped);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_GT(camera->GetTransform().Position().x, start.x + 20.0f);
}

TEST_F(WorldTapTest, ABoxTheViewCannotBeDraggedTowardIsLeftAloneForAWhile) {
    // Pinned where it already stands, the camera returns there after each frame, so a drag brings
    // the box no nearer.
    camera->GetSceneObject().AddComponent<Pinned>().at = camera->GetTransform().Position();
    PlaceBox({90, 0.5f, 4});
    EXPECT_EQ(ReachAndPlay(), Result::Dragged);
    // The first drag had to be tried to learn that the view does not move; after it the box is
    // given up until the wait has passed.
    EXPECT_EQ(ReachAndPlay(), Result::Nothing);
    EXPECT_EQ(ReachAndPlay(), Result::Nothing);
    scene.RunFor(WorldTapper::kUnreachableSeconds);
    EXPECT_EQ(ReachAndPlay(), Result::Dragged);
    EXPECT_TRUE(box->ActiveSelf());
}

TEST_F(WorldTapTest, WhileADialogCoversTheScreenTheWorldIsLeftAloneForAWhile) {
    Engine::SceneObject& cover = Ui("Dialog");
    // Stretched over its parent, the image lies in the way wherever a gesture could begin.
    cover.AddComponent<Engine::RectTransform>().Stretch();
    cover.AddComponent<Engine::Image>();
    PlaceBox({90, 0.5f, 4});
    EXPECT_EQ(ReachAndPlay(), Result::Nothing);
    cover.SetActive(false);
    // Still nothing with the dialog gone: finding the screen covered began a wait, and it has to
    // run out first.
    EXPECT_EQ(ReachAndPlay(), Result::Nothing);
    scene.RunFor(WorldTapper::kCoveredSeconds);
    EXPECT_EQ(ReachAndPlay(), Result::Dragged);
}

TEST_F(WorldTapTest, NothingIsTouchedBehindTheCameraOrWithoutATouchControl) {
    // The camera at (0, 60, -40) looks along (0, -60, 40) and the box lies at (0, 60, -80) from
    // it. Their dot product is -6800, so the box is behind the view.
    PlaceBox({0, 120, -120});
    EXPECT_EQ(tapper.Reach(scene, *box), Result::Nothing);
    control->Camera = nullptr;
    // The place where the first test's box was tapped, so the missing camera is what prevents the
    // touch here.
    box->GetTransform().SetPosition({6, 0.5f, 4});
    EXPECT_EQ(tapper.Reach(scene, *box), Result::Nothing);
    EXPECT_FALSE(tapper.Busy());
}

}  // namespace
}  // namespace Tycoon::Testing
