#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/app/windowed/child_process.hpp"

namespace WindowedTest {

struct WindowSize {
    int width;
    int height;
};

inline void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

// Portrait phone sizes the windowed tests play at.
inline constexpr WindowSize kPlaySizes[] = {{540, 960}, {1080, 1920}};

inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A windowed test at one portrait size; skipped when a program it needs is missing.
class WindowedPlay : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        for (const char* program : {"Xvfb", "xdotool"}) {
            if (!Installed(program)) {
                GTEST_SKIP() << program << " is not installed: no virtual display to click in; "
                             << "run scripts/setup (packages xvfb, xdotool)";
            }
        }
    }
};

// The folder of one test's screenshots, maps and logs, emptied first; it stays after the
// test so its pictures can be looked at.
inline std::filesystem::path FreshOutput(const std::string& test, WindowSize size) {
    std::filesystem::path dir = std::filesystem::path(TYCOON_WINDOWED_OUTPUT) / test /
                                (std::to_string(size.width) + "x" + std::to_string(size.height));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace WindowedTest
