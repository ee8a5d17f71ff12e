#include "platform/log/log.hpp"

#include <gtest/gtest.h>

#include "platform/log/console_stream.hpp"

#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Log;
using Engine::LogLevel;

// Hello: a sink sees the lines at or above the threshold; console lines always pass.
TEST(Log, HelloSinkSeesLinesAtOrAboveThreshold) {
    Log::SetEcho(false);
    Log::SetLevel(LogLevel::Info);
    std::vector<std::string> seen;
    {
        Engine::ScopedLogSink sink(
            [&](LogLevel, std::string_view line) { seen.emplace_back(line); });
        Log::Debug("hidden");
        Log::Info("shown");
        Log::SetLevel(LogLevel::Error);
        Log::Console("ProtocolCreate");
        Log::Warning("hidden too");
    }
    Log::Info("after the sink ended");
    Log::SetLevel(LogLevel::Info);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown", "ProtocolCreate"}));
}

// Console lines are the process's standard output as the texts stand; other lines go to
// standard error with their level; a tool sends console lines to standard error too.
TEST(Log, ConsoleLinesGoToStandardOutputUnlessRoutedToStandardError) {
    Log::SetEcho(true);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Console("ProtocolCreate");
    Log::Warning("low coins");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ProtocolCreate\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] low coins\n");

    Engine::SetConsoleStream(Engine::ConsoleStream::StandardError);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Console("no parser 7");
    Engine::SetConsoleStream(Engine::ConsoleStream::StandardOutput);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no parser 7\n");
    Log::SetEcho(false);
}

TEST(Log, LinesFromManyThreadsAllArrive) {
    Log::SetEcho(false);
    Log::SetLevel(LogLevel::Debug);
    int count = 0;
    Engine::ScopedLogSink sink([&](LogLevel, std::string_view) { ++count; });
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) {
                Log::Debug("line");
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    Log::SetLevel(LogLevel::Info);
    EXPECT_EQ(count, 1000);
}

}  // namespace
