// A hidden window runs no frame (so it draws nothing and answers no screenshot request)
// until it is shown again.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "tests/app/windowed/game_widgets.hpp"
#include "tests/app/windowed/game_window.hpp"
#include "tests/app/windowed/windowed_play.hpp"

namespace {

using namespace WindowedTest;

class HiddenWindow : public WindowedPlay {};

TEST_P(HiddenWindow, RunsNoFrameUntilShownAgain) {
    const auto out = FreshOutput("hidden-window", GetParam());
    GameWindow game({"", GetParam().width, GetParam().height, out / "data", out / "shots"});
    game.Shot("01-shown");

    game.Hide();
    // The frame under way when the window went (slow on a busy machine) may still answer.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    { std::ofstream(game.Output() / "request.partial") << "02-hidden\n"; }
    std::filesystem::rename(game.Output() / "request.partial", game.Output() / "request");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(std::filesystem::exists(game.Output() / "request"))
        << "a frame ran while the window was hidden";
    EXPECT_FALSE(std::filesystem::exists(game.Output() / "02-hidden.json"));

    game.Show();
    const Json map = game.Shot("03-shown-again");
    EXPECT_TRUE(IsShown(map, kStart)) << "the game goes on where it was";
    EXPECT_EQ(game.Close(), 0) << game.LogTail();
}

INSTANTIATE_TEST_SUITE_P(Portrait, HiddenWindow, ::testing::Values(kPlaySizes[0]), SizeName);

}  // namespace
