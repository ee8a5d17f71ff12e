/*
 * Checks how the screen probe answers request files, with no window or real rendering. The fixture
 * joins a scene, a temporary folder and a capture function that counts its calls; the tests write
 * a request, run frames, then look at the folder and the count.
 */
#include "app/screen_probe.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/scene.hpp"
#include "platform/render/screen.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

class ScreenProbeTest : public ::testing::Test {
protected:
    ScreenProbeTest() { Engine::Screen::Of(scene_).SetSize(4, 2); }

    void Request(const std::string& text) {
        folder_.Write(Tycoon::App::ScreenProbe::kRequestFile, text);
    }
    Tycoon::App::ScreenProbe MakeProbe() {
        // The picture is 4x2 pixels of 4 bytes, 32 bytes in all. The function keeps `this`, so the
        // probe must not outlive the fixture.
        return {scene_, folder_.Path(), [this] {
                    ++captures_;
                    return Engine::RgbaImage{
                        4, 2, std::vector<std::uint8_t>(std::size_t{4} * 2 * 4, 200)};
                }};
    }

    Engine::Scene scene_;
    Engine::Testing::TempFolder folder_;
    int captures_ = 0;
};

TEST_F(ScreenProbeTest, AnswersARequestOnceWithTheScreenshotAndTheMap) {
    auto probe = MakeProbe();
    scene_.RunFrame();
    EXPECT_EQ(captures_, 0);

    Request("2-open_station\n");
    scene_.RunFrame();
    // A second frame shows that the answered request is not captured again.
    scene_.RunFrame();
    EXPECT_EQ(captures_, 1);
    EXPECT_FALSE(fs::exists(folder_ / "request"));
    EXPECT_EQ(Engine::ReadImage(folder_ / "2-open_station.png").width, 4);
    std::ifstream map(folder_ / "2-open_station.json");
    EXPECT_EQ(nlohmann::json::parse(map)["screen"]["w"], 4);
}

TEST_F(ScreenProbeTest, RefusesStepNamesThatAreNoPlainFileName) {
    auto probe = MakeProbe();
    for (const std::string bad : {"../outside", "", "a/b", "step.png"}) {
        Request(bad);
        scene_.RunFrame();
        // A refused request is removed too, so it does not linger for later frames.
        EXPECT_FALSE(fs::exists(folder_ / "request")) << bad;
    }
    EXPECT_EQ(captures_, 0);
    EXPECT_FALSE(fs::exists(folder_.Path().parent_path() / "outside.json"));
}

}  // namespace
