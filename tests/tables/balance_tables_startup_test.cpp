/*
 * Checks that starting the save owner loads the balance tables first and the save record second.
 * SetUp attaches the tables' start-up hook, a test prepares the resource and the stored record,
 * and StartRun adds the SaveManager, which runs the hooks and loads the record before it returns.
 */
#include "app/balance_tables_startup.hpp"

#include <gtest/gtest.h>

#include "game/safe_prefs.hpp"
#include "game/save_manager.hpp"
#include "platform/core/scene.hpp"
#include "tables/table_manager.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/tables/table_resource_test.hpp"

namespace TBL {
namespace {

using namespace DriveUnit;
using Tycoon::SaveManager;

class BalanceTablesStartup : public Testing::TableResourceTest {
protected:
    void SetUp() override {
        TableResourceTest::SetUp();
        // Attached before a test adds its own hook, so the tables' hook runs ahead of it.
        Tycoon::App::AttachBalanceTables();
    }

    // Replaces the scene of the previous run, so a reference returned earlier must not be used
    // after the next call.
    SaveManager& StartRun() {
        scene_ = std::make_unique<Engine::Scene>();
        return scene_->CreateObject("SaveManager").AddComponent<SaveManager>();
    }

    std::unique_ptr<Engine::Scene> scene_;
};

TEST_F(BalanceTablesStartup, HelloTheSaveOwnerLoadsTheTablesBeforeTheSaveRecord) {
    Base::Add(Testing::BaseRow(1, 1, "Fuel Pump"));
    ShipTables();
    Tycoon::SafePrefs::SetString("savedata", R"({"Coin":{"Value":70,"HasValue":true}})");
    // Hooks run in the order added, all before the record loads: a hook added after the
    // tables' one sees the tables loaded and the record not yet read.
    bool tablesLoaded = false;
    // Starts at -1, so a hook that never ran can't be mistaken for one that saw 0 coins.
    int32_t coinsBeforeTheRecord = -1;
    SaveManager::AddStartupHook("probe", [&] {
        tablesLoaded = TableManager::isLoaded && TableManager::GetDriveUnit(1) != nullptr;
        coinsBeforeTheRecord = SaveManager::s_Instance()->saveData.Coin.Value();
    });

    SaveManager& manager = StartRun();

    EXPECT_TRUE(tablesLoaded);
    EXPECT_EQ(coinsBeforeTheRecord, 0);
    EXPECT_EQ(manager.saveData.Coin.Value(), 70);
    EXPECT_EQ(TableManager::GetDriveUnit(1)->Name, "Fuel Pump");
}

TEST_F(BalanceTablesStartup, AMissingResourceIsLoggedTheRecordStillLoadsAndTheNextRunReadsAgain) {
    Tycoon::SafePrefs::SetString("savedata", R"({"Coin":{"Value":70,"HasValue":true}})");
    Engine::Testing::LogCapture log;

    EXPECT_EQ(StartRun().saveData.Coin.Value(), 70);
    EXPECT_FALSE(TableManager::isLoaded);
    EXPECT_TRUE(log.Contains("the table resource Table/DriveUnit is missing"));

    // The failed load left isLoaded false, which lets the second run pick up the resource that has
    // now appeared.
    ShipTables();
    StartRun();
    EXPECT_TRUE(TableManager::isLoaded);
}

}  // namespace
}  // namespace TBL
