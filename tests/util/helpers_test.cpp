/*
 * Checks three small helpers: the debug wrappers over the log, the opening of web addresses in a
 * browser, and the analytics component that reports the game's start. Log output is read back
 * through a LogCapture, and a script stands in for the browser and leaves its arguments in a file.
 * The analytics and click tests replace the global Services, so they set them up before the scene
 * and reset them at the end, or the next test would inherit them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "platform/services/application.hpp"
#include "platform/services/headless_analytics.hpp"
#include "platform/services/services.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temp_folder.hpp"
#include "util/analytics_system.hpp"
#include "util/debug2.hpp"
#include "util/open_url.hpp"

namespace {

using Engine::LogLevel;
using Engine::Services;
using Engine::Testing::LogCapture;
using Engine::Testing::ScopedEnv;
using Engine::Testing::TempFolder;
using Utilities::Debug2;

// Hello: the debug wrappers write to the engine's log at the matching level.
TEST(Debug2, HelloLogsAtEachLevel) {
    // Set first, so that the plain message at Debug level is not filtered out before it reaches
    // the capture.
    Engine::Log::SetLevel(LogLevel::Debug);
    LogCapture log;
    Engine::Scene scene;
    auto& object = scene.CreateObject("thing");
    Debug2::Log("plain");
    Debug2::LogError(std::string("broken"), object);
    Debug2::LogWarning(42);
    const auto lines = log.Entries();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Debug);
    EXPECT_EQ(lines[0].line, "plain");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].line, "broken");
    EXPECT_EQ(lines[2].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].line, "42");
}

TEST(Debug2, AssertThrowsOnlyWhenFalse) {
    EXPECT_NO_THROW(Debug2::Assert(true));
    EXPECT_THROW(Debug2::Assert(false), std::logic_error);
}

// A stand-in browser that records its arguments, one a line, then its argument count.
class FakeBrowser {
public:
    // The script writes to a ".part" file and renames it when done, so the output file appears
    // only once it is complete. The temporary stream closes at the end of its statement, which
    // leaves the script fully written before it is made executable and run.
    FakeBrowser() : script_(dir / "browser"), output_(dir / "opened") {
        std::ofstream(script_) << "#!/bin/sh\n"
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                               << output_.string()
                               << ".part'\n"
                                  "mv '"
                               << output_.string() << ".part' '" << output_.string() << "'\n";
        std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
    }
    std::string Command() const { return script_.string(); }
    // The arguments it was started with; empty when it did not run within a few seconds.
    std::vector<std::string> Arguments() const {
        // The browser runs as a process of its own, so its output is awaited: at most 500 waits of
        // 10 ms, about 5 seconds. If the file never appears, the stream fails to open and the list
        // stays empty.
        for (int i = 0; i < 500 && !std::filesystem::exists(output_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> arguments;
        std::ifstream in(output_);
        for (std::string line; std::getline(in, line);) {
            arguments.push_back(line);
        }
        return arguments;
    }
    // Must stay declared ahead of the two paths: members are built in declaration order, and both
    // paths are made from this folder.
    TempFolder dir;

private:
    std::filesystem::path script_;
    std::filesystem::path output_;
};

TEST(OpenURL, PassesTheAddressAsOneArgumentWithoutAShell) {
    FakeBrowser browser;
    // A shell would split this at the space and the semicolon, run touch and expand both forms of
    // id. Arriving unchanged as one argument, it creates no file.
    const std::string address =
        "https://example.com/a b;touch '" + (browser.dir / "pwned").string() + "'&x=$(id)`id`";
    ASSERT_TRUE(Utilities::OpenInBrowser(address, browser.Command()));
    EXPECT_EQ(browser.Arguments(), std::vector<std::string>{address});
    EXPECT_FALSE(std::filesystem::exists(browser.dir / "pwned"));
}

TEST(OpenURL, RefusesEmptyOptionLikeAddressesAndMissingCommands) {
    LogCapture log;
    EXPECT_FALSE(Utilities::OpenInBrowser("", "xdg-open"));
    EXPECT_FALSE(Utilities::OpenInBrowser("--help", "xdg-open"));
    // A command that cannot be started must fail in the call itself, not later in the child
    // process.
    EXPECT_FALSE(Utilities::OpenInBrowser("https://example.com", "/nonexistent/browser"));
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    for (const LogCapture::Entry& entry : entries) {
        EXPECT_EQ(entry.level, LogLevel::Error);
        // rfind with start position 0 can only match at the very beginning, so this tests the
        // prefix.
        EXPECT_EQ(entry.line.rfind("OpenURL: ", 0), 0u) << entry.line;
    }
}

TEST(OpenURL, OnClickUsesTheConfiguredBrowser) {
    FakeBrowser browser;
    TempFolder data;
    Services::UseDataFolder(data.Path());
    const std::string command = browser.Command();
    ScopedEnv env("TYCOON_BROWSER_COMMAND", command.c_str());
    Engine::Scene scene;
    auto& open = scene.CreateObject("link").AddComponent<Utilities::OpenURL>();
    open.websiteAddress = "https://example.com/?q=1&r=2";
    // The handler is reached by its name as text, so the string must match the one the component
    // answers to.
    EXPECT_EQ(open.GetSceneObject().SendMessage("OpenURLOnClick"), 1);
    EXPECT_EQ(browser.Arguments(), std::vector<std::string>{"https://example.com/?q=1&r=2"});
    Services::Reset();
}

class AnalyticsSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::UseDataFolder(data.Path());
        auto installed = std::make_unique<Engine::HeadlessAnalytics>();
        // Keep the raw pointer before the move empties the unique_ptr; the tests read the counter
        // through it until Services are reset.
        analytics = installed.get();
        Services::Install(std::move(installed));
    }
    void TearDown() override { Services::Reset(); }
    TempFolder data;
    Engine::HeadlessAnalytics* analytics = nullptr;
};

TEST_F(AnalyticsSystemTest, ReportsTheStartOnceWhenItFirstRuns) {
    Engine::Scene scene;
    scene.CreateObject("analytics").AddComponent<Utilities::AnalyticsSystem>();
    EXPECT_EQ(analytics->GameStartedCount(), 0);
    scene.Start();
    scene.RunFrames(3);
    EXPECT_EQ(analytics->GameStartedCount(), 1);
    EXPECT_EQ(Services::App().TargetFrameRate(), -1);
}

TEST_F(AnalyticsSystemTest, AsksForSixtyFramesOnIos) {
    // Comes before the component is added, because the frame rate is already expected without
    // starting the scene.
    Services::App().OverridePlatform(Engine::RuntimePlatform::IOS);
    Engine::Scene scene;
    scene.CreateObject("analytics").AddComponent<Utilities::AnalyticsSystem>();
    EXPECT_EQ(Services::App().TargetFrameRate(), 60);
}

}  // namespace
