/*
 * Runs particle systems in a scene and checks how many particles live, where they are and when
 * they end. Randomness comes from the scene's generator, so a seed fixes the whole outcome. Time
 * passes only through RunFor, which makes lifetimes and emission exact enough to count.
 */
#include "platform/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

namespace {

using Engine::ParticleSystem;

std::vector<Engine::Vector3> BurstAfterHalfASecond(std::uint32_t seed) {
    Engine::Scene scene;
    // Seeded before the component is added, since a burst can be out before the first frame, as
    // the next test shows.
    scene.Random().Seed(seed);
    auto& fx = scene.CreateObject("Coins").AddComponent<ParticleSystem>();
    fx.burstCount = 8;
    scene.RunFor(0.5);
    std::vector<Engine::Vector3> positions;
    for (const auto& p : fx.Particles()) {
        positions.push_back(p.position);
    }
    return positions;
}

TEST(ParticleSystem, ABurstRisesFallsAndDiesOut) {
    Engine::Scene scene;
    auto& fx = scene.CreateObject("Coins").AddComponent<ParticleSystem>();
    fx.startLifetime = 1.0f;
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_EQ(fx.Particles().size(), 10u);
    scene.RunFor(0.2);
    for (const auto& p : fx.Particles()) {
        EXPECT_GT(p.position.y, 0);
        EXPECT_LT(p.color.a, 1);
    }
    // 1.2 s in all, longer than the 1 s lifetime.
    scene.RunFor(1.0);
    EXPECT_FALSE(fx.IsAlive());
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    EXPECT_EQ(BurstAfterHalfASecond(7), BurstAfterHalfASecond(7));
    EXPECT_NE(BurstAfterHalfASecond(7), BurstAfterHalfASecond(8));
}

TEST(ParticleSystem, LoopingEmissionKeepsWithinTheCap) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("Smoke");
    // Inactive during setup, so the system starts with all of its settings in place.
    object.SetActive(false);
    auto& fx = object.AddComponent<ParticleSystem>();
    fx.looping = true;
    fx.emissionRate = 1000;
    fx.startLifetime = 5;
    fx.maxParticles = 50;
    object.SetActive(true);
    scene.RunFor(1.0);
    // A rate of 1000 would give about 1000 particles in this second, and none dies before 5 s, so
    // the cap alone holds the number at 50.
    EXPECT_EQ(fx.Particles().size(), 50u);
    // Stops new particles only; those alive run out their 5 s, hence the 6 s wait.
    fx.Stop();
    scene.RunFor(6.0);
    EXPECT_FALSE(fx.IsAlive());
}

}  // namespace
