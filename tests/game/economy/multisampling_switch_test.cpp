// The option panel's switch of smoothed edges: what the window draws with, a request to the
// window at a change, and the choice kept for the next start.
#include "game/economy/multisampling_switch.hpp"

#include <gtest/gtest.h>

#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

class MultisamplingSwitchTest : public EconomyTest {
protected:
    Engine::Toggle& Start(bool windowMultisampled) {
        app.SetMultisampled(windowMultisampled);
        Engine::Toggle& toggle = MakeToggle("SmoothEdges");
        scene.CreateObject("Switch").AddComponent<MultisamplingSwitch>().toggle = &toggle;
        scene.Start();
        return toggle;
    }
    std::string Kept() { return Store().GetString(app.MultisamplingKey(), "none"); }

    Engine::Application& app = Engine::Services::App();
};

TEST_F(MultisamplingSwitchTest, HelloTheSwitchShowsTheWindowsEdgesAndAsksForTheOther) {
    Engine::Toggle& toggle = Start(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(app.TakeMultisamplingRequest(), std::nullopt) << "showing asks for nothing";
    EXPECT_EQ(Kept(), "none") << "auto stays the choice until the player switches";

    toggle.SetIsOn(true);
    EXPECT_EQ(app.TakeMultisamplingRequest(), std::optional<bool>(true));
    EXPECT_EQ(app.TakeMultisamplingRequest(), std::nullopt) << "a request is taken once";
    EXPECT_EQ(Kept(), "On");

    toggle.SetIsOn(false);
    EXPECT_EQ(app.TakeMultisamplingRequest(), std::optional<bool>(false));
    EXPECT_EQ(Kept(), "Off");
}

TEST_F(MultisamplingSwitchTest, AWindowThatSmoothsItsEdgesShowsTheSwitchOn) {
    EXPECT_TRUE(Start(true).IsOn());
}

}  // namespace
}  // namespace Tycoon::Testing
