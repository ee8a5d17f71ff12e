// What the services do with a preference store that cannot be used: one that cannot be
// read is moved aside and a fresh one opens; one that cannot be opened says why; one in
// a read-only folder is read as it is and refuses every write.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/log/log.hpp"
#include "platform/services/services.hpp"
#include "tests/platform/services/scoped_tmpfs.hpp"
#include "tests/support/byte_sizes.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Engine::Testing::kKiB;

using Engine::PreferenceStore;
using Engine::PreferenceStoreError;
using Engine::Services;
using Engine::Testing::TempFolder;
using Cause = PreferenceStoreError::Cause;

// Points the global Services at a temporary folder for one test. TearDown runs before the member
// dir is destroyed, so the services are reset while the folder still exists. The members are
// public because the Damage functions work on the fixture from outside.
class StoreProblems : public ::testing::Test {
public:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Services::UseDataFolder(dir.Path());
    }
    void TearDown() override { Services::Reset(); }

    std::filesystem::path File() const { return dir / PreferenceStore::kFileName; }

    // A store of many entries, all in the main file.
    void WriteFullStore() {
        PreferenceStore store(File());
        for (int i = 0; i < 400; ++i) {
            store.SetString("key " + std::to_string(i), std::string(1000, 'v'));
        }
        // Empties the journal into the main file, so that halving that file in the Truncated case
        // cuts into the entries themselves.
        store.Flush();
    }
    // Goes to SQLite directly, which creates the file if there is none, so a test can build a
    // database that PreferenceStore itself would not.
    void RunSql(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TempFolder dir;
};

struct Damage {
    const char* name;
    void (*make)(StoreProblems&);
};

// Adds the parameter to the fixture here only, so the TEST_F cases below can use StoreProblems
// without one.
class DamagedStores : public StoreProblems, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStores, AreMovedAsideAndAFreshStoreOpens) {
    GetParam().make(*this);
    // Measured before the first call to Preferences(), which opens the store and moves the damaged
    // file aside.
    const std::uintmax_t size = std::filesystem::file_size(File());
    Services::Preferences().SetString("a", "1");
    ASSERT_EQ(Services::PreferencesMovedAside(), dir / "preferences.db.damaged-1");
    EXPECT_EQ(std::filesystem::file_size(dir / "preferences.db.damaged-1"), size) << "kept whole";
    EXPECT_EQ(Services::Preferences().GetString("a", ""), "1");
    // Just the new key: nothing is carried over, not even from the 400 entries of the truncated
    // store.
    EXPECT_EQ(Services::Preferences().Keys().size(), 1u);
}

// The first two are files whose content SQLite cannot make sense of; the last two are sound
// databases whose table is not the one the store needs.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStores,
    ::testing::Values(Damage{"NotADatabase",
                             [](StoreProblems& store) {
                                 store.dir.Write("preferences.db", std::string(8192, 'x'));
                             }},
                      Damage{"Truncated",
                             [](StoreProblems& store) {
                                 store.WriteFullStore();
                                 // The header is still that of a database, but half of the file
                                 // behind it is gone.
                                 std::filesystem::resize_file(
                                     store.File(), std::filesystem::file_size(store.File()) / 2);
                             }},
                      Damage{"TableOfAnotherShape",
                             [](StoreProblems& store) {
                                 store.RunSql("CREATE TABLE preferences(a, b, c)");
                             }},
                      Damage{"KeyWithoutUniqueness",
                             [](StoreProblems& store) {
                                 // Nothing here stops two rows from having the same key.
                                 store.RunSql("CREATE TABLE preferences(key TEXT, value TEXT)");
                             }}),
    Engine::Testing::CaseName{});

// The cause and the words that say it, for a store that cannot be opened.
void ExpectOpenFails(const std::filesystem::path& file, Cause cause, const std::string& words) {
    try {
        PreferenceStore store(file);
        FAIL() << "opened " << file;
    } catch (const PreferenceStoreError& e) {
        EXPECT_EQ(e.GetCause(), cause) << e.what();
        EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
    }
}

TEST_F(StoreProblems, AFolderInPlaceOfTheStoreIsNamedAsSuch) {
    std::filesystem::create_directory(File());
    ExpectOpenFails(File(), Cause::kOther, "a folder stands where the store should be");
    EXPECT_THROW(Services::Preferences(), PreferenceStoreError) << "a folder is never moved";
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(StoreProblems, APathLongerThanSQLiteOpensIsNamedAsSuch) {
    std::filesystem::path deep = dir.Path();
    // Each round adds 101 characters, so a start of 23 ends at 629 after six. Names of 100 stay
    // within what common file systems allow for one folder, so it is the whole path that is too
    // long.
    while (deep.string().size() < 600) {
        deep /= std::string(100, 'd');
    }
    std::filesystem::create_directories(deep);
    ExpectOpenFails(deep / PreferenceStore::kFileName, Cause::kOther, "the path is too long");
}

TEST_F(StoreProblems, AFullDiskAtStartIsNamedAsSuch) {
    Engine::Testing::ScopedTmpfs disk(dir / "disk", 64 * kKiB);
    if (!disk.Mounted()) {
        GTEST_SKIP() << Engine::Testing::ScopedTmpfs::kSkipReason;
    }
    // As large as the disk, so no room is left for the store.
    dir.Write("disk/filler", std::string(64 * kKiB, 'f'));
    ExpectOpenFails(dir / "disk" / PreferenceStore::kFileName, Cause::kDiskFull,
                    "no space is left on the disk");
}

TEST_F(StoreProblems, AReadOnlyFolderIsReadAsItIsAndRefusesEveryWrite) {
    for (const bool withStore : {true, false}) {
        SCOPED_TRACE(withStore ? "with a store" : "without a store");
        const auto folder = dir / (withStore ? "with" : "without");
        Engine::Testing::ScopedTmpfs disk(folder, 256 * kKiB);
        if (!disk.Mounted()) {
            GTEST_SKIP() << Engine::Testing::ScopedTmpfs::kSkipReason;
        }
        if (withStore) {
            // Has to be written and closed before the remount forbids it.
            PreferenceStore(folder / PreferenceStore::kFileName).SetString("a", "1");
        }
        ASSERT_TRUE(disk.MakeReadOnly());
        Services::UseDataFolder(folder);
        // With no store there, reading still works and gives the default.
        EXPECT_EQ(Services::Preferences().GetString("a", ""), withStore ? "1" : "");
        try {
            Services::Preferences().SetString("a", "2");
            FAIL() << "a store in a read-only folder wrote";
        } catch (const PreferenceStoreError& e) {
            // Not kReadOnly, which is the cause when the caller itself asked for read-only access.
            EXPECT_EQ(e.GetCause(), Cause::kFolderReadOnly) << e.what();
            EXPECT_NE(std::string(e.what()).find("is read-only"), std::string::npos) << e.what();
        }
        // Comes before disk unmounts at the end of the round, and lets the next round start with
        // its own folder.
        Services::Reset();
    }
}

}  // namespace
