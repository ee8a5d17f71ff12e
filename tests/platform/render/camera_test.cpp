/*
 * Checks which camera counts as the main one and how a camera component turns world points into
 * screen points and back. The conversions depend on three things kept in different places: the
 * object's transform, the scene's screen size and the camera's own rectangle.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/render/screen.hpp"

namespace {

using Engine::Camera;
using Engine::Vector3;

TEST(Camera, MainIsTheTaggedCameraElseTheFirst) {
    Engine::Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);
    auto& first = scene.CreateObject("Overlay").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &first);
    auto& tagged = scene.CreateObject("Main");
    tagged.SetTag("MainCamera");
    auto& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &main);
    // An inactive object's camera is passed over even when tagged, so the choice falls back to the
    // first one.
    tagged.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &first);
}

TEST(Camera, ConversionsFollowTheObjectAndTheScreen) {
    Engine::Scene scene;
    Engine::Screen::Of(scene).SetSize(400, 800);
    auto& object = scene.CreateObject("Camera");
    object.GetTransform().SetPosition({0, 20, -20});
    object.GetTransform().LookAt(Vector3::Zero());
    auto& camera = object.AddComponent<Camera>();
    camera.rect = Engine::Rect(0.5f, 0, 0.5f, 1);  // the right half of the screen

    // On a 400x800 screen, x and width are both 0.5 * 400 = 200.
    EXPECT_EQ(camera.PixelRect(), Engine::Rect(200, 0, 200, 800));
    const Vector3 centre = camera.WorldToScreenPoint(Vector3::Zero());
    // The camera looks at the origin, so it lands in the middle of the rectangle: 200 + 100
    // across, 800 / 2 up.
    EXPECT_NEAR(centre.x, 300, 1e-3);
    EXPECT_NEAR(centre.y, 400, 1e-3);

    // Moves without turning, so the point looked at shifts by the same 5 along x and stays at the
    // same pixel.
    object.GetTransform().SetPosition({5, 20, -20});
    const Vector3 moved = camera.WorldToScreenPoint({5, 0, 0});
    EXPECT_NEAR(moved.x, 300, 1e-3);
    EXPECT_NEAR(moved.y, 400, 1e-3);
    // The way back needs the depth that moved carries in z.
    const Vector3 back = camera.ScreenToWorldPoint(moved);
    EXPECT_TRUE(Vector3::Approximately(back, {5, 0, 0}, 1e-3f)) << back;
}

}  // namespace
