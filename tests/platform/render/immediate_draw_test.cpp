/*
 * Registers drawing passes on a scene and looks at the commands they leave behind. Running a frame
 * calls the passes and collects their commands, sorted so that the topmost comes last. The handle
 * from AddPass ends a pass when unsubscribed.
 */
#include "platform/render/immediate_draw.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

namespace {

using Engine::ImmediateDraw;

TEST(ImmediateDraw, PassesRunOnceAFrameAndLowerDepthsDrawOnTop) {
    Engine::Scene scene;
    auto& draw = ImmediateDraw::Of(scene);
    int runs = 0;
    auto fader = draw.AddPass([&](ImmediateDraw& d) {
        ++runs;
        d.depth = -1000;
        d.color = Engine::Color::Black().WithAlpha(0.5f);
        // A null texture still gives a texture command, filled with the current colour.
        d.DrawTexture(Engine::Rect(0, 0, 720, 1280), nullptr);
    });
    auto fps = draw.AddPass([&](ImmediateDraw& d) {
        EXPECT_EQ(d.color, Engine::Color::White());  // each pass starts afresh
        d.Label(Engine::Rect(50, 5, 60, 30), "FPS : 60");
    });
    scene.RunFrame();
    draw.RunPasses();  // a backend asking again in the same frame changes nothing
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(draw.Commands().size(), 2u);
    // The fader was added first, but its depth of -1000 puts it behind the label in the list and
    // so on top.
    EXPECT_EQ(draw.Commands()[0].text, "FPS : 60");
    EXPECT_EQ(draw.Commands()[1].kind, Engine::ImmediateCommand::Kind::Texture);
    EXPECT_EQ(draw.Commands()[1].color.a, 0.5f);

    fader.Unsubscribe();
    scene.RunFrame();
    EXPECT_EQ(runs, 1);
    // A new frame starts an empty list, so only the label remains.
    EXPECT_EQ(draw.Commands().size(), 1u);
}

}  // namespace
