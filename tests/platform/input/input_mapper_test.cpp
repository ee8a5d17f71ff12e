/*
 * Checks how raw pointer, wheel, pinch, finger and key events turn into the per-frame input state
 * that game code reads. Events go into the mapper, and the next scene frame makes them visible
 * through the input object, so each test feeds events, runs a frame and then reads. Press and
 * release edges last for one frame, while held state lasts until the release. Mouse and touch are
 * two views of the same pointer, so tests often check both.
 */
#include "platform/input/input_mapper.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

namespace {

using Engine::Input;
using Engine::InputMapper;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

// The scene is declared first because the mapper and the input are both obtained from it.
struct Rig {
    Engine::Scene scene;
    InputMapper& mapper = InputMapper::Of(scene);
    const Input& input = Input::Of(scene);
};

// Hello: a click and drag of the left button is the first finger going down, moving and
// lifting, and the mouse button's down, held and up frames.
TEST(InputMapper, HelloTheMouseIsTheFirstFinger) {
    Rig rig;
    rig.mapper.MouseButton(0, true, {100, 200});
    rig.scene.RunFrame();
    ASSERT_EQ(rig.input.TouchCount(), 1);
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(rig.input.GetTouch(0).position, Vector2(100, 200));
    EXPECT_TRUE(rig.input.GetMouseButtonDown(0));
    EXPECT_TRUE(rig.input.GetMouseButton(0));

    rig.scene.RunFrame();
    // With no new event the finger stays down but changes phase, and the press edge from the frame
    // before is gone.
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(rig.input.GetMouseButtonDown(0));

    rig.mapper.PointerMoved({130, 190});
    rig.scene.RunFrame();
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: 130 - 100 = 30 and 190 - 200 =
    // -10.
    EXPECT_EQ(rig.input.GetTouch(0).deltaPosition, Vector2(30, -10));

    rig.mapper.MouseButton(0, false, {130, 190});
    rig.scene.RunFrame();
    // A lifted finger is still listed for one frame, so readers can see its Ended phase; the frame
    // after drops it.
    ASSERT_EQ(rig.input.TouchCount(), 1);
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(rig.input.GetMouseButtonUp(0));
    EXPECT_FALSE(rig.input.GetMouseButton(0));

    rig.scene.RunFrame();
    EXPECT_EQ(rig.input.TouchCount(), 0);
    EXPECT_FALSE(rig.input.GetMouseButtonUp(0));
}

TEST(InputMapper, APointerMovingWithoutAButtonIsNoFinger) {
    Rig rig;
    rig.mapper.PointerMoved({5, 6});
    // Button 1 produces a mouse press but no touch; in these tests the left button is the one that
    // acts as a finger.
    rig.mapper.MouseButton(1, true, {5, 6});
    rig.scene.RunFrame();
    EXPECT_EQ(rig.input.TouchCount(), 0);
    EXPECT_EQ(rig.input.MousePosition(), Engine::Vector3(5, 6, 0));
    EXPECT_TRUE(rig.input.GetMouseButtonDown(1));
}

TEST(InputMapper, AClickWithinOneFrameIsSeenDownAndUp) {
    Rig rig;
    rig.mapper.MouseButton(0, true, {10, 10});
    rig.mapper.MouseButton(0, false, {10, 10});
    rig.scene.RunFrame();
    // Both edges are reported in the same frame, while the held state shows only where the button
    // ended up. Without this a quick click would be lost between frames.
    EXPECT_TRUE(rig.input.GetMouseButtonDown(0));
    EXPECT_TRUE(rig.input.GetMouseButtonUp(0));
    EXPECT_FALSE(rig.input.GetMouseButton(0));
}

// The wheel pinches around the pointer: finger 0 stays at the pointer, finger 1 moves
// away from it (zoom in) or toward it (zoom out), so the pinch ratio is the zoom step.
TEST(InputMapper, TheWheelIsAPinchAroundThePointer) {
    struct Case {
        float notches;
        float ratio;
    };
    // Each notch multiplies the zoom by 1.1, so two give 1.1 * 1.1 = 1.21, and a notch back gives
    // the inverse, 1 / 1.1.
    for (const Case& c : {Case{1, 1.1f}, Case{-1, 1 / 1.1f}, Case{2, 1.21f}}) {
        Rig rig;
        rig.mapper.Wheel(c.notches, {300, 400});
        rig.scene.RunFrame();
        ASSERT_EQ(rig.input.TouchCount(), 2) << c.notches;
        const auto& t0 = rig.input.GetTouch(0);
        const auto& t1 = rig.input.GetTouch(1);
        EXPECT_EQ(t0.position, Vector2(300, 400));
        EXPECT_EQ(t0.phase, TouchPhase::Stationary);
        EXPECT_EQ(t1.phase, TouchPhase::Moved);
        const float now = Vector2::Distance(t0.position, t1.position);
        // Subtracting the delta gives finger 1's position in the previous frame. Finger 0 is
        // stationary, so its position serves for both distances.
        const float before = Vector2::Distance(t0.position, t1.position - t1.deltaPosition);
        EXPECT_NEAR(now / before, c.ratio, 1e-4) << c.notches;

        // The wheel has no release event, so the two fingers of the pinch must disappear by
        // themselves on the next frame.
        rig.scene.RunFrame();
        EXPECT_EQ(rig.input.TouchCount(), 0);
    }
}

TEST(InputMapper, ATrackpadPinchSpreadsTheFingersByItsRatio) {
    Rig rig;
    rig.mapper.Pinch(0.8f, {50, 60});
    rig.scene.RunFrame();
    ASSERT_EQ(rig.input.TouchCount(), 2);
    const auto& t1 = rig.input.GetTouch(1);
    // The fingers' spread is measured along x from the pinch centre at 50, as the new distance
    // divided by the old one; 0.8 means they moved closer.
    EXPECT_NEAR((t1.position.x - 50) / (t1.position.x - t1.deltaPosition.x - 50), 0.8f, 1e-4);
}

TEST(InputMapper, RealFingersKeepTheirIdsAndTheFirstDrivesThePointer) {
    Rig rig;
    rig.mapper.FingerDown(1001, {10, 10});
    rig.mapper.FingerDown(1002, {50, 50});
    rig.scene.RunFrame();
    ASSERT_EQ(rig.input.TouchCount(), 2);
    // The platform's ids, 1001 and 1002, are replaced by small ones counted from 0 in order of
    // arrival.
    EXPECT_EQ(rig.input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(rig.input.GetTouch(1).fingerId, 1);
    EXPECT_TRUE(rig.input.GetMouseButtonDown(0));

    rig.mapper.FingerMoved(1002, {60, 40});
    rig.mapper.FingerUp(1001, {12, 10});
    rig.scene.RunFrame();
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(rig.input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(rig.input.GetTouch(1).deltaPosition, Vector2(10, -10));
    EXPECT_TRUE(rig.input.GetMouseButtonUp(0));
    // The pointer ends where the first finger lifted, (12, 10), although the second finger moved
    // in the same frame.
    EXPECT_EQ(rig.input.MousePosition(), Engine::Vector3(12, 10, 0));

    rig.mapper.FingerDown(1003, {0, 0});
    rig.scene.RunFrame();
    ASSERT_EQ(rig.input.TouchCount(), 2);
    // The ended finger has left the list, so the remaining one moves up to index 0. An index is
    // therefore no stable identity across frames; fingerId is what to follow.
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(rig.input.GetTouch(1).fingerId, 0);  // the freed id is reused
    EXPECT_EQ(rig.input.GetTouch(1).phase, TouchPhase::Began);
}

TEST(InputMapper, KeysAndTheBackKey) {
    Rig rig;
    rig.mapper.Key(KeyCode::Escape, true);
    rig.scene.RunFrame();
    EXPECT_TRUE(rig.input.BackKeyDown());
    EXPECT_TRUE(rig.input.GetKey(KeyCode::Escape));
    rig.scene.RunFrame();
    // The back key reports only the press, so it is false on the second frame although Escape is
    // still held.
    EXPECT_FALSE(rig.input.BackKeyDown());
    EXPECT_TRUE(rig.input.GetKey(KeyCode::Escape));
    rig.mapper.Key(KeyCode::Escape, false);
    rig.scene.RunFrame();
    EXPECT_TRUE(rig.input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(rig.input.GetKey(KeyCode::Escape));
}

}  // namespace
