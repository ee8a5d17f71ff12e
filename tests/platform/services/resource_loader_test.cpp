/*
 * Checks that assets load as text or bytes by their path below a root folder, that paths leading
 * out of it find nothing, and how the default root is chosen. A fixture lays out a small asset
 * folder with one extra file just outside it.
 */
#include "platform/services/resource_loader.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.hpp"

namespace {

using Engine::ResourceLoader;
using Engine::Testing::ScopedEnv;
using Engine::Testing::TempFolder;

// Members are built in the order they are declared: the root path needs dir, and the loader needs
// the root path.
class ResourceLoaderTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the loader already exists when its folder and files
    // appear.
    void SetUp() override {
        std::filesystem::create_directories(assets / "Table");
        // The length of 3 is needed because the second byte is a NUL, which would otherwise end
        // the string.
        std::ofstream(assets / "Table" / "DriveUnit.bytes", std::ios::binary)
            << std::string("\x01\x00\xff", 3);
        std::ofstream(assets / "readme.txt") << "hello";
        std::ofstream(dir / "secret.txt") << "outside";
    }

    TempFolder dir;
    std::filesystem::path assets = dir / "assets";
    ResourceLoader loader{assets};
};

// Hello: assets are found by their path below the folder, with or without extension.
TEST_F(ResourceLoaderTest, HelloTextAndBinaryByPath) {
    EXPECT_EQ(loader.LoadText("readme.txt"), "hello");
    EXPECT_EQ(loader.LoadText("readme"), "hello");
    EXPECT_EQ(loader.LoadBinary("Table/DriveUnit"), (std::vector<std::uint8_t>{1, 0, 255}));
}

TEST_F(ResourceLoaderTest, MissingOrOutsidePathsFindNothing) {
    // The file secret.txt does exist, so those paths must be refused for where they lead, not
    // because nothing is there.
    const std::vector<std::string> paths = {
        "nothing", "Table/Other", "../secret.txt", "Table/../../secret", "", dir / "secret.txt"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(loader.LoadText(path), std::nullopt);
    }
}

TEST(ResourceLoader, DefaultRootIsConfiguredOrBesideTheProgram) {
    {
        ScopedEnv assets("TYCOON_ASSETS_DIR", "/opt/tycoon/assets");
        EXPECT_EQ(ResourceLoader::DefaultRoot(), "/opt/tycoon/assets");
    }
    // The block above has restored the variable's earlier value; null now unsets it for the
    // fallback.
    ScopedEnv assets("TYCOON_ASSETS_DIR", nullptr);
    // On Linux this link points to the running program, so the expected folder does not depend on
    // the working directory.
    auto program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ResourceLoader::DefaultRoot(), program.parent_path() / "assets");
}

}  // namespace
