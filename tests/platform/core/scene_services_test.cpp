/*
 * Checks what the scene offers besides its objects: hooks around the component steps, services
 * looked up by type, and a clock that limits the elapsed time it is given. Destructors and hooks
 * write to one journal, so their relative order can be compared.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "tests/platform/core/recorder.hpp"

using Engine::FramePhase;
using Engine::Scene;

namespace {

struct World {
    explicit World(std::vector<std::string>& log) : log_(log) {}
    // Writes on destruction, so the log must outlive the scene that owns the service.
    ~World() { log_.push_back("world.end"); }
    std::vector<std::string>& log_;
};

struct Renderer {
    explicit Renderer(std::vector<std::string>& log) : log_(log) {}
    ~Renderer() { log_.push_back("renderer.end"); }
    std::vector<std::string>& log_;
};

TEST(SceneServices, FramePhasesRunAroundTheComponentSteps) {
    std::vector<std::string> journal;
    Scene scene;
    scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    float physicsDt = 0;
    auto input = scene.AddFrameHook(FramePhase::Input, [&](float) { journal.push_back("input"); });
    auto physics = scene.AddFrameHook(FramePhase::Physics, [&](float dt) {
        physicsDt = dt;
        journal.push_back("physics");
    });
    auto render =
        scene.AddFrameHook(FramePhase::Render, [&](float) { journal.push_back("render"); });
    scene.Start();
    journal.clear();
    // The elapsed time passed here replaces the fixed step and reaches the hooks as their
    // argument.
    scene.RunFrame(0.02f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"input", "physics", "a.frame", "a.after", "render"}));
    EXPECT_FLOAT_EQ(physicsDt, 0.02f);

    journal.clear();
    render.Unsubscribe();
    scene.RunFrame();
    EXPECT_EQ(journal.back(), "a.after");
}

TEST(SceneServices, ServicesAreTypedAndEndAfterTheObjectsInReverseOrder) {
    std::vector<std::string> journal;
    {
        // The inner scope ends the scene before the journal is compared.
        Scene scene;
        scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
        World& world = scene.SetService<World>(journal);
        scene.SetService<Renderer>(journal);
        EXPECT_EQ(scene.GetService<World>(), &world);
        EXPECT_EQ(scene.GetService<int>(), nullptr);
        journal.clear();
    }
    // Objects go first, so their destroy hooks can still use services. The renderer was set last
    // and ends before the world.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.disable", "a.destroy", "renderer.end", "world.end"}));
}

TEST(SceneServices, RealElapsedTimeIsClamped) {
    Scene scene;
    scene.RunFrame(5.0f);
    // A long stall is cut to the maximum step, and a negative time below becomes 0. Both still
    // count as frames.
    EXPECT_FLOAT_EQ(scene.Time().DeltaTime(), Engine::Clock::DefaultMaxDeltaTime);
    scene.RunFrame(-1.0f);
    EXPECT_FLOAT_EQ(scene.Time().DeltaTime(), 0.0f);
    EXPECT_EQ(scene.Time().FrameCount(), 2u);
}

}  // namespace
