/*
 * Feeds hand-made SDL events to an input adapter and checks what the game sees as mouse, touches
 * and keys. Events go through Handle into the shared mapper, and the results are read from the
 * scene's Input only after Sample has closed the frame. A test therefore sends a batch, samples
 * once and then asserts; sending more and sampling again plays the next frame. Mouse coordinates
 * arrive in window points and finger coordinates as fractions of the surface, while expected
 * positions are pixels counted from the bottom left.
 */
#include "platform/sdl/sdl_input.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::SdlInput;
using Engine::TouchPhase;
using Engine::Vector2;

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // Strict absolute tolerance on each axis, so a NaN coordinate fails the comparison and is
    // reported with both values.
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

constexpr SDL_TouchID kTouchScreen = 1;
constexpr SDL_TouchID kTrackpad = 2;

// A high-density window: 270x480 points over 540x960 pixels. Device 1 is a touch
// screen, anything else a trackpad. No SDL initialisation: events are made by hand.
struct Rig {
    // Declaration order matters: mapper and input are looked up from the scene, and sdl is built
    // on mapper, so scene must be constructed first and destroyed last.
    Engine::Scene scene;
    Engine::InputMapper& mapper = Engine::InputMapper::Of(scene);
    SdlInput sdl{mapper, [](SDL_TouchID id) { return id == kTouchScreen; }};
    const Input& input = Input::Of(scene);

    // Sizes are set before the first event, because points can't be turned into pixels without
    // them; here the factor is 540 / 270 = 2 on both axes.
    Rig() { sdl.SetWindowSize(270, 480, 540, 960); }

    // Handle must return true even for an event that is recognised and then dropped, such as a
    // mouse event made from a touch.
    void Send(SDL_Event event) { EXPECT_TRUE(sdl.Handle(event)); }
    void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        Send(e);
    }
    void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    void Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = y;
        // The whole-number field gets the same amount cut towards zero, so a fraction of a notch
        // survives only in preciseY.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = direction;
        Send(e);
    }
    void Finger(Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Send(e);
    }
    // Horizontal gap from touch 0 to touch 1, in pixels. It is zero unless exactly two touches
    // exist, and positive when touch 1 is to the right.
    float Spread() const {
        return input.TouchCount() == 2 ? input.GetTouch(1).position.x - input.GetTouch(0).position.x
                                       : 0.0f;
    }
};

TEST(SdlInput, HelloAClickInWindowPointsIsAFingerInScreenPixels) {
    Rig rig;
    rig.Motion(100, 400);
    rig.Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 400);
    rig.mapper.Sample();
    // Twice the points across; y flipped to count from the bottom.
    EXPECT_TRUE(Near({rig.input.MousePosition().x, rig.input.MousePosition().y}, {200, 160}));
    EXPECT_TRUE(rig.input.GetMouseButtonDown(0));
    ASSERT_EQ(rig.input.TouchCount(), 1);
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Began);

    // Left release and right press fall into one frame, so both edges must be visible after a
    // single Sample.
    rig.Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 400);
    rig.Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 110, 400);
    rig.mapper.Sample();
    EXPECT_TRUE(rig.input.GetMouseButtonUp(0));
    EXPECT_TRUE(rig.input.GetMouseButtonDown(1));
}

TEST(SdlInput, MouseEventsMadeUpFromTouchesAreDropped) {
    Rig rig;
    rig.Motion(10, 10);
    // SDL_TOUCH_MOUSEID marks mouse events that SDL derives from a touch. Taking them as well as
    // the finger events would count one touch twice, so the pointer must stay where the real
    // motion left it: (10, 10) becomes (20, (480 - 10) * 2 = 940).
    rig.Motion(200, 200, SDL_TOUCH_MOUSEID);
    rig.Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 200, SDL_TOUCH_MOUSEID);
    rig.mapper.Sample();
    EXPECT_TRUE(Near({rig.input.MousePosition().x, rig.input.MousePosition().y}, {20, 940}));
    EXPECT_FALSE(rig.input.GetMouseButton(0));
    EXPECT_EQ(rig.input.TouchCount(), 0);
}

TEST(SdlInput, TouchScreenFingersAreFingersAtTheirScreenPositions) {
    Rig rig;
    rig.Finger(SDL_FINGERDOWN, kTouchScreen, 7, 0.5f, 0.25f);
    rig.Finger(SDL_FINGERDOWN, kTouchScreen, 9, 0.1f, 0.9f);
    rig.mapper.Sample();
    ASSERT_EQ(rig.input.TouchCount(), 2);
    // Fractions scale by the pixel size and y is flipped: 0.5 * 540 = 270 and (1 - 0.25) * 960 =
    // 720.
    EXPECT_TRUE(Near(rig.input.GetTouch(0).position, {270, 720}));
    EXPECT_TRUE(Near(rig.input.GetTouch(1).position, {54, 96}));

    rig.Finger(SDL_FINGERMOTION, kTouchScreen, 7, 0.6f, 0.25f);
    rig.Finger(SDL_FINGERUP, kTouchScreen, 9, 0.1f, 0.9f);
    rig.mapper.Sample();
    // A lifted finger is still counted in the frame that ends it, with phase Ended.
    ASSERT_EQ(rig.input.TouchCount(), 2);
    EXPECT_EQ(rig.input.GetTouch(0).phase, TouchPhase::Moved);
    // Movement since the previous sample: (0.6 - 0.5) * 540 = 54 pixels across and none up.
    EXPECT_TRUE(Near(rig.input.GetTouch(0).deltaPosition, {54, 0}));
    EXPECT_EQ(rig.input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST(SdlInput, TwoTrackpadFingersMovingApartPinchAroundThePointer) {
    Rig rig;
    // Places the pointer at the middle of the window, pixel (270, 480), where the first finger of
    // the pinch is expected below.
    rig.Motion(135, 240);
    rig.Finger(SDL_FINGERDOWN, kTrackpad, 1, 0.4f, 0.5f);
    rig.Finger(SDL_FINGERDOWN, kTrackpad, 2, 0.6f, 0.5f);
    rig.mapper.Sample();
    // Trackpad fingers are not screen touches.
    EXPECT_EQ(rig.input.TouchCount(), 0);

    rig.Finger(SDL_FINGERMOTION, kTrackpad, 2, 0.8f, 0.5f);  // 0.2 apart -> 0.4 apart
    rig.mapper.Sample();
    ASSERT_EQ(rig.input.TouchCount(), 2);
    EXPECT_TRUE(Near(rig.input.GetTouch(0).position, {270, 480}));
    // The gap shows the zoom factor for this frame: fingers going from 0.2 to 0.4 apart give 0.4 /
    // 0.2 = 2 spans.
    EXPECT_FLOAT_EQ(rig.Spread(), 2.0f * Engine::InputMapper::kPinchSpan);

    rig.Finger(SDL_FINGERMOTION, kTrackpad, 1, 0.6f, 0.5f);  // 0.4 apart -> 0.2 apart
    rig.mapper.Sample();
    // Measured against the previous frame's distance, not the one at touch-down: 0.2 / 0.4 = 0.5,
    // where the starting distance would give 1.
    EXPECT_FLOAT_EQ(rig.Spread(), 0.5f * Engine::InputMapper::kPinchSpan);
}

TEST(SdlInput, TheWheelZoomsInAwayFromThePlayerUnlessFlipped) {
    struct Case {
        float notches;
        Uint32 direction;
        bool zoomsIn;
    };
    // A flipped direction reverses the meaning of the sign, so +1 notch must then zoom out as -1
    // does normally. A gap wider than kPinchSpan means zooming in.
    for (const Case& c :
         {Case{1, SDL_MOUSEWHEEL_NORMAL, true}, Case{-1, SDL_MOUSEWHEEL_NORMAL, false},
          Case{1, SDL_MOUSEWHEEL_FLIPPED, false}}) {
        // A fresh rig for each case keeps the pinch of one from carrying over into the next.
        Rig rig;
        rig.Wheel(c.notches, c.direction);
        rig.mapper.Sample();
        EXPECT_EQ(rig.Spread() > Engine::InputMapper::kPinchSpan, c.zoomsIn)
            << c.notches << " notches, direction " << c.direction;
    }
}

TEST(SdlInput, KeysByMeaningWithRepeatsIgnored) {
    Rig rig;
    rig.Key(SDL_KEYDOWN, SDLK_ESCAPE);
    rig.Key(SDL_KEYDOWN, SDLK_p);
    rig.mapper.Sample();
    EXPECT_TRUE(rig.input.BackKeyDown());
    EXPECT_TRUE(rig.input.GetKeyDown(KeyCode::P));

    // A repeat from a held key must not count as a new press: GetKeyDown stays false while GetKey
    // still reports it held.
    rig.Key(SDL_KEYDOWN, SDLK_p, 1);
    rig.mapper.Sample();
    EXPECT_FALSE(rig.input.GetKeyDown(KeyCode::P));
    EXPECT_TRUE(rig.input.GetKey(KeyCode::P));

    rig.Key(SDL_KEYUP, SDLK_p);
    rig.mapper.Sample();
    EXPECT_TRUE(rig.input.GetKeyUp(KeyCode::P));

    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Several SDL keys can share one KeyCode, as the keypad's Enter does with Return, and a key
    // with no counterpart maps to None.
    for (const Case& c :
         {Case{SDLK_7, KeyCode::Alpha7}, Case{SDLK_F5, KeyCode::F5},
          Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_AC_BACK, KeyCode::Escape},
          Case{SDLK_KP_ENTER, KeyCode::Return}, Case{SDLK_CAPSLOCK, KeyCode::None}}) {
        EXPECT_EQ(SdlInput::MapKey(c.sdl), c.key) << "SDL key " << c.sdl;
    }
}

TEST(SdlInput, OtherEventsAreNotInput) {
    Rig rig;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // False tells the caller that the event was not consumed as input.
    EXPECT_FALSE(rig.sdl.Handle(e));
}

}  // namespace
