/*
 * Runs a small random world twice with one seed and once with another, and compares the text
 * traces. Movement and spawning draw from the scene's random source, so a change in update order
 * or in the number of draws shows up as a different trace.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/scene.hpp"

using Engine::Coroutine;
using Engine::Scene;

namespace {

// Wanders randomly and spawns copies of a template at random moments, logging every step.
class Wanderer : public Engine::Component {
public:
    std::ostringstream* trace = nullptr;
    Engine::Ref<Engine::SceneObject> spawnTemplate;

protected:
    void OnFirstRun() override { StartCoroutine(Spawn()); }
    void OnFrame() override {
        auto& t = GetTransform();
        t.Translate({Random().Range(-1.0f, 1.0f), 0, Random().Range(0.0f, 1.0f)});
        *trace << Time().FrameCount() << ' ' << t.Position() << '\n';
    }

private:
    Coroutine Spawn() {
        while (true) {
            // The wait is drawn before the template is checked, so copies without a template use
            // up random numbers too.
            co_await Engine::Wait(Random().Range(0.1f, 0.5f));
            if (spawnTemplate && GetScene().ObjectCount() < 20) {
                auto& copy = GetScene().CreateFromTemplate(*spawnTemplate);
                copy.SetActive(true);
                *trace << "spawn " << GetScene().ObjectCount() << '\n';
            }
        }
    }
};

std::string TraceOfRun(std::uint32_t seed) {
    // Declared before the scene because the components keep a plain pointer to it.
    std::ostringstream trace;
    Scene scene;
    scene.Random().Seed(seed);
    auto& prototype = scene.CreateObject("prototype");
    // Hidden before the component is added, so the prototype itself never wanders or spawns; each
    // copy is activated after it is made.
    prototype.SetActive(false);
    prototype.AddComponent<Wanderer>().trace = &trace;
    auto& first = scene.CreateObject("first").AddComponent<Wanderer>();
    first.trace = &trace;
    first.spawnTemplate = prototype;
    scene.RunFor(5.0);
    return trace.str();
}

TEST(Determinism, SameSeedGivesTheSameRunFrameForFrame) {
    const std::string a = TraceOfRun(42);
    EXPECT_EQ(a, TraceOfRun(42));
    EXPECT_NE(a, TraceOfRun(43));
    EXPECT_NE(a.find("spawn"), std::string::npos);
}

}  // namespace
