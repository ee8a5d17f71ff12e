/*
 * Takes the lock on temporary data folders and checks who gets in and what the others are told.
 * The lock lasts as long as its DataFolderLock object, and a refusal comes as an exception from
 * the constructor: DataFolderBusy with the holder's pid, DataFolderReadOnly, or
 * DataFolderLockError. Both contenders live in this one process, so the lock has to work between
 * objects and not just between processes.
 */
#include "platform/services/data_folder_lock.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "tests/platform/services/scoped_tmpfs.hpp"
#include "tests/support/byte_sizes.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Engine::Testing::kKiB;

using Engine::DataFolderBusy;
using Engine::DataFolderLock;

// Hello: one holder at a time; the second learns who holds it; the lock ends with its
// holder.
TEST(DataFolderLock, HelloOneHolderAtATime) {
    Engine::Testing::TempFolder dir;
    // An optional lets the test end this lock with reset() while the folder stays.
    std::optional<DataFolderLock> first(std::in_place, dir.Path());
    try {
        DataFolderLock second(dir.Path());
        FAIL() << "a second lock was granted";
    } catch (const DataFolderBusy& busy) {
        EXPECT_EQ(busy.Holder(), getpid());
        EXPECT_EQ(std::string(busy.what()), "another game is running with this data folder (pid " +
                                                std::to_string(getpid()) + ")");
    }
    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(dir.Path()));
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsAnError) {
    Engine::Testing::TempFolder dir;
    // The lock does not make the folder it is given.
    EXPECT_THROW(DataFolderLock(dir / "missing"), Engine::DataFolderLockError);
}

// A lock file the game must not use is refused, says what to do, and what it points to
// stays as it was.
TEST(DataFolderLock, ALockFileThatIsNoPlainFileIsRefusedAndLeftAlone) {
    Engine::Testing::TempFolder dir;
    const std::string save = "the player's save";
    const auto store = dir.Write("preferences.db", save);
    const auto lock = dir / DataFolderLock::kFileName;
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& lock, const std::filesystem::path& store);
        const char* words;
    };
    const Case cases[] = {
        {"symbolic link",
         [](const auto& l, const auto& s) { std::filesystem::create_symlink(s, l); },
         "is a symbolic link"},
        {"hard link", [](const auto& l, const auto& s) { std::filesystem::create_hard_link(s, l); },
         "has other names"},
        {"folder", [](const auto& l, const auto&) { std::filesystem::create_directory(l); },
         "is a folder"},
        {"fifo", [](const auto& l, const auto&) { mkfifo(l.c_str(), 0644); },
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(lock, store);
        try {
            DataFolderLock taken(dir.Path());
            // Not FAIL, which would return and leave the remaining cases untried.
            ADD_FAILURE() << "the lock was taken";
        } catch (const Engine::DataFolderLockError& e) {
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("remove it"), std::string::npos) << e.what();
        }
        // Both links lead to the store, so anything written through the lock's name would show up
        // here.
        EXPECT_EQ(Engine::Testing::ReadFile(store), save);
        // Removes a link itself and not its target, so the store is there for the next case and
        // the name is free.
        std::filesystem::remove(lock);
    }
}

// Two data folders that reach one store through a symbolic link share one lock.
TEST(DataFolderLock, AStoreReachedFromTwoFoldersIsLockedOnce) {
    Engine::Testing::TempFolder real;
    Engine::Testing::TempFolder other;
    real.Write("preferences.db", "");
    std::filesystem::create_symlink(real / "preferences.db", other / "preferences.db");
    DataFolderLock first(real.Path());
    // The folder paths differ, but the store in other resolves to the file in real, whose lock is
    // held.
    EXPECT_THROW(DataFolderLock second(other.Path()), DataFolderBusy);
}

TEST(DataFolderLock, AReadOnlyFolderIsSaidToBeSo) {
    Engine::Testing::TempFolder dir;
    // Declared after dir, so it is unmounted before dir deletes its contents.
    Engine::Testing::ScopedTmpfs disk(dir / "disk", 64 * kKiB);
    if (!disk.Mounted()) {
        GTEST_SKIP() << Engine::Testing::ScopedTmpfs::kSkipReason;
    }
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_THROW(DataFolderLock(dir / "disk"), Engine::DataFolderReadOnly);
}

}  // namespace
