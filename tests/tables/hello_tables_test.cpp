// A tour of the balance tables: the workbook is converted into the packet resource the game
// ships, and the game loads that resource once and looks rows up by key.
#include <gtest/gtest.h>

#include "tables/drive_unit_loader.hpp"
#include "tables/table_manager.hpp"
#include "tests/tables/table_resource_test.hpp"

namespace TBL {
namespace {

using HelloTables = Testing::TableResourceTest;

TEST_F(HelloTables, TheWorkbookBecomesTheResourceTheGameLooksRowsUpIn) {
    // Authoring: read every sheet of the workbook into the tables, then write the resource.
    DriveUnit::Loader().ExcelLoad(TYCOON_SHIPPED_WORKBOOK, "", 0);
    ASSERT_FALSE(DriveUnit::Base::list.empty());
    const auto authored = DriveUnit::Base::list.front();
    ShipTables();
    ASSERT_TRUE(DriveUnit::Base::list.empty());

    // In the game: one load of "Table/DriveUnit", then lookups by index.
    TableManager::LoadTable();
    const TableManager::BaseRow row = TableManager::GetDriveUnit(authored->Index);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Compare(*authored));
    EXPECT_FALSE(TableManager::GetDriveUnit(-12345)) << "a missing key yields none";
}

}  // namespace
}  // namespace TBL
