/*
 * Tests the camera math on plain view values, without a scene. Positions, rotations and pixel
 * rectangles are chosen so that the expected results can be worked out by hand: a tilted view of
 * the ground, a view at the origin, and rays cast against the ground plane. Points are also sent
 * to the screen and back, in perspective and orthographic projection.
 */
#include "platform/render/camera_view.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::CameraView;
using Engine::Plane;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector3;

// A camera 10 up and 10 back, tilted 45 degrees down onto the ground, on an 800x600 screen.
CameraView TiltedCamera() {
    CameraView view;
    // Equal height and distance with a 45 degree tilt put the origin exactly on the view axis.
    view.position = {0, 10, -10};
    view.rotation = Quaternion::Euler(45, 0, 0);
    view.pixelRect = Rect(0, 0, 800, 600);
    return view;
}

TEST(CameraView, HelloTheGroundPointLookedAtIsTheScreenCentre) {
    const CameraView view = TiltedCamera();
    const Vector3 screen = view.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.x, 400, 1e-3);
    EXPECT_NEAR(screen.y, 300, 1e-3);
    // The screen point's z is the depth in world units. On the view axis this equals the distance
    // to the camera, here the root of 200, about 14.14.
    EXPECT_NEAR(screen.z, Vector3::Distance(view.position, {0, 0, 0}), 1e-3);
}

TEST(CameraView, WorldToScreenAndBackGivesThePoint) {
    for (bool ortho : {false, true}) {
        CameraView view = TiltedCamera();
        view.lens.orthographic = ortho;
        // The rectangle does not start at zero, so its offset has to be added one way and taken
        // off the other.
        view.pixelRect = Rect(100, 50, 640, 480);
        for (Vector3 p : {Vector3(1, 0, 2), Vector3(-4, 3, 7), Vector3(6, -1, -2)}) {
            const Vector3 screen = view.WorldToScreenPoint(p);
            // The whole screen point is passed back, since its z says how far along the line of
            // sight the point lies.
            EXPECT_TRUE(Vector3::Approximately(view.ScreenToWorldPoint(screen), p, 1e-3f))
                << (ortho ? "orthographic " : "perspective ") << p << " via " << screen;
        }
    }
}

TEST(CameraView, ARayThroughAScreenPointHitsTheGroundWhereThatPointIs) {
    const CameraView view = TiltedCamera();
    const Plane ground(Vector3::Up(), Vector3::Zero());
    for (Vector3 target : {Vector3(3, 0, 4), Vector3(-5, 0, 1), Vector3(0, 0, 0)}) {
        const Vector3 screen = view.WorldToScreenPoint(target);
        const Engine::Ray ray = view.ScreenPointToRay(screen);
        float enter = 0;
        // Raycast writes the distance along the ray into enter, which GetPoint turns into the hit
        // point. The assertion stops the test on a miss, when there would be no hit to compare.
        ASSERT_TRUE(ground.Raycast(ray, enter)) << target;
        EXPECT_TRUE(Vector3::Approximately(ray.GetPoint(enter), target, 1e-3f))
            << target << " hit at " << ray.GetPoint(enter);
    }
}

TEST(CameraView, AnUpwardRayMissesTheGround) {
    CameraView view = TiltedCamera();
    view.rotation = Quaternion::Euler(20, 0, 0);
    const Plane ground(Vector3::Up(), Vector3::Zero());
    float enter = 0;
    // The top edge of the screen looks 10 degrees above the horizon (half the field of
    // view is 30), the bottom edge 50 degrees below it.
    EXPECT_FALSE(ground.Raycast(view.ScreenPointToRay({400, 600, 0}), enter));
    // Screen y counts from the bottom, so y = 0 is the lower edge, which does look down at the
    // ground.
    EXPECT_TRUE(ground.Raycast(view.ScreenPointToRay({400, 0, 0}), enter));
}

TEST(CameraView, OrthographicViewportSpansTheSizeTimesTheAspect) {
    CameraView view;
    view.lens.orthographic = true;
    view.lens.orthographicSize = 5;
    view.pixelRect = Rect(0, 0, 1000, 500);
    // The size is half the height, 5 units, and the aspect is 1000 / 500 = 2, so half the width is
    // 10. With the view at the origin, the corner (1, 1) at depth 2 is (10, 5, 2).
    EXPECT_TRUE(Vector3::Approximately(view.ViewportToWorldPoint({1, 1, 2}), {10, 5, 2}));
    EXPECT_TRUE(Vector3::Approximately(view.ViewportToWorldPoint({0, 0, 2}), {-10, -5, 2}));
    // 250 / 1000 and 125 / 500 both give 0.25.
    EXPECT_TRUE(
        Vector3::Approximately(view.ScreenToViewportPoint({250, 125, 0}), {0.25f, 0.25f, 0}));
}

TEST(CameraView, ProjectionKeepsDepthBetweenTheClipPlanes) {
    for (bool ortho : {false, true}) {
        CameraView view;
        view.lens.orthographic = ortho;
        view.pixelRect = Rect(0, 0, 100, 100);
        const auto p = view.ProjectionMatrix();
        // Points in front of the camera have positive z here, and the near plane maps to -1, the
        // far plane to 1. In perspective that holds only after the division by w, so MultiplyPoint
        // has to include it.
        EXPECT_NEAR(p.MultiplyPoint({0, 0, view.lens.nearClipPlane}).z, -1, 1e-4);
        EXPECT_NEAR(p.MultiplyPoint({0, 0, view.lens.farClipPlane}).z, 1, 1e-3);
    }
}

}  // namespace
