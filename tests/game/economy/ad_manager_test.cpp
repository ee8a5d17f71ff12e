/*
 * Checks that a reward request is granted through its callback before the call returns, with no
 * frame run in between, and that the new component registers itself as the shared instance.
 */
#include "game/economy/ad_manager.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

namespace Tycoon {
namespace {

TEST(ADManager, GrantsEveryRequestBeforeReturning) {
    Engine::Scene scene;
    auto& ads = scene.CreateObject("ADManager").AddComponent<ADManager>();
    std::vector<bool> results;
    ads.LoadRewardVideo([&](bool success) { results.push_back(success); });
    ads.LoadRewardVideo([&](bool success) { results.push_back(success); });
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(ADManager::s_Instance(), &ads);
}

}  // namespace
}  // namespace Tycoon
