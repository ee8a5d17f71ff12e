// The whole chain from scene to pixels: the game runs its demo in a real window under a
// virtual X server (Xvfb, Mesa's software OpenGL), takes a screenshot and exits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/scenes/overlay_layout.hpp"
#include "platform/render/image_file.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Tycoon::OverlayLayout;

// Size in pixels that the demo's screenshot must have; the button's position is worked out from it
// too.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// Asks the shell, whose exit status is 0 when the program is on the path. The name goes into the
// command unquoted, so it must be a plain word.
bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A file that can't be opened gives an empty string, so a missing log shows up as failed text
// checks.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WindowedDemo : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* program : {"xvfb-run", "Xvfb", "xauth"}) {
            if (!Installed(program)) {
                // Skipping in SetUp also keeps the test body from running.
                GTEST_SKIP() << program
                             << " is not installed, so there is no virtual display for the "
                                "windowed test; run scripts/setup (packages xvfb and xauth)";
            }
        }
    }

    // Runs the game for `frames` frames with a screenshot at the end; returns its output.
    std::string RunDemo(int frames, int& exitCode) {
        const fs::path log = dir_ / "run.log";
        const std::string preload = TYCOON_CHILD_PRELOAD;
        // xvfb-run -a picks a free display number, so parallel runs don't collide, and its screen
        // is larger than the window. The variables after env reach only the game, so the preloaded
        // library and leak options don't affect xvfb-run or the X server. The fixed seed keeps the
        // scene's random choices the same from run to run.
        const std::string command =
            "SDL_AUDIODRIVER=dummy TYCOON_DATA_DIR='" + (dir_ / "data").string() +
            "' xvfb-run -a -s '-screen 0 1280x1024x24' env LSAN_OPTIONS=suppressions=" +
            TYCOON_DRIVER_LSAN_SUPPRESSIONS + (preload.empty() ? "" : " LD_PRELOAD=" + preload) +
            " '" TYCOON_EXECUTABLE "' --scene " TYCOON_DEMO_SCENE " --seed 11 --frames " +
            std::to_string(frames) + " --screenshot '" + Shot().string() + "' >'" + log.string() +
            "' 2>&1";
        // This is the raw status from std::system, not a plain exit code: on Linux an exit with 1
        // reads as 256. Only the comparison with 0 is meaningful.
        exitCode = std::system(command.c_str());
        return ReadAll(log);
    }
    fs::path Shot() const { return dir_ / "demo.png"; }

    Engine::Testing::TempFolder dir_;
};

TEST_F(WindowedDemo, RunsInAWindowAndShowsTheSceneWithItsOverlay) {
    int exitCode = -1;
    const std::string output = RunDemo(120, exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("windowed"), std::string::npos) << output;
    EXPECT_NE(output.find("ran 120 frames"), std::string::npos) << output;

    const Engine::RgbaImage image = Engine::ReadImage(Shot());
    ASSERT_EQ(image.width, kWindowWidth);
    ASSERT_EQ(image.height, kWindowHeight);

    // A drawn world, not a cleared screen: many different colours.
    std::set<std::uint32_t> colours;
    // Every third pixel each way is enough: 180 * 320 = 57600 samples for a 540x960 image.
    for (int y = 0; y < image.height; y += 3) {
        for (int x = 0; x < image.width; x += 3) {
            const std::uint8_t* p = image.At(x, y);
            // Keeps the top 5 bits of each channel, so tiny shading differences mostly fall
            // together and the count reflects clearly different colours.
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    }
    EXPECT_GT(colours.size(), 200u);

    // The button's face, away from its rounded corners and its label, has its colour.
    const float scale = static_cast<float>(kWindowWidth) / kReferenceResolution.x;
    // The button is centred across the window, so half of the leftover width lies to its left.
    const float left = (kWindowWidth - kButtonSize.x * scale) / 2;
    // The layout measures upwards from the bottom edge but image rows count from the top, so the
    // button's upper edge is its bottom offset plus its height, taken from the window height.
    const float top = kWindowHeight - (kButtonBottom + kButtonSize.y) * scale;
    // Fractions of the button's width and height: one point near the middle of each side.
    for (const auto& [fx, fy] : {std::pair{0.12f, 0.5f}, std::pair{0.88f, 0.5f},
                                 std::pair{0.5f, 0.12f}, std::pair{0.5f, 0.9f}}) {
        const int x = static_cast<int>(left + fx * kButtonSize.x * scale);
        const int y = static_cast<int>(top + fy * kButtonSize.y * scale);
        const std::uint8_t* p = image.At(x, y);
        const float want[] = {kButtonColor.r, kButtonColor.g, kButtonColor.b};
        for (int c = 0; c < 3; ++c) {
            // Layout colours run from 0 to 1 and pixels from 0 to 255. A channel of 0.5 expects
            // 127.5 and accepts 122 to 133, which leaves room for rounding and slight blending.
            EXPECT_NEAR(p[c], want[c] * 255.0f, 6.0f) << "channel " << c << " at " << x << "," << y;
        }
    }
}

}  // namespace
