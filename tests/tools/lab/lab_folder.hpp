#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace Tycoon::Lab {

using Engine::Testing::ReadFile;

// A fresh folder per test, with a helper for executable scripts.
class LabFolderTest : public testing::Test {
protected:
    std::filesystem::path Script(const std::string& name, const std::string& body) {
        std::filesystem::path file = temp.Write(name, "#!/bin/sh\n" + body);
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file;
    }

    Engine::Testing::TempFolder temp;
    const std::filesystem::path folder = temp.Path();
};

}  // namespace Tycoon::Lab
