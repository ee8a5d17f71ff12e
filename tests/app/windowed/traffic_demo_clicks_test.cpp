// The traffic demo in a window, its pause button pressed with the mouse.
#include <gtest/gtest.h>

#include "tests/app/windowed/game_window.hpp"
#include "tests/app/windowed/windowed_play.hpp"

namespace {

using namespace WindowedTest;

// Plays the traffic demo once per portrait size: it finds widgets in the JSON map taken from the
// window, clicks them and waits for a later map to show the effect. The label's text is the only
// sign of the pause state checked here. The order matters, since the label must read Resume before
// the second click can bring Pause back.
constexpr const char* kButton = "Overlay/Pause Button";
constexpr const char* kButtonLabel = "Overlay/Pause Button/Label";

class TrafficDemoClicks : public WindowedPlay {};

TEST_P(TrafficDemoClicks, PauseButtonStopsAndRestartsTheSpawner) {
    const WindowSize size = GetParam();
    const auto out = FreshOutput("traffic_demo", size);
    GameWindow game({"traffic-demo", size.width, size.height, out / "data", out});

    const Json start = game.Shot("1-start");
    EXPECT_EQ(start["screen"]["w"], size.width);
    EXPECT_EQ(start["screen"]["h"], size.height);
    EXPECT_EQ(TextOf(start, kButtonLabel), "Pause");
    // The button sits centred at the bottom of the window.
    const Json& rect = (*FindWidget(start, kButton))["rect"];
    // The rect's x is its left edge, so half the width is added; in a 540-wide window the centre
    // must lie between 269 and 271.
    EXPECT_NEAR(rect["x"].get<double>() + rect["w"].get<double>() / 2, size.width / 2.0, 1.0);
    EXPECT_GT(rect["y"].get<double>(), size.height * 0.8);

    game.Click(start, kButton);
    const Json paused = game.WaitFor(
        "2-paused", [](const Json& map) { return TextOf(map, kButtonLabel) == "Resume"; });
    EXPECT_EQ(TextOf(paused, kButtonLabel), "Resume");

    game.Click(paused, kButton);
    const Json resumed = game.WaitFor(
        "3-resumed", [](const Json& map) { return TextOf(map, kButtonLabel) == "Pause"; });
    EXPECT_EQ(TextOf(resumed, kButtonLabel), "Pause");

    EXPECT_EQ(game.Close(), 0) << game.LogTail();
}

INSTANTIATE_TEST_SUITE_P(Portrait, TrafficDemoClicks, ::testing::ValuesIn(kPlaySizes), SizeName);

}  // namespace
