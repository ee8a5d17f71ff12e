#include "input/scroll_and_pinch.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/bonus/drone_system.hpp"
#include "game/economy/station_spotlight.hpp"
#include "game/economy/ui_manager.hpp"
#include "input/station_tap_target.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "tests/game/economy/economy_test.hpp"
#include "traffic/waypoint.hpp"

namespace Tycoon::Testing {
namespace {

using Engine::HapticPulse;
using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-2f) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, tolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

// The economy's test scene holding a world seen by a real camera 60 units up and 40 back,
// looking at the origin: the ground object with the touch control and its coin pop-up, a
// delivery box with a box collider, the drone with a sphere collider, the drone system
// with its effects, physics for the tap rays, the input mapper for fingers and the mouse,
// and a bare economy hub.
class ScrollAndPinchTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        hub_ = &scene.CreateObject("UiManager").AddComponent<UiManager>();
        Engine::PhysicsSystem::Of(scene);

        auto& cameraObject = scene.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        Camera().SetPosition({0, 60, -40});
        Camera().LookAt({0, 0, 0});

        ground = &scene.CreateObject("Ground");
        control = &ground->AddComponent<ScrollAndPinch>();
        coins = &Ui("CoinGet").AddComponent<CoinGet>();
        control->_coinGet = coins;

        box = &scene.CreateObject("Box");
        box->SetTag("Box");
        box->GetTransform().SetPosition({6, 0.5f, 4});
        box->AddComponent<Engine::BoxCollider>();

        drone = &scene.CreateObject("Drone");
        drone->SetTag("Drone");
        drone->GetTransform().SetPosition({-8, 10, 2});
        drone->AddComponent<Engine::SphereCollider>().radius = 1.0f;

        drones = &scene.CreateObject("DroneSystem").AddComponent<DroneSystem>();
        drones->_DroneObject = drone;
        drones->_TapEffect = &scene.CreateObject("TapEffect");
        drones->_TapEffect->SetActive(false);
        drones->_SharkEffect = &scene.CreateObject("SharkEffect");
        drones->_SharkEffect->SetActive(false);
        drones->_BoxObjects.push_back(box);
        scene.Start();
        scene.RunFrame();
    }
    Engine::Transform& Camera() { return camera->GetTransform(); }
    Engine::InputMapper& Mapper() { return Engine::InputMapper::Of(scene); }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Where the camera's ray through a screen point meets the ground y = 0.
    Vector3 GroundUnder(Vector2 screen) const {
        const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }
    // A click of the mouse: press in one frame, release in the next.
    void Click(Vector2 at) {
        Mapper().MouseButton(0, true, at);
        scene.RunFrame();
        Mapper().MouseButton(0, false, at);
        scene.RunFrame();
    }
    // Two fingers go down, then move to their new places in the next frame.
    void TwoFingers(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1) {
        Mapper().FingerDown(1, a0);
        Mapper().FingerDown(2, b0);
        scene.RunFrame();
        Mapper().FingerMoved(1, a1);
        Mapper().FingerMoved(2, b1);
        scene.RunFrame();
    }
    // Puts the camera at a height above the origin, looking straight down.
    void LookDownFrom(float height) {
        Camera().SetPosition({0, height, 0});
        Camera().SetEulerAngles({90, 0, 0});
    }
    UiManager& Hub() { return *hub_; }
    const std::vector<HapticPulse>& Pulses() { return Haptics().Pulses(); }

    Engine::Camera* camera = nullptr;
    Engine::SceneObject* ground = nullptr;
    ScrollAndPinch* control = nullptr;
    Engine::SceneObject* box = nullptr;
    Engine::SceneObject* drone = nullptr;
    DroneSystem* drones = nullptr;
    CoinGet* coins = nullptr;

private:
    UiManager* hub_ = nullptr;
};

// Hello: a click on a delivery box hides it, pays 10 to 20 coins where it stood, shows the
// box effect there and gives a success pulse.
TEST_F(ScrollAndPinchTest, HelloTappingABoxPaysForItAndHidesIt) {
    ASSERT_EQ(control->Camera.Get(), camera);
    Click(ScreenOf(box->GetTransform().Position()));

    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_GE(Record().Coin.Value(), 10);
    EXPECT_LE(Record().Coin.Value(), 20);
    EXPECT_TRUE(drones->_SharkEffect->ActiveSelf());
    ExpectNear(drones->_SharkEffect->GetTransform().Position(), {6, 0.5f, 4});
    EXPECT_EQ(Pulses(), (std::vector<HapticPulse>{HapticPulse::Success}));
}

// A waypoint's marker sphere is not gameplay: the tap goes through it to the box behind.
TEST_F(ScrollAndPinchTest, AWaypointMarkerInFrontOfABoxDoesNotSwallowTheTap) {
    const Vector3 boxAt = box->GetTransform().Position();
    auto& marker = scene.CreateObject("marker");
    marker.GetTransform().SetPosition(Vector3::Lerp(Camera().Position(), boxAt, 0.5f));
    marker.AddComponent<TrafficSimulation::Waypoint>().Refresh(0, nullptr);
    scene.RunFrame();
    Click(ScreenOf(boxAt));

    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_GE(Record().Coin.Value(), 10);
}

TEST_F(ScrollAndPinchTest, TappingTheDroneHidesItAndAddsAKey) {
    Click(ScreenOf(drone->GetTransform().Position()));

    EXPECT_FALSE(drone->ActiveSelf());
    EXPECT_EQ(Hub().KeyCount().Value(), 1);
    EXPECT_TRUE(drones->_TapEffect->ActiveSelf());
    ExpectNear(drones->_TapEffect->GetTransform().Position(), {-8, 10, 2});
    EXPECT_EQ(Pulses(), (std::vector<HapticPulse>{HapticPulse::Success}));
    EXPECT_EQ(Record().Coin.Value(), 0);
}

TEST_F(ScrollAndPinchTest, AHiddenDroneCannotBeTappedAgain) {
    const Vector2 at = ScreenOf(drone->GetTransform().Position());
    Click(at);
    Click(at);
    EXPECT_EQ(Hub().KeyCount().Value(), 1);
}

// The third drone tap since the counter was 0 makes the hub open the bonus panel.
TEST_F(ScrollAndPinchTest, TheThirdDroneTapOpensTheBonusPanel) {
    auto& panel = scene.CreateObject("BonusPanel");
    panel.SetActive(false);
    Hub()._BonusObject = &panel;
    const Vector2 at = ScreenOf(drone->GetTransform().Position());
    for (int tap = 1; tap <= 3; ++tap) {
        drones->ShowDrone();
        Click(at);
        EXPECT_EQ(panel.ActiveSelf(), tap == 3) << "tap " << tap;
    }
    EXPECT_EQ(Hub().KeyCount().Value(), 0);
}

TEST_F(ScrollAndPinchTest, TappingAnythingElseDoesNothing) {
    auto& wall = scene.CreateObject("Wall");
    wall.GetTransform().SetPosition({0, 0, 0});
    wall.AddComponent<Engine::BoxCollider>();
    Click(ScreenOf({0, 0, 0}));
    Click(ScreenOf({-20, 0, -5}));

    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_TRUE(drone->ActiveSelf());
    EXPECT_EQ(Hub().KeyCount().Value(), 0);
    EXPECT_TRUE(Pulses().empty());
}

TEST_F(ScrollAndPinchTest, ATapOverTheUiStillReachesTheWorld) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    scene.CreateObject("Cover", &canvas).AddComponent<Engine::Image>().Rect().Stretch();
    scene.RunFrame();
    ASSERT_TRUE(control->IsPointerOverUiObjectMouse());

    Click(ScreenOf(box->GetTransform().Position()));
    EXPECT_FALSE(box->ActiveSelf());
}

// A station's tap area over its roof, on the tap layer, finding it on a spotlight with one
// mark per station.
class StationTapTest : public ScrollAndPinchTest {
protected:
    void SetUp() override {
        ScrollAndPinchTest::SetUp();
        StationSpotlightWidgets widgets;
        for (auto& mark : widgets.marks) {
            mark = &Hidden("Mark");
        }
        spotlight = &scene.CreateObject("Spotlight").AddComponent<StationSpotlight>();
        spotlight->Wire(widgets, Hub());
        auto& area = scene.CreateObject("Tap area");
        area.SetLayer(StationTapTarget::Layer());
        area.GetTransform().SetPosition(kRoof);
        area.AddComponent<Engine::BoxCollider>().size = {6, 3, 6};
        auto& target = area.AddComponent<StationTapTarget>();
        target.station = 5;
        target.spotlight = spotlight;
        scene.RunFrame();
    }
    static constexpr Vector3 kRoof{-10, 5, -6};

    StationSpotlight* spotlight = nullptr;
};

TEST_F(StationTapTest, AClickOnAStationShowsItsRow) {
    Click(ScreenOf(kRoof));
    EXPECT_EQ(spotlight->Marked(), 5);
}

// A drag ends on the station, or the click lands on the interface over it: no station.
TEST_F(StationTapTest, TheEndOfADragOrAClickOnTheInterfaceFindsNoStation) {
    const Vector2 at = ScreenOf(kRoof);
    Mapper().MouseButton(0, true, at + Vector2(ScrollAndPinch::kTapSlop * 3, 0));
    scene.RunFrame();
    Mapper().MouseButton(0, false, at);
    scene.RunFrame();
    EXPECT_EQ(spotlight->Marked(), -1) << "a drag";

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    scene.CreateObject("Cover", &canvas).AddComponent<Engine::Image>().Rect().Stretch();
    scene.RunFrame();
    Click(at);
    EXPECT_EQ(spotlight->Marked(), -1) << "a click on the interface";
}

// The tap area is not in the way of the parcels and the drone.
TEST_F(StationTapTest, AParcelUnderAStationsTapAreaIsStillTapped) {
    box->GetTransform().SetPosition(kRoof - Vector3(0, 4.5f, 0));
    scene.RunFrame();
    Click(ScreenOf(box->GetTransform().Position()));
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(spotlight->Marked(), -1);
}

// The ground point under the finger stays under it as it drags.
TEST_F(ScrollAndPinchTest, OneFingerDragsTheGroundUnderIt) {
    const Vector2 from{300, 500};
    const Vector2 to{420, 760};
    const Vector3 grabbed = GroundUnder(from);
    const float height = Camera().Position().y;
    Mapper().FingerDown(1, from);
    scene.RunFrame();
    Mapper().FingerMoved(1, to);
    scene.RunFrame();

    ExpectNear(GroundUnder(to), grabbed);
    EXPECT_NEAR(Camera().Position().y, height, 1e-3f);
}

// On a desktop the mouse with its left button held is the finger, and the wheel pinches
// around the pointer.
TEST_F(ScrollAndPinchTest, AMouseDragPansLikeAFinger) {
    const Vector2 from{300, 500};
    const Vector2 to{360, 420};
    const Vector3 grabbed = GroundUnder(from);
    Mapper().MouseButton(0, true, from);
    scene.RunFrame();
    Mapper().PointerMoved(to);
    scene.RunFrame();
    ExpectNear(GroundUnder(to), grabbed);
}

TEST_F(ScrollAndPinchTest, TheMouseWheelZoomsTowardThePointer) {
    LookDownFrom(60);
    const Vector2 pointer{500, 900};
    const Vector3 target = GroundUnder(pointer);
    Mapper().Wheel(1.0f, pointer);
    scene.RunFrame();
    const float zoom = Engine::InputMapper::kWheelZoomStep;
    ExpectNear(Camera().Position(), target + (Vector3{0, 60, 0} - target) / zoom);

    Mapper().Wheel(-1.0f, pointer);
    scene.RunFrame();
    ExpectNear(Camera().Position(), {0, 60, 0});
}

TEST_F(ScrollAndPinchTest, AFingerHeldStillDoesNotMoveTheCamera) {
    const Vector3 before = Camera().Position();
    Mapper().FingerDown(1, {300, 500});
    scene.RunFrames(10);
    EXPECT_EQ(Camera().Position(), before);
}

TEST_F(ScrollAndPinchTest, PlanePositionDeltaIsTheGroundMovedUnderAMovingTouch) {
    const Engine::Touch moving{0, {400, 700}, {100, 200}, Engine::TouchPhase::Moved};
    ExpectNear(control->PlanePositionDelta(moving),
               GroundUnder({300, 500}) - GroundUnder({400, 700}));
    const Engine::Touch still{0, {400, 700}, {100, 200}, Engine::TouchPhase::Stationary};
    EXPECT_EQ(control->PlanePositionDelta(still), Vector3::Zero());
}

TEST_F(ScrollAndPinchTest, ARayThatMissesThePlaneGivesTheZeroVector) {
    Camera().SetEulerAngles({-60, 0, 0});  // looking up at the sky
    EXPECT_EQ(control->PlanePosition({360, 640}), Vector3::Zero());
    const Engine::Touch moving{0, {400, 700}, {100, 200}, Engine::TouchPhase::Moved};
    EXPECT_EQ(control->PlanePositionDelta(moving), Vector3::Zero());
}

TEST_F(ScrollAndPinchTest, TheControlsObjectIsKeptInsideItsBounds) {
    ground->GetTransform().SetPosition({50, 3, -50});
    scene.RunFrame();
    EXPECT_EQ(ground->GetTransform().Position(), Vector3(10, 3, -10));

    control->minboundX = -100;
    control->maxboundZ = -20;
    ground->GetTransform().SetPosition({-70, 0, 5});
    scene.RunFrame();
    EXPECT_EQ(ground->GetTransform().Position(), Vector3(-70, 0, -20));
}

// While the first finger is over the UI the frame neither pans, pinches nor clamps.
TEST_F(ScrollAndPinchTest, AFingerOverTheUiMovesNothing) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    scene.CreateObject("Cover", &canvas).AddComponent<Engine::Image>().Rect().Stretch();
    ground->GetTransform().SetPosition({50, 0, 0});
    const Vector3 before = Camera().Position();
    TwoFingers({300, 500}, {400, 500}, {250, 600}, {500, 400});
    Mapper().FingerMoved(1, {200, 700});
    scene.RunFrame();

    EXPECT_EQ(Camera().Position(), before);
    EXPECT_EQ(ground->GetTransform().Position(), Vector3(50, 0, 0));
}

// Spreading two fingers by a ratio moves the camera toward the first finger's ground
// point by that ratio; pinching them moves it away.
TEST_F(ScrollAndPinchTest, APinchScalesTheCamerasDistanceToTheFirstFingersGroundPoint) {
    LookDownFrom(60);
    const Vector2 a{360, 640};
    TwoFingers(a, {460, 640}, a, {560, 640});
    const Vector3 p1 = GroundUnder(a);
    ExpectNear(Camera().Position(), p1 + (Vector3{0, 60, 0} - p1) / 2.0f);

    const Vector3 before = Camera().Position();
    Mapper().FingerMoved(2, {460, 640});
    scene.RunFrame();
    ExpectNear(Camera().Position(), p1 + (before - p1) * 2.0f);
}

// Below height 30 only zooming out works, above 110 only zooming in; the height is tested
// before the move.
TEST_F(ScrollAndPinchTest, PinchHeightLimits) {
    struct Case {
        float height;
        bool spread;
        bool moves;
    };
    for (const Case& c : {Case{25, true, false}, Case{25, false, true}, Case{120, false, false},
                          Case{120, true, true}, Case{31, true, true}, Case{109, false, true}}) {
        LookDownFrom(c.height);
        const Vector2 a{360, 640};
        const Vector2 b{460, 640};
        const Vector2 b1 = c.spread ? Vector2{510, 640} : Vector2{420, 640};
        TwoFingers(a, b, a, b1);
        EXPECT_EQ(Camera().Position().y != c.height, c.moves)
            << "height " << c.height << (c.spread ? " spreading" : " pinching");
        Mapper().FingerUp(1, a);
        Mapper().FingerUp(2, b1);
        scene.RunFrame();
    }
}

TEST_F(ScrollAndPinchTest, APinchFromHeightTwentyFiveEndsTheFrameBeforeTheClamp) {
    LookDownFrom(25);
    Mapper().FingerDown(1, {360, 640});
    Mapper().FingerDown(2, {460, 640});
    scene.RunFrame();
    ground->GetTransform().SetPosition({50, 0, 0});
    Mapper().FingerMoved(2, {560, 640});
    scene.RunFrame();
    EXPECT_EQ(ground->GetTransform().Position(), Vector3(50, 0, 0));
}

TEST_F(ScrollAndPinchTest, FingersThatStartedOnOnePointDoNotZoom) {
    LookDownFrom(60);
    TwoFingers({360, 640}, {360, 640}, {360, 640}, {560, 640});
    ExpectNear(Camera().Position(), {0, 60, 0}, 1e-3f);
}

// With turning allowed, the second finger circling the first turns the camera about the
// first finger's ground point by the angle swept on the ground; the ratio stays 1.
TEST_F(ScrollAndPinchTest, TwoFingersTurnTheCameraWhenRotateIsSet) {
    control->Rotate = true;
    LookDownFrom(60);
    const Vector2 a{360, 640};
    TwoFingers(a, {460, 640}, a, {360, 740});
    const Vector3 p1 = GroundUnder(a);
    ExpectNear(Camera().Position(), {0, 60, 0}, 1e-2f);
    EXPECT_NEAR(Camera().EulerAngles().y, 90.0f, 0.5f);
    ExpectNear(p1, {0, 0, 0}, 1e-3f);
}

TEST_F(ScrollAndPinchTest, WithoutRotateTwoFingersDoNotTurnTheCamera) {
    LookDownFrom(60);
    const Vector2 a{360, 640};
    TwoFingers(a, {460, 640}, a, {360, 740});
    EXPECT_NEAR(Camera().EulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(ScrollAndPinchTest, WithoutACameraSetTheMainCameraIsTaken) {
    auto& other = scene.CreateObject("Second ground");
    auto& second = other.AddComponent<ScrollAndPinch>();
    EXPECT_EQ(second.Camera.Get(), camera);
}

}  // namespace
}  // namespace Tycoon::Testing
