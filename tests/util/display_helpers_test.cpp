/*
 * Checks the small display utilities: drawn lines and grids, frame-rate labels, shader swaps,
 * sprite-sheet coordinates, linked toggles and an invisible pointer target. The tests build a
 * Scene in memory, add the component under test, advance time with Start, RunFrame or RunFor, and
 * then read the results back. Drawing is checked through the command list that ImmediateDraw keeps
 * for the scene, which CommandsOf filters by kind. Simulated time moves at sixty frames a second,
 * so rates and durations can be checked without a real display.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen.hpp"
#include "platform/services/application.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/support/temp_folder.hpp"
#include "util/debug2.hpp"
#include "util/draw_line.hpp"
#include "util/fps_display.hpp"
#include "util/frame_check.hpp"
#include "util/material_uv_setter.hpp"
#include "util/shader_utility.hpp"
#include "util/ui_empty_graphic.hpp"
#include "util/ui_toggle_object.hpp"

namespace {

using Engine::Color;
using Engine::ImmediateCommand;
using Engine::ImmediateDraw;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Filters the scene's recorded draw commands by kind and keeps their order, which the grid test
// relies on for indexing. The commands are copied, so the result stays usable after further frames
// change the scene's own list.
std::vector<ImmediateCommand> CommandsOf(Scene& scene, ImmediateCommand::Kind kind) {
    std::vector<ImmediateCommand> found;
    for (const auto& command : ImmediateDraw::Of(scene).Commands()) {
        if (command.kind == kind) {
            found.push_back(command);
        }
    }
    return found;
}

// Hello: the default grid is 101 lines each way from -50 to 50 at height 0.1.
TEST(DrawLine, HelloDefaultGrid) {
    Scene scene;
    auto& grid = scene.CreateObject("Main Camera").AddComponent<Utilities::DrawLine>();
    ASSERT_TRUE(grid.Material());
    EXPECT_EQ(grid.Material()->GetShader()->name, "Lines/Colored Blended");
    // The grid records its lines while a frame runs, so without this the list would still be
    // empty.
    scene.RunFrame();
    const auto lines = CommandsOf(scene, ImmediateCommand::Kind::Line);
    // 202 is 101 lines in each of two directions: -50 to 50 in steps of one gives 101 positions.
    ASSERT_EQ(lines.size(), 202u);
    std::set<float> xs, zs;
    // The first 101 commands run along z at differing x, the next 101 run along x at differing z;
    // one index i walks both halves at once.
    for (std::size_t i = 0; i < 101; ++i) {
        EXPECT_EQ(lines[i].from.z, 50.0f);
        EXPECT_EQ(lines[i].to.z, -50.0f);
        EXPECT_EQ(lines[i].from.y, 0.1f);
        // A set drops duplicates, so its size of 101 below proves that no x position was drawn
        // twice.
        xs.insert(lines[i].from.x);
        zs.insert(lines[101 + i].from.z);
        EXPECT_EQ(lines[101 + i].from.x, -50.0f);
        EXPECT_EQ(lines[101 + i].to.x, 50.0f);
    }
    EXPECT_EQ(xs.size(), 101u);
    EXPECT_EQ(*xs.begin(), -50.0f);
    EXPECT_EQ(*xs.rbegin(), 50.0f);
    EXPECT_EQ(*zs.begin(), -50.0f);
    EXPECT_EQ(lines.front().color, Color::Gray());
}

// DrawLine is called here without a duration and lasts for one frame, while the ray asks for half
// a second. Both use static calls that take the scene.
TEST(Debug2, LinesLastTheirDurationAndAtLeastAFrame) {
    Scene scene;
    Utilities::Debug2::DrawLine(scene, {0, 0, 0}, {1, 0, 0}, Color::Red());
    Utilities::Debug2::DrawRay(scene, {0, 1, 0}, {0, 2, 0}, Color::Green(), 0.5f);
    scene.RunFrame();
    auto lines = CommandsOf(scene, ImmediateCommand::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // A ray takes a start and a direction, not an end point: (0, 1, 0) plus (0, 2, 0) ends at (0,
    // 3, 0).
    EXPECT_EQ(lines[1].to, Vector3(0, 3, 0));
    // About 0.3 s in, the plain line is gone and the 0.5 s ray remains; the next 0.3 s takes the
    // total past 0.5 s and removes the ray too.
    scene.RunFor(0.3);
    EXPECT_EQ(CommandsOf(scene, ImmediateCommand::Kind::Line).size(), 1u);
    scene.RunFor(0.3);
    EXPECT_TRUE(CommandsOf(scene, ImmediateCommand::Kind::Line).empty());
}

TEST(FPSDisplay, SteadySixtyFramesShowSixtyOrSixtyOne) {
    Scene scene;
    auto& fps = scene.CreateObject("fps").AddComponent<Utilities::FPSDisplay>();
    scene.Start();
    scene.RunFor(0.5);
    // Half a second is too short for a first count, so the published value is still its initial
    // zero.
    EXPECT_EQ(fps.lastFPS, 0);
    for (int second = 0; second < 3; ++second) {
        scene.RunFor(1.0);
        // The counting window need not line up with frame boundaries, so one extra frame may fall
        // into it and give 61.
        EXPECT_TRUE(fps.lastFPS == 60 || fps.lastFPS == 61) << fps.lastFPS;
    }
    const auto labels = CommandsOf(scene, ImmediateCommand::Kind::Label);
    // One label after more than three seconds of frames shows that the command list holds the
    // latest frame's drawing and does not pile up.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "FPS : " + std::to_string(fps.lastFPS));
    EXPECT_EQ(labels[0].rect, Engine::Rect(50, 5, 60, 30));
}

TEST(FrameCheck, ShowsTheSmoothedRateAndAsksForSixty) {
    Engine::Testing::TempFolder data;
    // Services are reached through static calls and shared by the tests in this program, so the
    // test points them at its own folder first and calls Reset at the end.
    Engine::Services::UseDataFolder(data.Path());
    Scene scene;
    auto& label = scene.CreateObject("label").AddComponent<Engine::Text>();
    auto& check = scene.CreateObject("check").AddComponent<Utilities::FrameCheck>();
    // The check writes into a Text component owned by another object, so this link has to be set
    // before the scene starts.
    check.m_FrameRateText = &label;
    scene.Start();
    EXPECT_EQ(Engine::Services::App().TargetFrameRate(), 60);
    scene.RunFrame();
    // 600 is ten times 60: after one frame the smoothed frame time has reached a tenth of 1/60 s,
    // and 1 / (1/600) reads as 600.
    EXPECT_EQ(label.text, "FPS : 600");  // the smoothing starts from zero
    scene.RunFor(3.0);
    // Smoothed from below, the rate rounds up to 60 or, by a hair, 61.
    EXPECT_TRUE(label.text == "FPS : 60" || label.text == "FPS : 61") << label.text;
    Engine::Services::Reset();
}

// Creates an object whose renderer has the given number of slots, each with its own "Standard"
// material. A null parent is used for the root.
SceneObject& RendererObject(Scene& scene, const std::string& name, SceneObject* parent,
                            int materials) {
    auto& object = scene.CreateObject(name, parent);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    for (int i = 0; i < materials; ++i) {
        renderer.sharedMaterials.push_back(Engine::Material::Create("Standard"));
    }
    return object;
}

TEST(ShaderUtility, ChangesEveryMaterialBelowIncludingInactiveChildren) {
    Scene scene;
    auto& root = RendererObject(scene, "root", nullptr, 2);
    auto& child = RendererObject(scene, "child", &root, 1);
    child.SetActive(false);
    // Gathers the materials anew on each call, so a check sees what the renderers hold at that
    // moment. The raw pointers own nothing and are used straight away.
    const auto everyMaterial = [&] {
        std::vector<Engine::Material*> all;
        for (SceneObject* o : {&root, &child}) {
            for (auto& m : o->GetComponent<Engine::MeshRenderer>()->Materials()) {
                all.push_back(m.get());
            }
        }
        return all;
    };
    // An unknown shader name must leave the materials as they were instead of clearing their
    // shader.
    Utilities::ShaderUtility::ChangeShader(root.GetTransform(), "No/Such Shader", false);
    for (auto* m : everyMaterial()) {
        EXPECT_EQ(m->GetShader()->name, "Standard");
    }
    Utilities::ShaderUtility::ChangeShader(root.GetTransform(), "Unlit/Color", false);
    Utilities::ShaderUtility::ChangeShaderColor(root.GetTransform(), Color::Red());
    // Two slots on the root plus one on the inactive child make 3; the check also keeps the loop
    // below from passing on an empty list.
    ASSERT_EQ(everyMaterial().size(), 3u);
    for (auto* m : everyMaterial()) {
        EXPECT_EQ(m->GetShader()->name, "Unlit/Color");
        EXPECT_EQ(m->GetMainColor(), Color::Red());
    }
}

// A unit quad's texture coordinates, as a mesh on the object.
Engine::MeshFilter& UnitQuad(SceneObject& object) {
    auto& filter = object.AddComponent<Engine::MeshFilter>();
    filter.sharedMesh = std::make_shared<Engine::Mesh>();
    filter.sharedMesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Corners go bottom-left, bottom-right, top-right, top-left, so entry 0 is the minimum and
    // entry 2 the maximum. The tile test reads just those two.
    filter.sharedMesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    return filter;
}

// Tiles are numbered row by row from the top, while v grows upwards. In a 4 by 2 sheet a tile is
// 0.25 wide and 0.5 high, so index 5 is column 5 % 4 = 1 and row 5 / 4 = 1, giving u from 0.25 to
// 0.5 and v from 0 to 0.5.
TEST(MaterialUVSetter, FourByTwoSheetTiles) {
    struct Case {
        int index;
        Vector2 min, max;
    };
    for (const Case& c : {Case{0, {0, 0.5f}, {0.25f, 1}},        // top-left
                          Case{3, {0.75f, 0.5f}, {1, 1}},        // end of the top row
                          Case{5, {0.25f, 0}, {0.5f, 0.5f}}}) {  // column 1, bottom row
        Scene scene;
        auto& object = scene.CreateObject("tile");
        auto& filter = UnitQuad(object);
        // Holds on to the original mesh so that it can be compared after the setter has swapped
        // the filter's mesh for a copy.
        const auto shared = filter.sharedMesh;
        auto& setter = object.AddComponent<Utilities::MaterialUVSetter>();
        setter.TileCountX = 4;
        setter.TileCountY = 2;
        setter.SpriteIndex = c.index;
        // The setter does its work within this one frame and then removes itself, so the setter
        // reference must not be used afterwards.
        scene.RunFrame();
        const auto& uv = filter.sharedMesh->Uv();
        EXPECT_EQ(uv[0], c.min) << c.index;
        EXPECT_EQ(uv[2], c.max) << c.index;
        EXPECT_NE(filter.sharedMesh, shared);  // its own copy of the mesh
        EXPECT_EQ(shared->Uv()[2], Vector2(1, 1));
        EXPECT_EQ(object.GetComponent<Utilities::MaterialUVSetter>(), nullptr);
    }
}

// A canvas with a switch, plus one object to show for each state of that switch. Members
// initialise in declaration order and use the ones above them, so scene has to stay first and
// canvas has to precede switcher.
struct ToggleRig {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("Canvas");
    SceneObject& switcher = scene.CreateObject("switch", &canvas);
    Engine::Toggle& toggle = switcher.AddComponent<Engine::Toggle>();
    SceneObject& shownWhenOn = scene.CreateObject("on");
    SceneObject& shownWhenOff = scene.CreateObject("off");
    Engine::Toggle& offToggle = shownWhenOff.AddComponent<Engine::Toggle>();
    Utilities::UIToggleObject& object = switcher.AddComponent<Utilities::UIToggleObject>();

    ToggleRig() {
        canvas.AddComponent<Engine::Canvas>();
        object.active.push_back(&shownWhenOn);
        object.deactive.push_back(&shownWhenOff);
    }
};

TEST(UIToggleObject, FollowsTheToggleFromTheStart) {
    ToggleRig rig;
    rig.object.withToggleOn = true;
    rig.scene.Start();
    // The toggle begins off, and Start already applies that state: no change event is needed to
    // hide one object and show the other.
    EXPECT_FALSE(rig.shownWhenOn.ActiveSelf());
    EXPECT_TRUE(rig.shownWhenOff.ActiveSelf());
    EXPECT_TRUE(rig.offToggle.IsOn());
    // The change reaches the linked objects inside this call; no frame runs before the checks.
    rig.toggle.SetIsOn(true);
    EXPECT_TRUE(rig.shownWhenOn.ActiveSelf());
    EXPECT_FALSE(rig.shownWhenOff.ActiveSelf());
    EXPECT_FALSE(rig.offToggle.IsOn());
}

TEST(UIToggleObject, IgnoresChangesWhileStopped) {
    ToggleRig rig;
    rig.scene.Start();
    // Switched on beforehand so that the last check can tell an untouched toggle from one that was
    // forced off.
    rig.offToggle.SetIsOn(true);
    rig.object.isStop = true;
    rig.toggle.SetIsOn(true);
    EXPECT_FALSE(rig.shownWhenOn.ActiveSelf());
    rig.object.isStop = false;
    // DoToggle applies the toggle's present state, which picks up the change that was ignored
    // while isStop was set.
    rig.object.DoToggle();
    EXPECT_TRUE(rig.shownWhenOn.ActiveSelf());
    EXPECT_TRUE(rig.offToggle.IsOn());  // withToggleOn is off: other toggles stay
}

TEST(UIEmptyGraphic, CatchesThePointerWithoutAPicture) {
    Scene scene;
    Engine::Screen::Of(scene).SetSize(720, 1280);
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    auto& area = scene.CreateObject("area", &canvas).AddComponent<Utilities::UIEmptyGraphic>();
    area.Rect().Place({0, 0}, {200, 200}, {100, 100});
    const auto hits = Engine::EventSystem::Of(scene).RaycastAll({100, 100});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &area);
    // This point is on the 720 by 1280 screen but outside the placed rectangle, so the graphic
    // catches the pointer within its own bounds and not across the canvas.
    EXPECT_TRUE(Engine::EventSystem::Of(scene).RaycastAll({300, 300}).empty());
}

TEST(DrawLine, CopiesFromATemplateDrawTheirOwnGrid) {
    Scene scene;
    auto& original = scene.CreateObject("grid");
    auto& grid = original.AddComponent<Utilities::DrawLine>();
    // A count of 2 gives positions -2 to 2, which is 5 lines each way and 10 in all.
    grid.GridLine_Count = 2;
    original.AddComponent<Utilities::FPSDisplay>();
    // An inactive original draws nothing, so the 10 lines and the single label counted below come
    // from the copy; two active grids would give 20 lines.
    original.SetActive(false);
    auto& copy = scene.CreateFromTemplate(original);
    copy.SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(CommandsOf(scene, ImmediateCommand::Kind::Line).size(), 10u);
    // The copy must have its own material, or a change to one grid's material would show on the
    // other.
    EXPECT_NE(copy.GetComponent<Utilities::DrawLine>()->Material(), grid.Material());
    EXPECT_EQ(CommandsOf(scene, ImmediateCommand::Kind::Label).size(), 1u);
}

}  // namespace
