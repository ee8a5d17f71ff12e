// The game played by the scripted player through the executable, headless, on data
// folders of its own.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/headless_play.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Tycoon::Testing::PlayHeadless;

// Long enough for the drone's first showing, two free-coin offers and boost bursts.
constexpr int kSeconds = 100;

TEST(AutoPlayRun, TheSameSeedPlaysTheSameGameFromAFreshSave) {
    Engine::Testing::TempFolder dir;
    const std::string first = PlayHeadless(dir.Path() / "first", kSeconds, 9, false);
    const std::string second = PlayHeadless(dir.Path() / "second", kSeconds, 9, false);
    ASSERT_NE(first.find("autoplay summary"), std::string::npos) << first;
    EXPECT_NE(first.find("cars served: "), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

}  // namespace
