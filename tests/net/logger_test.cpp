/*
 * Checks how the logger names, opens and switches its files. The tests hand it a clock function
 * with a chosen time and call OnTimer themselves, so a new minute or day needs no waiting; one
 * test runs the real timer instead. Lines are written through the global Engine::Log and then read
 * back from the file that the logger reports as current.
 */
#include "net/logger.hpp"

#include "platform/log/log.hpp"
#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using Vorel::Logger;

std::tm At(int year, int month, int day, int hour, int minute) {
    // tm counts years from 1900 and months from 0, so 2024-03 is stored as 124 and 2.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LoggerTest : public ::testing::Test {
protected:
    // Echo is global, so TearDown restores it for the tests that follow.
    void SetUp() override { Engine::Log::SetEcho(false); }
    void TearDown() override { Engine::Log::SetEcho(true); }

    Engine::Testing::TempFolder folder;
    std::tm now = At(2024, 3, 7, 9, 5);
};

// Hello: after a callback, console lines land in Log/<process>/<day>/<process>_<HH>-<MM>-<pid>.xml.
TEST_F(LoggerTest, HelloConsoleLinesGoToTheFileOfTheMinute) {
    // The ".exe" extension is dropped: both the folder and the file name use "srv".
    Logger logger(folder.Path() / "bin" / "srv.exe", [this] { return now; });
    logger.OnTimer();
    Engine::Log::Console("ProtocolCreate");

    const fs::path expected = folder.Path() / "bin" / "Log" / "srv" / "2024-03-07" /
                              ("srv_09-05-" + std::to_string(getpid()) + ".xml");
    EXPECT_EQ(logger.CurrentFile(), expected);
    EXPECT_EQ(ReadAll(expected), "ProtocolCreate\n");
}

TEST(LoggerLayout, FileNameMatchesTheWorkedExample) {
    EXPECT_EQ(Logger::FileFor("/opt/game/srv", At(2024, 3, 7, 9, 5), 4242),
              fs::path("/opt/game/Log/srv/2024-03-07/srv_09-05-4242.xml"));
    // The year is padded to four digits, 987 becoming "0987", while the pid is written without
    // padding.
    EXPECT_EQ(Logger::FileFor("/opt/game/srv", At(987, 12, 31, 23, 59), 7),
              fs::path("/opt/game/Log/srv/0987-12-31/srv_23-59-7.xml"));
}

TEST_F(LoggerTest, TwoCallbacksInOneMinuteAppendToOneFile) {
    Logger logger(folder.Path() / "bin" / "srv", [this] { return now; });
    logger.OnTimer();
    Engine::Log::Console("first");
    const fs::path file = logger.CurrentFile();
    logger.OnTimer();
    Engine::Log::Console("second");

    EXPECT_EQ(logger.CurrentFile(), file);
    // Both lines must be there, so the second callback may not truncate the file.
    EXPECT_EQ(ReadAll(file), "first\nsecond\n");
}

TEST_F(LoggerTest, NewMinuteOrNewDayStartsANewFile) {
    struct Case {
        std::tm before, after;
    };
    // The steps cross a minute, then a day, then a year.
    const Case cases[] = {
        {At(2024, 3, 7, 9, 5), At(2024, 3, 7, 9, 6)},
        {At(2024, 3, 7, 23, 59), At(2024, 3, 8, 0, 0)},
        {At(2024, 12, 31, 23, 59), At(2025, 1, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        Engine::Testing::TempFolder root;
        std::tm clock = c.before;
        // The lambda refers to clock, so assigning to it below moves the logger's time.
        Logger logger(root.Path() / "srv", [&] { return clock; });
        logger.OnTimer();
        Engine::Log::Console("old");
        const fs::path oldFile = logger.CurrentFile();
        clock = c.after;
        logger.OnTimer();
        Engine::Log::Console("new");

        EXPECT_NE(logger.CurrentFile(), oldFile);
        EXPECT_EQ(logger.CurrentFile(),
                  Logger::FileFor(root.Path() / "srv", c.after, static_cast<long>(getpid())));
        EXPECT_EQ(ReadAll(oldFile), "old\n");
        EXPECT_EQ(ReadAll(logger.CurrentFile()), "new\n");
    }
}

TEST_F(LoggerTest, MissingFoldersAreCreated) {
    const fs::path program = folder.Path() / "deep" / "bin" / "srv";
    ASSERT_FALSE(fs::exists(folder.Path() / "deep"));
    Logger logger(program, [this] { return now; });
    logger.OnTimer();

    EXPECT_TRUE(fs::is_directory(folder.Path() / "deep" / "bin" / "Log" / "srv" / "2024-03-07"));
    EXPECT_TRUE(fs::is_regular_file(logger.CurrentFile()));
}

TEST_F(LoggerTest, UnwritableFolderKeepsThePreviousFileAndSaysWhy) {
    std::tm clock = now;
    Logger logger(folder.Path() / "srv", [&] { return clock; });
    logger.OnTimer();
    const fs::path good = logger.CurrentFile();

    // A plain file where the next day's folder must go.
    clock = At(2024, 3, 8, 0, 0);
    // The first callback has already created Log/srv, so this write succeeds and blocks the folder
    // of that name.
    std::ofstream(folder.Path() / "Log" / "srv" / "2024-03-08") << "in the way";
    logger.OnTimer();

    EXPECT_EQ(logger.CurrentFile(), good);
    const std::string text = ReadAll(good);
    // The reason is found in the old file, which shows that the logger was still writing there
    // after the failed switch.
    EXPECT_NE(text.find("Logger: cannot open the log file"), std::string::npos) << text;
}

TEST_F(LoggerTest, TimerRollsAtOnceAndStopsOnDispose) {
    std::promise<void> called;
    std::once_flag once;
    Logger logger(folder.Path() / "srv", [&] {
        // The clock may be read more than once, and setting a promise twice throws.
        std::call_once(once, [&] { called.set_value(); });
        return now;
    });
    EXPECT_FALSE(logger.TimerStarted());
    // With a period of one hour, a callback within the 30-second wait can only be the immediate
    // first one.
    logger.StartTimer(std::chrono::hours(1));
    ASSERT_EQ(called.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(logger.TimerStarted());
    logger.StopTimer();
    EXPECT_FALSE(logger.TimerStarted());
    // The promise is set while the clock is being read, before the file name can be known.
    // Checking after StopTimer therefore relies on it waiting for a callback in progress.
    EXPECT_TRUE(fs::is_regular_file(logger.CurrentFile()));
}

TEST(LoggerInstance, DisposeWithoutATimerDoesNothing) {
    Logger::Init();
    EXPECT_FALSE(Logger::Instance().TimerStarted());
    Logger::Dispose();
    // Instance stays usable after Dispose.
    EXPECT_FALSE(Logger::Instance().TimerStarted());
}

}  // namespace
