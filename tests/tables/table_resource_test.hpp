#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/services.hpp"
#include "tables/table_manager.hpp"
#include "tests/support/statics.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/tables/rows.hpp"

namespace TBL::Testing {

// Empty tables, nothing loaded yet, and fresh assets and data folders for the services.
class TableResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Testing::ResetStatics();
        Engine::Services::UseAssetsFolder(assets_.Path());
        Engine::Services::UseDataFolder(data_.Path());
    }
    void TearDown() override {
        Engine::Testing::ResetStatics();
        Engine::Services::Reset();
    }

    // Writes the current tables as the resource Table/DriveUnit and empties them.
    void ShipTables() {
        std::filesystem::create_directories(assets_ / "Table");
        Loader().WriteFile((assets_ / "Table").string());
        Loader().Init();
    }

    Engine::Testing::TempFolder assets_;
    Engine::Testing::TempFolder data_;
};

}  // namespace TBL::Testing
