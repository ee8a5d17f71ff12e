/*
 * Checks how the data folder is chosen from the command line, the environment and the home folder,
 * and that failures arrive as DataFolderError. Each test sets all the variables its outcome
 * depends on, because values from the developer's own shell would otherwise decide the result.
 */
#include "platform/services/data_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.hpp"

namespace {

using Engine::DataFolderError;
using Engine::ResolveDataFolder;
using Engine::Testing::ScopedEnv;
using Engine::Testing::TempFolder;

// One row of the precedence table: which sources are present, and the folder that must win.
// Folders given outright are used as they are, while those found through XDG_DATA_HOME or HOME get
// a subfolder for the game.
struct Case {
    const char* name;
    bool commandLine;
    bool dataDirEnv;
    const char* xdg;  // relative to the temporary folder; null: unset
    const char* expected;
};

// The command line wins, then TYCOON_DATA_DIR, then XDG_DATA_HOME, then HOME.
TEST(DataFolder, OrderOfPrecedence) {
    const Case cases[] = {
        {"command line first", true, true, "xdg", "cli"},
        {"then TYCOON_DATA_DIR", false, true, "xdg", "env"},
        {"then XDG_DATA_HOME", false, false, "xdg", "xdg/roadside-tycoon"},
        {"then HOME", false, false, nullptr, "home/.local/share/roadside-tycoon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row keeps the check for a created directory honest: nothing is
        // left from the row before.
        TempFolder dir;
        ScopedEnv home("HOME", (dir / "home").c_str());
        // A null value makes ScopedEnv unset the variable, which is how a row leaves a source out.
        ScopedEnv dataDir("TYCOON_DATA_DIR", c.dataDirEnv ? (dir / "env").c_str() : nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? (dir / c.xdg).c_str() : nullptr);
        auto cli = c.commandLine ? std::optional(dir / "cli") : std::nullopt;

        auto folder = ResolveDataFolder(cli);
        EXPECT_EQ(folder, dir / c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << "created when missing";
    }
}

TEST(DataFolder, RelativeXdgDataHomeIsIgnored) {
    TempFolder dir;
    ScopedEnv home("HOME", dir.Path().c_str());
    ScopedEnv dataDir("TYCOON_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(ResolveDataFolder(std::nullopt), dir / ".local/share/roadside-tycoon");
}

TEST(DataFolder, AFileInTheWayIsAClearError) {
    TempFolder dir;
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // folder is resolved.
    std::ofstream(dir / "taken") << "not a folder";
    try {
        ResolveDataFolder(dir / "taken");
        FAIL() << "a file is not a data folder";
    } catch (const DataFolderError& e) {
        // The message has to name the option the player can change.
        EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
}

TEST(DataFolder, NoHomeAndNoSettingIsAClearError) {
    ScopedEnv home("HOME", nullptr);
    ScopedEnv dataDir("TYCOON_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_THROW(ResolveDataFolder(std::nullopt), DataFolderError);
}

}  // namespace
