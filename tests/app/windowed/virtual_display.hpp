#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/app/windowed/child_process.hpp"

namespace WindowedTest {

// An X server of its own (Xvfb) on a free display number, local connections only, ended
// with the object.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height, const std::filesystem::path& log);

    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace WindowedTest
