/*
 * Checks the application object's name, platform and quit flag, and how it settles its persistent
 * data path: from the environment when asked for it, or from a path set beforehand.
 */
#include "platform/services/application.hpp"

#include <gtest/gtest.h>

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

}  // namespace
