/*
 * Fires pulses on the desktop haptics and checks both the recorded list and the debug log lines,
 * with one pulse sent while disabled.
 */
#include "platform/sdl/desktop_haptics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::HapticPulse;

TEST(DesktopHaptics, RecordsAndLogsEachPulseAtDebugLevel) {
    // The log level is shared by the whole process, so it is put back for other tests.
    const Engine::LogLevel before = Engine::Log::Level();
    Engine::Log::SetLevel(Engine::LogLevel::Debug);
    std::vector<std::string> lines;
    {
        Engine::ScopedLogSink sink([&](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Debug) {
                lines.emplace_back(line);
            }
        });
        Engine::DesktopHaptics haptics;
        haptics.Medium();
        haptics.SetEnabled(false);
        // Sent while disabled, so it appears neither in the record nor in the log.
        haptics.Success();
        haptics.SetEnabled(true);
        haptics.Selection();
        EXPECT_EQ(haptics.Pulses(), (std::vector{HapticPulse::Medium, HapticPulse::Selection}));
    }
    Engine::Log::SetLevel(before);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"haptics: medium pulse", "haptics: selection pulse"}));
}

}  // namespace
