#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/windowed/child_process.hpp"

namespace WindowedTest {

struct WindowSize {
    int width;
    int height;
};

// Portrait phone sizes the windowed tests play at.
inline constexpr WindowSize kPlaySizes[] = {{540, 960}, {1080, 1920}};

inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Empty when every program the windowed tests need is installed, else what is missing.
inline std::string MissingPrograms() {
    std::string missing;
    for (const char* program : {"Xvfb", "xdotool"}) {
        if (!Installed(program)) {
            missing += std::string(missing.empty() ? "" : ", ") + program;
        }
    }
    return missing;
}

// The folder of one test's screenshots, maps and logs, emptied first; it stays after the
// test so its pictures can be looked at.
inline std::filesystem::path FreshOutput(const std::string& test, WindowSize size) {
    const std::filesystem::path dir =
        std::filesystem::path(TYCOON_WINDOWED_OUTPUT) / test /
        (std::to_string(size.width) + "x" + std::to_string(size.height));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace WindowedTest
