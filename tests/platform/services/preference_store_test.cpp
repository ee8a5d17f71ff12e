/*
 * Runs PreferenceStore against real files, each test in a temporary folder of its own. Strings go
 * in by SetString and come back by GetString, which takes a default, or Find, which gives nullopt
 * for a missing key. A write is expected to last without an explicit Flush, which empties the
 * write-ahead journal. Opening or writing that cannot work throws PreferenceStoreError, and a file
 * that is not a store must stay as it was.
 */
#include "platform/services/preference_store.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.hpp"

namespace {

using Engine::PreferenceStore;
using Engine::PreferenceStoreError;
using Engine::Testing::TempFolder;

// Hello: a string map with defaults that is kept in one file.
TEST(PreferenceStore, HelloSetGetHasDelete) {
    TempFolder dir;
    PreferenceStore prefs(dir / PreferenceStore::kFileName);
    EXPECT_EQ(prefs.GetString("Language", "en"), "en");
    // Reading with a default must not store the default.
    EXPECT_FALSE(prefs.HasKey("Language"));

    prefs.SetString("Language", "de");
    EXPECT_TRUE(prefs.HasKey("Language"));
    EXPECT_EQ(prefs.GetString("Language", "en"), "de");

    prefs.SetString("Language", "fr");
    EXPECT_EQ(prefs.GetString("Language", "en"), "fr");

    prefs.DeleteKey("Language");
    EXPECT_FALSE(prefs.HasKey("Language"));
    EXPECT_EQ(prefs.Find("Language"), std::nullopt);
}

TEST(PreferenceStore, DeleteAllEmptiesTheStore) {
    TempFolder dir;
    PreferenceStore prefs(dir / PreferenceStore::kFileName);
    prefs.SetString("Roadside TycoonSound", "Off");
    prefs.SetString("Roadside TycoonHaptic", "On");
    // Haptic was written last but is listed first: keys are expected in sorted order, not in order
    // of writing.
    EXPECT_EQ(prefs.Keys(),
              (std::vector<std::string>{"Roadside TycoonHaptic", "Roadside TycoonSound"}));
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Keys().empty());
    EXPECT_FALSE(prefs.HasKey("Roadside TycoonSound"));
    EXPECT_FALSE(prefs.HasKey("Roadside TycoonHaptic"));
}

TEST(PreferenceStore, KeepsAnyTextExactly) {
    TempFolder dir;
    PreferenceStore prefs(dir / PreferenceStore::kFileName);
    // The length 10 keeps the text after the nul, which a plain literal would lose.
    const std::vector<std::string> values = {"", "with\nnewline", std::string("nul\0inside", 10),
                                             "\xc3\xa9t\xc3\xa9", "'; DROP TABLE preferences;--"};
    for (const auto& value : values) {
        // Each text serves as key and value, so neither may be cut short or read as SQL.
        prefs.SetString(value, value);
    }
    for (const auto& value : values) {
        EXPECT_EQ(prefs.Find(value), value);
    }
}

TEST(PreferenceStore, WritesAreThereAfterReopeningWithoutFlush) {
    TempFolder dir;
    {
        PreferenceStore prefs(dir / PreferenceStore::kFileName);
        prefs.SetString("a", "1");
    }
    // The first store was closed by the end of its block, with no Flush before it.
    PreferenceStore again(dir / PreferenceStore::kFileName);
    EXPECT_EQ(again.GetString("a", ""), "1");
}

TEST(PreferenceStore, UsesAWriteAheadJournal) {
    TempFolder dir;
    PreferenceStore prefs(dir / PreferenceStore::kFileName);
    prefs.SetString("a", "1");
    // SQLite normally removes this journal when the last connection closes, so it has to be looked
    // for while prefs is open.
    EXPECT_TRUE(std::filesystem::exists(dir / "preferences.db-wal"));
    prefs.Flush();
    EXPECT_EQ(std::filesystem::file_size(dir / "preferences.db-wal"), 0u);
}

TEST(PreferenceStore, AFileThatIsNotAStoreIsAnErrorAndStaysUntouched) {
    TempFolder dir;
    const auto file = dir / PreferenceStore::kFileName;
    const std::string junk(4096, 'x');
    std::ofstream(file) << junk;
    try {
        PreferenceStore prefs(file);
        FAIL() << "opening a damaged store must fail";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("move the file aside"), std::string::npos);
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
}

TEST(PreferenceStore, ReadOnlyItReadsAndEveryWriteFailsAsReadOnly) {
    TempFolder dir;
    const auto file = dir / PreferenceStore::kFileName;
    // The temporary closes the store at the end of this statement, before the read-only one opens
    // it.
    PreferenceStore(file).SetString("a", "1");
    PreferenceStore prefs(file, PreferenceStore::Access::kReadOnly);
    EXPECT_EQ(prefs.GetString("a", ""), "1");
    try {
        prefs.SetString("a", "2");
        FAIL() << "a read-only store wrote";
    } catch (const PreferenceStoreError& e) {
        EXPECT_EQ(e.GetCause(), PreferenceStoreError::Cause::kReadOnly) << e.what();
    }
    EXPECT_THROW(PreferenceStore(dir / "none.db", PreferenceStore::Access::kReadOnly),
                 PreferenceStoreError);
    // A read-only open must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db"));
}

TEST(PreferenceStore, AMissingFolderIsAnError) {
    TempFolder dir;
    // The store makes its file but not the folders above it.
    EXPECT_THROW(PreferenceStore(dir / "no" / "such" / "folder" / "prefs.db"),
                 PreferenceStoreError);
}

TEST(PreferenceStore, ThreadsMayShareOneStore) {
    TempFolder dir;
    PreferenceStore prefs(dir / PreferenceStore::kFileName);
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&prefs, t] {
            for (int i = 0; i < 25; ++i) {
                // Each key has one writer, so whatever the interleaving its last value is 24; the
                // read goes to the next thread's key, with thread 3 wrapping round to k0.
                prefs.SetString("k" + std::to_string(t), std::to_string(i));
                prefs.GetString("k" + std::to_string((t + 1) % 4), "");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(prefs.GetString("k" + std::to_string(t), ""), "24");
    }
}

}  // namespace
