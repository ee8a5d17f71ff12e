// A tour of the engine core: objects with components, frames on a virtual clock, coroutines,
// and references that read null once their object is destroyed.
#include <gtest/gtest.h>

#include "platform/core/coroutine.hpp"
#include "platform/core/scene.hpp"

namespace {

// A component moves its object a little every frame and, after a second, destroys a target.
class Mover : public Engine::Component {
public:
    explicit Mover(Engine::Ref<Engine::SceneObject> target) : target_(std::move(target)) {}

protected:
    void OnFirstRun() override { StartCoroutine(DestroyTargetLater()); }
    void OnFrame() override { GetTransform().Translate({GetScene().Time().DeltaTime(), 0, 0}); }

private:
    Engine::Coroutine DestroyTargetLater() {
        co_await Engine::Wait(1.0);
        target_->Destroy();
    }

    Engine::Ref<Engine::SceneObject> target_;
};

TEST(HelloEngine, ComponentsRunEveryFrameOnTheVirtualClock) {
    Engine::Scene scene;
    Engine::SceneObject& target = scene.CreateObject("target");
    Engine::SceneObject& car = scene.CreateObject("car");
    car.AddComponent<Mover>(target);
    const Engine::Ref<Engine::SceneObject> watched(target);

    // Frames advance the clock by its fixed step (1/60 s): 30 frames are half a second.
    scene.Start();
    scene.RunFrames(30);
    EXPECT_NEAR(scene.Time().TimeSinceStart(), 0.5, 1e-6);
    EXPECT_NEAR(car.GetTransform().Position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(watched);

    // The coroutine's wait ends after one second; the object goes at the end of that frame.
    scene.RunFor(0.6);
    EXPECT_FALSE(watched);
    EXPECT_EQ(scene.Find("target"), nullptr);
    EXPECT_NE(car.GetComponent<Mover>(), nullptr);
}

}  // namespace
