/*
 * Checks the lookups through a tree of scene objects, the macro that turns a member expression
 * into its name, and the seeding of two random sources in one call. Found components and
 * transforms are compared by address, so an equal-looking object elsewhere does not pass.
 */
#include <gtest/gtest.h>

#include "mathlib/utility/utility.hpp"
#include "platform/core/scene.hpp"

namespace {

using GameCore::Utility;

class Marker : public Engine::Component {};

// Hello: searches walk up to the parents or down through the children.
TEST(UtilityScene, HelloFindInParentsAndFindTransform) {
    Engine::Scene scene;
    auto& root = scene.CreateObject("root");
    auto& arm = scene.CreateObject("arm", &root);
    auto& hand = scene.CreateObject("hand", &arm);
    auto& marker = root.AddComponent<Marker>();
    EXPECT_EQ(Utility::FindInParents<Marker>(hand), &marker);
    EXPECT_EQ(Utility::FindInParents<Marker>(scene.CreateObject("alone")), nullptr);
    EXPECT_EQ(Utility::FindTransform(root.GetTransform(), "hand"), &hand.GetTransform());
    // The search includes the transform it starts from.
    EXPECT_EQ(Utility::FindTransform(root.GetTransform(), "root"), &root.GetTransform());
    EXPECT_EQ(Utility::FindTransform(arm.GetTransform(), "missing"), nullptr);
}

TEST(UtilityScene, FindTransformIsDepthFirstInChildOrder) {
    Engine::Scene scene;
    auto& root = scene.CreateObject("root");
    auto& first = scene.CreateObject("first", &root);
    auto& deep = scene.CreateObject("twin", &first);
    scene.CreateObject("twin", &root);
    // The first child's whole branch is searched before its sibling, so the deeper "twin" wins
    // over the one directly below the root.
    EXPECT_EQ(Utility::FindTransform(root.GetTransform(), "twin"), &deep.GetTransform());
}

struct Stats {
    int Coin = 0;
};
struct Player {
    Stats stats;
    Stats* shared = nullptr;
};

TEST(UtilityScene, MemberNames) {
    const Player player;
    EXPECT_EQ(GAMECORE_MEMBER_NAME(player.stats.Coin), "Coin");
    // shared is null here, so the macro must not evaluate its argument. Only the part after the
    // last dot or arrow is kept.
    EXPECT_EQ(GAMECORE_MEMBER_NAME(player.shared->Coin), "Coin");
    EXPECT_EQ(Utility::GetMemberName("value"), "value");
}

TEST(UtilityScene, SeedingAlsoSeedsTheScene) {
    Engine::Scene scene;
    Utility::SetRandomSeed(77, scene.Random());
    EXPECT_EQ(scene.Random().CurrentSeed(), 77u);
    EXPECT_TRUE(Utility::Random().IsSeeded());
}

}  // namespace
