/*
 * Checks which messages a press on a UI element sends: a click after a short tap, or a long-touch
 * message during the hold and an up message at its end. TouchRig wires up a canvas, an element
 * with the control, and a listener whose registered operations append to a call list. Press and
 * Release drive the mouse through the input mapper and run frames, so a test is a sequence of
 * gestures followed by a comparison of that list, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/long_touch_control.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace {

using Engine::Scene;
using Engine::Vector2;
using Calls = std::vector<std::string>;

// Records the messages, with their argument.
class Listener : public Engine::Component {
public:
    Listener() {
        RegisterOperation("OnClickButton", &Listener::Click);
        RegisterOperation("OnLongTouch", &Listener::Long);
        RegisterOperation("OnPointerUp", &Listener::Up);
    }
    void Click(int index) { calls.push_back("click " + std::to_string(index)); }
    void Long(int index) { calls.push_back("long " + std::to_string(index)); }
    void Up(int index) { calls.push_back("up " + std::to_string(index)); }
    Calls calls;
};

// Records the messages that come without an argument.
class PlainListener : public Engine::Component {
public:
    // The operation names match Listener's, but these handlers take no parameter, which is the
    // form the control uses when its index is -1.
    PlainListener() {
        RegisterOperation("OnClickButton", &PlainListener::Click);
        RegisterOperation("OnLongTouch", &PlainListener::Long);
        RegisterOperation("OnPointerUp", &PlainListener::Up);
    }
    void Click() { calls.push_back("click"); }
    void Long() { calls.push_back("long"); }
    void Up() { calls.push_back("up"); }
    Calls calls;
};

// A 300 × 100 element centred at (360, 200) on a 720 × 1280 screen.
template <class L>
struct TouchRig {
    // Declared first because the members below are initialised in this order and each of them
    // needs a live scene.
    Scene scene;
    Engine::InputMapper& mapper = Engine::InputMapper::Of(scene);
    Tycoon::LongTouchControl& control = Make(scene);
    L& listener = scene.CreateObject("listener").template AddComponent<L>();

    explicit TouchRig(int index = 3) {
        control.iBtnIndex = index;
        control.eventListener = &listener.GetSceneObject();
        control.functionClick = "OnClickButton";
        control.functionPointerLongTouch = "OnLongTouch";
        control.functionPointerUp = "OnPointerUp";
        // Started last, once the control has its index, its listener and its operation names.
        scene.Start();
    }
    static Tycoon::LongTouchControl& Make(Scene& scene) {
        Engine::Screen::Of(scene).SetSize(720, 1280);
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        auto& button = scene.CreateObject("button", &canvas);
        button.AddComponent<Engine::Image>().Rect().Place({0, 0}, {300, 100}, {360, 200});
        return button.AddComponent<Tycoon::LongTouchControl>();
    }
    // One frame runs with the button down before the timed hold, so even 0.0 seconds leaves a
    // frame between press and release.
    void Press(Vector2 at, double seconds) {
        mapper.MouseButton(0, true, at);
        scene.RunFrame();
        scene.RunFor(seconds);
    }
    void Release(Vector2 at) {
        mapper.MouseButton(0, false, at);
        scene.RunFrame();
    }
};

// Hello: a short tap sends only the click message, with the button index.
TEST(LongTouchControl, HelloShortTapClicks) {
    TouchRig<Listener> rig;
    rig.Press({360, 200}, 0.05);
    rig.Release({360, 200});
    EXPECT_EQ(rig.listener.calls, Calls{"click 3"});
}

TEST(LongTouchControl, LongPressSendsLongAtItsTimeThenUpAndSwallowsTheClick) {
    TouchRig<Listener> rig;
    // Nothing has been sent after 0.1 s; a further 0.15 s brings the long message while the button
    // is still down.
    rig.Press({360, 200}, 0.1);
    EXPECT_TRUE(rig.listener.calls.empty());
    rig.scene.RunFor(0.15);
    EXPECT_EQ(rig.listener.calls, Calls{"long 3"});
    rig.Release({360, 200});
    EXPECT_EQ(rig.listener.calls, (Calls{"long 3", "up 3"}));
    EXPECT_FALSE(rig.control.IsLongTouch());
    rig.Press({360, 200}, 0.05);
    rig.Release({360, 200});
    EXPECT_EQ(rig.listener.calls, (Calls{"long 3", "up 3", "click 3"}));
}

TEST(LongTouchControl, WithoutIndexMessagesCarryNoArgument) {
    TouchRig<PlainListener> rig(-1);
    rig.Press({360, 200}, 0.3);
    rig.Release({360, 200});
    rig.Press({360, 200}, 0.0);
    rig.Release({360, 200});
    EXPECT_EQ(rig.listener.calls, (Calls{"long", "up", "click"}));
}

TEST(LongTouchControl, LongPressWithDragSendsUpAndEndsTheLongTouch) {
    TouchRig<Listener> rig;
    rig.Press({360, 200}, 0.3);
    // 60 pixels to the right is still inside the element, whose right edge is at 360 + 150 = 510.
    rig.mapper.PointerMoved({420, 200});
    rig.scene.RunFrame();
    rig.Release({420, 200});
    EXPECT_EQ(rig.listener.calls, (Calls{"long 3", "up 3"}));
    EXPECT_FALSE(rig.control.IsLongTouch());
}

TEST(LongTouchControl, LongPressReleasedOutsideLeavesTheNextPressCountedAsLong) {
    TouchRig<Listener> rig;
    // The press is 4 pixels inside the right edge at 510 and the release 4 pixels outside it, a
    // move of only 8 pixels. The up message still arrives, but no click follows to reset the
    // long-touch state.
    rig.Press({506, 200}, 0.3);
    rig.mapper.PointerMoved({514, 200});  // off the element's right edge, under the drag distance
    rig.scene.RunFrame();
    rig.Release({514, 200});
    EXPECT_EQ(rig.listener.calls, (Calls{"long 3", "up 3"}));
    EXPECT_TRUE(rig.control.IsLongTouch());
    // The next tap is taken for the end of a long press; its click clears the state.
    rig.Press({360, 200}, 0.0);
    rig.Release({360, 200});
    EXPECT_EQ(rig.listener.calls, (Calls{"long 3", "up 3", "up 3"}));
    EXPECT_FALSE(rig.control.IsLongTouch());
    rig.Press({360, 200}, 0.0);
    rig.Release({360, 200});
    EXPECT_EQ(rig.listener.calls.back(), "click 3");
}

TEST(LongTouchControl, EmptyNamesOrNoListenerSendNothing) {
    TouchRig<Listener> rig;
    // First an empty name with a listener present, then a long press with names set but no
    // listener. Both gestures run to the end, and the list must stay empty.
    rig.control.functionClick.clear();
    rig.Press({360, 200}, 0.0);
    rig.Release({360, 200});
    rig.control.eventListener = nullptr;
    rig.Press({360, 200}, 0.3);
    rig.Release({360, 200});
    EXPECT_TRUE(rig.listener.calls.empty());
}

}  // namespace
