#include "platform/services/application.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/services/services.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Engine::Application;
using Engine::RuntimePlatform;
using Engine::Testing::ScopedEnv;
using Engine::Testing::TempFolder;

// Hello: what the program knows about itself.
TEST(Application, HelloProductPlatformQuit) {
    Application app;
    EXPECT_EQ(app.ProductName(), "Roadside Tycoon");
    EXPECT_EQ(Engine::PlatformName(app.Platform()), "Linux");
    app.OverridePlatform(RuntimePlatform::IOS);
    EXPECT_EQ(app.Platform(), RuntimePlatform::IOS);

    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
}

TEST(Application, DataPathIsResolvedOnFirstUseUnlessSet) {
    TempFolder dir;
    // The path built here dies with the statement, which is fine because setenv keeps its own
    // copy.
    ScopedEnv env("TYCOON_DATA_DIR", (dir / "from-env").c_str());
    Application fromEnv;
    EXPECT_EQ(fromEnv.PersistentDataPath(), dir / "from-env");

    Application given;
    // TYCOON_DATA_DIR is still set, so this also shows that an explicit path beats the
    // environment.
    given.SetPersistentDataPath(dir / "given");
    EXPECT_EQ(given.PersistentDataPath(), dir / "given");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "given"));
}

// A backend reports the window or page hidden and shown; listeners hear each change once,
// a subscription ends with its owner, and a copy of it listens to nothing.
TEST(Application, VisibilityChangesReachTheSubscribedListeners) {
    std::vector<bool> heard;
    std::optional<Engine::VisibilitySubscription> subscription(std::in_place);
    subscription->Listen([&heard](bool hidden) { heard.push_back(hidden); });
    const Engine::VisibilitySubscription copy(*subscription);
    Application& app = Engine::Services::App();
    app.SetHidden(true);
    app.SetHidden(true);
    app.SetHidden(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(app.Hidden());
    subscription.reset();
    app.SetHidden(true);
    EXPECT_EQ(heard.size(), 2u) << "an ended subscription hears nothing";
    app.SetHidden(false);
    Engine::Services::Reset();
}

}  // namespace
