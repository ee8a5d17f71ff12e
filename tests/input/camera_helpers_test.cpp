/*
 * Checks the components that drag, pan, limit and fit a camera by running a real scene and reading
 * back positions, sizes and viewports. CameraRig supplies the scene, a 720 x 1280 screen and a
 * tagged camera. Pointer events go into its InputMapper and take effect when the next frame runs,
 * so the input tests feed an event, run frames, then read a transform. The screen-fitting test
 * builds its own scene, because the screen size changes from case to case.
 */
#include <gtest/gtest.h>

#include "input/camera_drag.hpp"
#include "input/camera_limit.hpp"
#include "input/camera_move.hpp"
#include "input/cs_camera_size.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "tests/mathlib/vector_expect.hpp"

namespace {

using Engine::Camera;
using Engine::InputMapper;
using Engine::Scene;
using Engine::Vector2;
using Engine::Vector3;
using GameCore::Testing::ExpectNear;

constexpr float kTolerance = 1e-4f;

// Members are initialised in declaration order, so scene must stay first: both MakeCamera and
// InputMapper::Of need it. The two references are tied to that scene and must not be used after
// the rig is gone.
struct CameraRig {
    Scene scene;
    Camera& camera = MakeCamera(scene);
    InputMapper& mapper = InputMapper::Of(scene);

    static Camera& MakeCamera(Scene& scene) {
        Engine::Screen::Of(scene).SetSize(720, 1280);
        auto& object = scene.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        return object.AddComponent<Camera>();
    }
};

// Hello: dragging 10% of the screen width to the right moves 0.1 × dragSpeed every frame.
TEST(CameraDrag, HelloMovesWithTheDistanceFromThePress) {
    CameraRig rig;
    auto& mover = rig.scene.CreateObject("rig");
    mover.AddComponent<Tycoon::CameraDrag>();
    rig.mapper.MouseButton(0, true, {360, 640});
    rig.scene.RunFrame();
    rig.scene.RunFrames(2);
    ExpectNear(mover.GetTransform().Position(), {0, 0, 0});  // held still: no move
    // 72 of 720 pixels is 0.1 of the width. Three frames reach 1.5, so each adds 0.5 even though
    // the pointer has stopped again.
    rig.mapper.PointerMoved({432, 640});
    rig.scene.RunFrames(3);
    ExpectNear(mover.GetTransform().Position(), {1.5f, 0, 0});
    rig.mapper.PointerMoved({360, 768});  // 10% of the height up moves along world z
    rig.scene.RunFrame();
    ExpectNear(mover.GetTransform().Position(), {1.5f, 0, 0.5f});
    rig.mapper.MouseButton(0, false, {360, 768});
    rig.scene.RunFrames(3);
    ExpectNear(mover.GetTransform().Position(), {1.5f, 0, 0.5f});
}

TEST(CameraMove, PansTheMainCameraWhileTheSecondButtonIsHeld) {
    CameraRig rig;
    rig.camera.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    rig.scene.CreateObject("pan").AddComponent<Tycoon::CameraMove>();
    rig.mapper.MouseButton(1, true, {360, 640});
    rig.scene.RunFrame();
    rig.mapper.PointerMoved({432, 768});
    rig.scene.RunFrames(2);
    // Along the camera's own right (world -z after the turn) and up.
    ExpectNear(rig.camera.GetTransform().Position(), {0, 0.8f, -0.8f});
    rig.mapper.MouseButton(1, false, {432, 768});
    rig.scene.RunFrames(2);
    ExpectNear(rig.camera.GetTransform().Position(), {0, 0.8f, -0.8f});
    rig.mapper.MouseButton(0, true, {432, 768});  // the primary button does not pan
    rig.scene.RunFrames(2);
    ExpectNear(rig.camera.GetTransform().Position(), {0, 0.8f, -0.8f});
}

// The box centre is position plus offset, (1, 2) + (-1, -2) = (0, 0), so it spans -10 to 10 in x
// and -15 to 15 in y. The camera must stay half a view inside: 100 becomes 10 - 2.8125 = 7.1875,
// -100 becomes -15 + 5 = -10, and z is kept.
TEST(CameraLimit, KeepsTheVisibleRectangleInsideTheBox) {
    struct Case {
        Vector3 start, expected;
    };
    const float halfWidth = 5.0f * 9.0f / 16.0f;
    for (const Case& c :
         {Case{{0, 0, -10}, {0, 0, -10}}, Case{{100, -100, -10}, {10 - halfWidth, -15 + 5, -10}},
          Case{{-9, 14, -3}, {-10 + halfWidth, 15 - 5, -3}}}) {
        CameraRig rig;
        rig.camera.orthographic = true;
        rig.camera.orthographicSize = 5;
        auto& area = rig.scene.CreateObject("area");
        area.GetTransform().SetPosition({1, 2, 0});
        auto& box = area.AddComponent<Tycoon::BoxCollider2D>();
        box.offset = {-1, -2};
        box.size = {20, 30};
        auto& limit = rig.camera.GetSceneObject().AddComponent<Tycoon::CameraLimit>();
        limit.box2d = &box;
        rig.camera.GetTransform().SetPosition(c.start);
        rig.scene.RunFrame();
        ExpectNear(rig.camera.GetTransform().Position(), c.expected);
    }
}

// 1080 x 2340 shrinks to 720 x 1560. The viewport height is then 1280 / 1560 = 0.820513 and the
// width its inverse, 1.21875. Each origin is (1 - size) / 2, which centres the rectangle and goes
// negative when a side exceeds 1. 480 x 800 keeps its size.
TEST(csCameraSize, FitsTheWorkedScreens) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;
        Engine::Rect viewport;
    };
    for (const Case& c : {
             Case{1080, 1920, 720, 1280, {0, 0, 1, 1}},
             Case{1440, 2560, 720, 1280, {0, 0, 1, 1}},
             Case{1080, 2340, 720, 1560, {-0.109375f, 0.0897436f, 1.21875f, 0.820513f}},
             Case{1200, 1920, 800, 1280, {0.05f, -0.0555556f, 0.9f, 1.111111f}},
             Case{480, 800, 480, 800, {0.03125f, -0.0333333f, 0.9375f, 1.0666667f}},
         }) {
        Scene scene;
        Engine::Screen& screen = Engine::Screen::Of(scene);
        screen.SetSize(c.width, c.height);
        auto& object = scene.CreateObject("Main Camera");
        auto& camera = object.AddComponent<Camera>();
        // No frame runs after this: size and viewport must be in place as soon as the component is
        // added.
        object.AddComponent<Tycoon::csCameraSize>();
        EXPECT_EQ(screen.Width(), c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(screen.Height(), c.expectedHeight) << c.width << "x" << c.height;
        EXPECT_TRUE(screen.FullScreen());
        EXPECT_NEAR(camera.rect.x, c.viewport.x, kTolerance) << c.width << "x" << c.height;
        EXPECT_NEAR(camera.rect.y, c.viewport.y, kTolerance) << c.width << "x" << c.height;
        EXPECT_NEAR(camera.rect.width, c.viewport.width, kTolerance);
        EXPECT_NEAR(camera.rect.height, c.viewport.height, kTolerance);
    }
}

}  // namespace
