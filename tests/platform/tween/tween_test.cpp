/*
 * Checks tweens that change transforms and images over a scene's virtual time, along with the
 * easing curves they use. A test creates a tween through a shortcut, sets its options on the
 * returned handle, then runs the scene forward by frames or seconds. Nothing waits for real time,
 * so positions and completion calls can be checked at chosen moments.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/ui/image.hpp"

namespace {

using Engine::Ease;
using Engine::Vector3;

// Hello: a move over one second of virtual time, at 60 frames a second.
TEST(Tween, HelloMovesOverItsDurationThenCompletesOnce) {
    Engine::Scene scene;
    auto& coin = scene.CreateObject("Coin").GetTransform();
    int completed = 0;
    auto tween = Engine::DOMove(coin, {6, 0, 0}, 1.0f);
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completed; });

    // Thirty frames are half a second, so a linear move from 0 to 6 has reached 3.
    scene.RunFrames(30);
    EXPECT_NEAR(coin.Position().x, 3, 1e-3);
    EXPECT_EQ(completed, 0);
    scene.RunFrames(30);
    EXPECT_EQ(coin.Position(), Vector3(6, 0, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween->IsComplete());
    // Running on past the end shows that the callback does not fire again and that the finished
    // tween has left the active list.
    scene.RunFrames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Engine::Tweens::Of(scene).ActiveCount(), 0);
}

TEST(Tween, ADelayHoldsTheStartValueUntilItEnds) {
    Engine::Scene scene;
    auto& coin = scene.CreateObject("Coin").GetTransform();
    auto tween = Engine::DOScale(coin, 2.0f, 0.5f);
    tween->SetDelay(0.5f).SetEase(Ease::Linear);
    scene.RunFor(0.25);
    coin.SetLocalScale({3, 3, 3});  // read when the delay ends, not when the tween was made
    // This brings the time to 0.5 seconds, exactly the end of the delay, so the scale is still the
    // one just set.
    scene.RunFor(0.25);
    EXPECT_EQ(coin.LocalScale(), Vector3(3, 3, 3));
    // Half of the 0.5 second duration has now passed: from 3 towards 2 gives 2.5.
    scene.RunFor(0.25);
    EXPECT_NEAR(coin.LocalScale().x, 2.5f, 1e-3);
    scene.RunFor(0.25);
    EXPECT_EQ(coin.LocalScale(), Vector3(2, 2, 2));
}

TEST(Tween, FadeChangesOnlyTheAlphaOfAnImage) {
    Engine::Scene scene;
    auto& image = scene.CreateObject("Panel").AddComponent<Engine::Image>();
    image.color = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    bool done = false;
    // The returned handle is dropped at once; the tween must keep running without it.
    Engine::DOFade(image, 0.0f, 0.2f)->OnComplete([&] { done = true; });
    scene.RunFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(image.color, Engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST(Tween, ATweenOfADestroyedObjectStopsWithoutCompleting) {
    Engine::Scene scene;
    auto& box = scene.CreateObject("Box");
    bool completed = false;
    auto tween = Engine::DOLocalMove(box.GetTransform(), {0, 5, 0}, 1.0f);
    tween->OnComplete([&] { completed = true; });
    scene.RunFrames(10);
    box.Destroy();
    // Well past the one second duration, so a tween that had survived its object would have
    // completed by now.
    scene.RunFor(2.0);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->IsActive());
}

TEST(Tween, KillCompletingJumpsToTheEnd) {
    Engine::Scene scene;
    auto& t = scene.CreateObject("Box").GetTransform();
    int completed = 0;
    auto tween = Engine::DOMove(t, {1, 2, 3}, 5.0f);
    tween->OnComplete([&] { ++completed; });
    scene.RunFrame();
    tween->Kill(true);
    // The second call must change nothing: the callback count below stays at one.
    tween->Kill(true);
    EXPECT_EQ(t.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(completed, 1);

    auto other = Engine::DOMove(t, {9, 9, 9}, 1.0f);
    // The finished tween no longer counts, so only the new one is killed. Without a request to
    // complete, the object stays where it was.
    EXPECT_EQ(Engine::Tweens::Of(scene).KillAll(t), 1);
    scene.RunFor(1.5);
    EXPECT_EQ(t.Position(), Vector3(1, 2, 3));
}

TEST(Tween, YoyoLoopsGoBackAndForth) {
    Engine::Scene scene;
    auto& t = scene.CreateObject("Arrow").GetTransform();
    bool completed = false;
    auto tween = Engine::DOLocalMove(t, {0, 1, 0}, 0.5f);
    // Each of the four loops is one leg of 0.5 seconds, so the whole tween lasts 2 seconds.
    tween->SetEase(Ease::Linear).SetLoops(4, Engine::LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    // At 0.75 seconds the second leg is halfway back down from 1, which gives 0.5.
    scene.RunFor(0.75);
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 0.02f);
    // At 1.25 seconds the third leg is halfway up again, so the height is the same as before.
    scene.RunFor(0.5);
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 0.02f);
    EXPECT_FALSE(completed);
    scene.RunFor(0.8);
    EXPECT_TRUE(completed);
    // An even number of legs ends where the tween began, not at its target of 1.
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number from 0 to OutBounce, so an ease added after OutBounce would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        EXPECT_NEAR(Engine::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6) << e;
        EXPECT_NEAR(Engine::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6) << e;
    }
    // OutBack is meant to overshoot its target before settling, so values above one are valid on
    // the way.
    EXPECT_GT(Engine::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_NEAR(Engine::Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
}

}  // namespace
