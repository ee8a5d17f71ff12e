/*
 * Checks the static access point to the game's services: which folder they work in, how they
 * follow a change of folder, how a backend is replaced, and what happens to a damaged preference
 * file. The services are shared by the whole process, so the fixture points them at a temporary
 * folder before each test and resets them afterwards.
 */
#include "platform/services/services.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/headless_haptics.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Engine::Services;
using Engine::Testing::TempFolder;

// TearDown runs before the members are destroyed, so the services are reset while their folder
// still exists.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Services::UseDataFolder(dir.Path()); }
    void TearDown() override { Services::Reset(); }
    TempFolder dir;
};

// Hello: services are there on first use; the store lives in the data folder.
TEST_F(ServicesTest, HelloPreferencesLiveInTheDataFolder) {
    Services::Preferences().SetString("a", "1");
    EXPECT_EQ(Services::Preferences().File(), dir / "preferences.db");
    EXPECT_EQ(Services::App().PersistentDataPath(), dir.Path());
}

TEST_F(ServicesTest, MovingTheDataFolderReopensTheStoreAndSettings) {
    Services::Preferences().SetString("a", "1");
    Services::Sound().SetMusicMuted(true);
    TempFolder other;
    // The config file is in place before the switch, so the settings can find it in the new
    // folder.
    std::ofstream(other / "config.json") << R"({"flavour": "other"})";
    Services::UseDataFolder(other.Path());
    EXPECT_FALSE(Services::Preferences().HasKey("a"));
    EXPECT_FALSE(Services::Sound().MusicMuted());
    EXPECT_EQ(Services::Config().Get("flavour"), "other");

    // Going back finds the old values again: the first switch left the old folder's store as it
    // was, mute state included.
    Services::UseDataFolder(dir.Path());
    EXPECT_TRUE(Services::Preferences().HasKey("a"));
    EXPECT_TRUE(Services::Sound().MusicMuted());
}

TEST_F(ServicesTest, InstalledBackendReplacesTheHeadlessOne) {
    auto haptics = std::make_unique<Engine::HeadlessHaptics>();
    // Install takes ownership, so the plain pointer is kept to look at the backend afterwards. It
    // is valid only as long as the services keep that backend.
    auto* installed = haptics.get();
    Services::Install(std::move(haptics));
    Services::Haptics().Success();
    EXPECT_EQ(installed->Pulses().size(), 1u);
}

// A store file that is not a database is never deleted: it moves aside, the next one
// beside it, and a fresh store takes its place.
TEST_F(ServicesTest, AStoreThatIsNotADatabaseIsMovedAsideAndAFreshOneOpens) {
    const std::string garbage(8192, 'x');
    for (const char* aside : {"preferences.db.damaged-1", "preferences.db.damaged-2"}) {
        SCOPED_TRACE(aside);
        // The second round needs the first round's store let go before its file is overwritten
        // with garbage.
        Services::Reset();
        Services::UseDataFolder(dir.Path());
        // Written after the folder is chosen but before Preferences() is called, which is when the
        // store gets opened and the damage is noticed.
        dir.Write("preferences.db", garbage);
        Services::Preferences().SetString("a", "1");
        // Round two must pick the next number, because damaged-1 is taken by round one's file.
        EXPECT_EQ(Services::PreferencesMovedAside(), dir / aside);
        std::ifstream kept(dir / aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
        EXPECT_EQ(Services::Preferences().GetString("a", ""), "1");
    }
}

TEST_F(ServicesTest, ANormalStoreIsNotMovedAside) {
    Services::Preferences().SetString("a", "1");
    // Choosing the same folder again must keep the stored value and must not treat the existing
    // file as damaged.
    Services::UseDataFolder(dir.Path());
    EXPECT_EQ(Services::Preferences().GetString("a", ""), "1");
    EXPECT_FALSE(Services::PreferencesMovedAside());
}

}  // namespace
