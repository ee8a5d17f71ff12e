/*
 * Checks the helpers that build textured quads and number text as meshes, and those that work on
 * cameras, renderers and animators. The quad tests start from plain vectors of vertices, texture
 * coordinates and indices, then move on to meshes attached to scene objects. Every quad uses four
 * vertices and six indices, so quad n starts at vertex 4n and index 6n. Expected corners and
 * texture cells are worked out by hand from sizes and offsets. The camera and animator tests build
 * a small scene each and, for animation, run it forward by simulated time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mathlib/utility/utility.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/renderer.hpp"
#include "tests/mathlib/vector_expect.hpp"

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using GameCore::Align;
using GameCore::BattleTextType;
using GameCore::PlaneAxis;
using GameCore::Utility;
using GameCore::Testing::ExpectNear;

// Hello: one quad is four corners around its anchor, texture counted from the top-left.
TEST(UtilityQuads, HelloSecondQuadOfASequence) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Index 1 asks for the second quad while the vectors are still empty, so the call has to grow
    // them to room for two quads: 8 vertices and 12 indices.
    Utility::CreateSequencePlane(vertices, uvs, triangles, 1, Quaternion::Identity(), {10, 0, 0},
                                 {2, 4}, {0.25f, 0.5f}, {0.5f, 0.75f});
    ASSERT_EQ(vertices.size(), 8u);
    ASSERT_EQ(triangles.size(), 12u);
    // The centre (10, 0, 0) plus or minus half of the size 2 by 4, counter-clockwise from the
    // bottom-left corner.
    const Vector3 corners[4] = {{9, -2, 0}, {11, -2, 0}, {11, 2, 0}, {9, 2, 0}};
    // The texture arguments count v downwards while the stored v counts upwards, so 0.5 to 0.75
    // from the top becomes 1 - 0.75 = 0.25 at the bottom corners and 1 - 0.5 = 0.5 at the top
    // ones.
    const Vector2 texture[4] = {{0.25f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.5f}};
    for (int k = 0; k < 4; ++k) {
        ExpectNear(vertices[4 + k], corners[k]);
        ExpectNear(uvs[4 + k], texture[k]);
    }
    // The pattern 2, 1, 0, 2, 0, 3 shifted by the four vertices of the quad before it.
    EXPECT_EQ(std::vector<int>(triangles.begin() + 6, triangles.end()),
              (std::vector<int>{6, 5, 4, 6, 4, 7}));
}

TEST(UtilityQuads, CreatePlaneIsQuadZeroOverTheWholeTexture) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    Utility::CreatePlane(vertices, uvs, triangles, Quaternion::Euler(0, 0, 90), {}, {2, 2});
    ExpectNear(vertices[0], {1, -1, 0});  // (-1, -1) turned a quarter counter-clockwise
    ExpectNear(uvs[0], {0, 0});
    ExpectNear(uvs[2], {1, 1});
    EXPECT_EQ(triangles, (std::vector<int>{2, 1, 0, 2, 0, 3}));
}

TEST(UtilityQuads, GeneratorPlaneAlignsAndTurns) {
    struct Case {
        PlaneAxis axis;
        Align align;
        Vector3 firstCorner;
    };
    // The plane is 4 wide and 2 high. Align moves it only along its width: the first corner is at
    // -2 when centred, 0 when the plane starts at the origin and -4 when it ends there, while the
    // height stays centred at -1. With XZ the height runs along z instead of y.
    for (const Case& c :
         {Case{PlaneAxis::XY, Align::CENTER, {-2, -1, 0}},
          Case{PlaneAxis::XY, Align::MIN, {0, -1, 0}}, Case{PlaneAxis::XY, Align::MAX, {-4, -1, 0}},
          Case{PlaneAxis::XZ, Align::CENTER, {-2, 0, -1}}}) {
        Engine::Scene scene;
        auto& object = scene.CreateObject("plane");
        auto mesh = Utility::GeneratorPlane(object, 4, 2, c.axis, c.align);
        ASSERT_EQ(mesh->Vertices().size(), 4u);
        ExpectNear(mesh->Vertices()[0], c.firstCorner);
        // The filter must hold the returned mesh itself, not an equal copy.
        EXPECT_EQ(object.GetComponent<Engine::MeshFilter>()->sharedMesh, mesh);
        EXPECT_NE(object.GetComponent<Engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(mesh->Normals().size(), 4u);
    }
}

// Digits sit side by side, w = 38/42 of the text size wide, starting at half the width.
TEST(UtilityText, DigitQuadsAndTheirAtlasCells) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("damage");
    auto mesh = Utility::GeneratorText(BattleTextType::ZOMBIE_DAMAGE, object, "4x", 42);
    ASSERT_EQ(mesh->Vertices().size(), 8u);
    // At text size 42 the ratio 38/42 gives a width of exactly 38. The first digit then spans x
    // from 19 to 57 and the second from 57 to 95.
    const float w = 38.0f;
    const float total = 2 * w;
    // Quad 0: centre (total/2, 21); quad 1: one width further.
    ExpectNear(mesh->Vertices()[0], {total / 2 - w / 2, 0, 0});
    ExpectNear(mesh->Vertices()[6], {total / 2 + w + w / 2, 42, 0});
    // One digit cell is 38 by 42 texels in a 512 by 256 texture. Rows are counted from the top, so
    // the lower edge of row 1 is at v = 1 - 2 * cellV.
    const float cellU = 38.0f / 512.0f, cellV = 42.0f / 256.0f;
    // '4' in row 1: texture range (4, 1) to (5, 2) cells.
    ExpectNear(mesh->Uv()[0], {4 * cellU, 1 - 2 * cellV});
    ExpectNear(mesh->Uv()[2], {5 * cellU, 1 - cellV});
    // 'x' is not a digit and reads as 0.
    ExpectNear(mesh->Uv()[4], {0, 1 - 2 * cellV});
    ExpectNear(mesh->Uv()[6], {cellU, 1 - cellV});
}

TEST(UtilityText, ExperienceTextStartsWithItsWord) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("exp");
    auto mesh = Utility::GeneratorText(BattleTextType::EXP, object, "7", 46);
    ASSERT_EQ(mesh->Vertices().size(), 8u);
    const float w = 38.0f / 42.0f * 46.0f;
    // The word counts as one character here, so the single digit "7" gives a total of two widths,
    // about 83.2.
    const float total = 2 * w;
    const float wordWidth = 94.0f;
    // The word quad: 94 wide, centred at (total/2 - 94, 23).
    ExpectNear(mesh->Vertices()[0], {total / 2 - wordWidth - wordWidth / 2, 0, 0});
    ExpectNear(mesh->Vertices()[2], {total / 2 - wordWidth / 2, 46, 0});
    // The word's picture starts ten digit cells to the right and two down, and covers 94 by 46
    // texels.
    const float p = 10 * 38.0f / 512.0f, q = 2 * 42.0f / 256.0f;
    ExpectNear(mesh->Uv()[0], {p, 1 - (q + 46.0f / 256.0f)});
    ExpectNear(mesh->Uv()[2], {p + 94.0f / 512.0f, 1 - q});
    // The digit follows as quad 1, the first character, centred at total/2.
    ExpectNear(mesh->Vertices()[4], {total / 2 - w / 2, 0, 0});
    EXPECT_EQ(mesh->Triangles().size(), 12u);
    // A new text replaces the mesh on the same holder.
    auto again = Utility::GeneratorText(BattleTextType::EXP, object, "77", 46);
    EXPECT_EQ(object.GetComponents<Engine::MeshFilter>().size(), 1u);
    EXPECT_EQ(object.GetComponents<Engine::MeshRenderer>().size(), 1u);
    EXPECT_EQ(object.GetComponent<Engine::MeshFilter>()->sharedMesh, again);
}

TEST(UtilityCamera, CameraToCameraKeepsTheViewportPosition) {
    Engine::Scene scene;
    auto& world = scene.CreateObject("world").AddComponent<Engine::Camera>();
    world.orthographic = true;
    world.orthographicSize = 5;
    world.GetTransform().SetPosition({0, 0, -10});
    auto& ui = scene.CreateObject("ui").AddComponent<Engine::Camera>();
    ui.orthographic = true;
    ui.orthographicSize = 10;
    // The cameras differ in position as well as in size, so the result must also move from x = 0
    // to x = 100.
    ui.GetTransform().SetPosition({100, 0, -10});
    // Half way up the world camera's view is half way up the UI camera's, twice as tall.
    ExpectNear(Utility::CameraToCamera(world, ui, {0, 2.5f, 0}), {100, 5, 0});
}

TEST(UtilityCamera, SetAlphaReachesEveryRendererBelow) {
    Engine::Scene scene;
    auto& root = scene.CreateObject("root");
    auto& hidden = scene.CreateObject("hidden", &root);
    // An inactive child is included on purpose: a search that visits active objects only would
    // leave its alpha at 1.
    hidden.SetActive(false);
    for (Engine::SceneObject* object : {&root, &hidden}) {
        // Each object gets a material of its own, so changing one cannot hide that the other was
        // missed.
        object->AddComponent<Engine::MeshRenderer>().SetMaterial(
            Engine::Material::Create("Standard", Engine::Color(0.2f, 0.4f, 0.6f, 1)));
    }
    Utility::SetAlpha(root, 0.25f);
    for (Engine::SceneObject* object : {&root, &hidden}) {
        const Engine::Color c =
            object->GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetMainColor();
        EXPECT_EQ(c, Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    }
}

TEST(UtilityAnimation, ThePlayingClipUntilAOneShotClipEnds) {
    // "Pop" lasts 0.5 seconds and does not loop, while "Idle" lasts 1 second and does.
    auto once =
        std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{"Pop", 0.5f, false, {}});
    auto idle = std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{"Idle", 1, true, {}});
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->states = {{"Pop", once}, {"Idle", idle}, {"Still", nullptr}};
    Engine::Scene scene;
    auto& animator = scene.CreateObject("box").AddComponent<Engine::Animator>();
    animator.controller = controller;
    // No Play call comes first, so this frame has to start the animator in its first state, "Pop".
    scene.RunFrame();
    EXPECT_EQ(Utility::GetCurrentPlayingAnimationClip(animator), "Pop");
    // 0.6 seconds passes the end of "Pop", after which no clip counts as playing.
    scene.RunFor(0.6);
    EXPECT_EQ(Utility::GetCurrentPlayingAnimationClip(animator), "");
    animator.Play("Idle");
    // Three times the length of "Idle", which still plays because it loops.
    scene.RunFor(3);
    EXPECT_EQ(Utility::GetCurrentPlayingAnimationClip(animator), "Idle");
    // This state has no clip, so the name is empty even though the state was entered.
    animator.Play("Still");
    EXPECT_EQ(Utility::GetCurrentPlayingAnimationClip(animator), "");
    animator.Play("Idle");
    animator.SetEnabled(false);
    // A disabled animator reports no clip, even right after Play.
    EXPECT_EQ(Utility::GetCurrentPlayingAnimationClip(animator), "");
}

}  // namespace
