/*
 * Checks that a data folder has one lock holder at a time, that a refused caller learns the
 * holder's process id, and that destroying the holder frees the folder.
 */
#include "platform/services/data_folder_lock.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "tests/support/temp_folder.hpp"

namespace {

using Engine::DataFolderBusy;
using Engine::DataFolderLock;

// Hello: one holder at a time; the second learns who holds it; the lock ends with its
// holder.
TEST(DataFolderLock, HelloOneHolderAtATime) {
    Engine::Testing::TempFolder dir;
    // Held in an optional so that reset() can end the lock halfway through the test.
    std::optional<DataFolderLock> first(std::in_place, dir.Path());
    try {
        DataFolderLock second(dir.Path());
        FAIL() << "a second lock was granted";
    } catch (const DataFolderBusy& busy) {
        // Both locks belong to this process, so a second one is refused even within the same
        // program.
        EXPECT_EQ(busy.Holder(), getpid());
        EXPECT_EQ(std::string(busy.what()), "another game is running with this data folder (pid " +
                                                std::to_string(getpid()) + ")");
    }
    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(dir.Path()));
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsAnError) {
    Engine::Testing::TempFolder dir;
    EXPECT_THROW(DataFolderLock(dir / "missing"), std::system_error);
}

}  // namespace
