/*
 * Ties subscriptions to a component and checks when they end: not while its object is hidden, but
 * once the component or its object is destroyed. The fixture starts a scene with a label that
 * listens to a counter and a one-second clock. The tests then change the object and look at the
 * label and the subscriber count.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/reactive/observable_value.hpp"
#include "platform/reactive/subject.hpp"

using Engine::ObservableInt;
using Engine::Scene;

namespace {

// Binds a counter and a clock when it first runs, as the game's screens do.
class CoinLabel : public Engine::Component {
public:
    ObservableInt* coins = nullptr;
    int shown = -1;
    int seconds = 0;

protected:
    void OnFirstRun() override {
        // Subscribing delivers the current value at once, which is how shown gets from -1 to 10
        // before any SetValue. The handler captures this, so it must not outlive the component.
        coins->Subscribe([this](int v) { shown = v; }).TieTo(*this);
        Engine::Every(GetScene(), 1.0)
            .Subscribe([this](const std::int64_t&) { ++seconds; })
            .TieTo(*this);
    }
};

struct TiedSubscriptionTest : ::testing::Test {
    // Declared before the scene, so it is destroyed after it and outlives the subscribed label.
    ObservableInt coins{10};
    Scene scene;
    Engine::SceneObject& object = scene.CreateObject("label");
    CoinLabel& label = object.AddComponent<CoinLabel>();

    void SetUp() override {
        // OnFirstRun dereferences this pointer, so it must be set before the scene starts.
        label.coins = &coins;
        scene.Start();
    }
};

TEST_F(TiedSubscriptionTest, LastsWhileTheComponentIsHidden) {
    EXPECT_EQ(label.shown, 10);
    object.SetActive(false);
    coins.SetValue(20);
    scene.RunFor(1.0);
    EXPECT_EQ(label.shown, 20);
    EXPECT_EQ(label.seconds, 1);
}

TEST_F(TiedSubscriptionTest, EndsWhenTheComponentIsDestroyed) {
    object.Destroy();
    coins.SetValue(30);
    EXPECT_EQ(label.shown, 30);  // destruction takes effect at the end of the frame
    scene.RunFrame();
    EXPECT_EQ(coins.SubscriberCount(), 0u);
    scene.RunFor(2.0);
    // Nobody hears this value; a handler still subscribed would write into the destroyed label.
    coins.SetValue(40);
}

TEST_F(TiedSubscriptionTest, EndsWhenOnlyTheComponentIsRemoved) {
    object.RemoveComponent(label);
    scene.RunFrame();
    EXPECT_EQ(coins.SubscriberCount(), 0u);
    EXPECT_NE(scene.Find("label"), nullptr);
}

}  // namespace
