/*
 * Tests loading the packed table resource and looking rows up by key. A test adds rows to the
 * static tables, ships them as a resource, which also empties the tables, and then loads them back
 * through TableManager. The loaded flag decides whether LoadTable reads at all, while the string
 * table and Tbl folder paths read without setting it. The language tests cover the preference that
 * picks the string table's name and the mapping between language numbers, codes and locales.
 */
#include "tables/table_manager.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/services.hpp"
#include "tables/system_language.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/tables/rows.hpp"
#include "tests/tables/table_resource_test.hpp"

namespace TBL {
namespace {

using namespace DriveUnit;

using TableManagerTest = Testing::TableResourceTest;

TEST_F(TableManagerTest, HelloLoadTableReadsTheResourceOnceAndAnswersLookups) {
    Base::Add(Testing::BaseRow(1, 1, "Fuel Pump"));
    Type1::Add(Testing::LevelRow<Type1>(0, 1000, 10));
    ShipTables();

    TableManager::LoadTable();

    ASSERT_TRUE(TableManager::isLoaded);
    ASSERT_TRUE(TableManager::GetDriveUnit(1));
    EXPECT_EQ(TableManager::GetDriveUnit(1)->Name, "Fuel Pump");
    EXPECT_EQ(TableManager::GetUpgradeType1(0)->Coin, 1000);

    // This row exists only in memory. A second real read would replace the tables and lose it, so
    // finding it afterwards shows that the call did nothing.
    Base::Add(Testing::BaseRow(2, 1, "added after the load"));
    TableManager::LoadTable();
    EXPECT_TRUE(TableManager::GetDriveUnit(2));
}

TEST_F(TableManagerTest, AnEmptyResourceLoadsNoRowsAndCountsAsLoaded) {
    ShipTables();
    TableManager::LoadTable();
    EXPECT_TRUE(TableManager::isLoaded);
    EXPECT_TRUE(Base::list.empty());
}

TEST_F(TableManagerTest, AMissingResourceFailsAndTheNextCallReadsAgain) {
    // The flag stays false after a failure, which is what lets the LoadTable call further down try
    // again once the resource exists.
    EXPECT_THROW(TableManager::LoadTable(), TableError);
    EXPECT_FALSE(TableManager::isLoaded);

    Type2::Add(Testing::LevelRow<Type2>(3, 1, 1));
    ShipTables();
    TableManager::LoadTable();
    EXPECT_TRUE(TableManager::isLoaded);
    EXPECT_TRUE(TableManager::GetUpgradeType2(3));
}

TEST_F(TableManagerTest, TheLaterOfTwoRowsWithOneIndexWins) {
    Type1::Add(Testing::LevelRow<Type1>(5, 100, 9));
    Type1::Add(Testing::LevelRow<Type1>(5, 200, 8));
    ShipTables();
    TableManager::LoadTable();

    // The map keeps the later row while the list keeps both, so code walking the list can meet an
    // index twice. Loading from a workbook differs here: it raises an error on a repeated index.
    EXPECT_EQ(TableManager::GetUpgradeType1(5)->Coin, 200);
    EXPECT_EQ(Type1::list.size(), 2u);
}

TEST_F(TableManagerTest, AMissingKeyGivesNoneAndLogsTheTableMessage) {
    struct Lookup {
        // Reduces a lookup to found or not found, so accessors returning different row types fit
        // into one array.
        std::function<bool(int32_t)> found;
        std::string message;
    };
    // The messages do not identify the table: the three level tables share "TBL.Unit", and Bonus
    // and BestPrice report "TBL.DriveUnit" just as the Base lookup does.
    const Lookup lookups[] = {
        {[](int32_t k) { return !!TableManager::GetDriveUnit(k); },
         "TBL.DriveUnit not existed : 99"},
        {[](int32_t k) { return !!TableManager::GetUpgrade(k); }, "TBL.Upgrade not existed : 99"},
        {[](int32_t k) { return !!TableManager::GetUpgradeType1(k); }, "TBL.Unit not existed : 99"},
        {[](int32_t k) { return !!TableManager::GetUpgradeType2(k); }, "TBL.Unit not existed : 99"},
        {[](int32_t k) { return !!TableManager::GetUpgradeType3(k); }, "TBL.Unit not existed : 99"},
        {[](int32_t k) { return !!TableManager::GetBonus(k); }, "TBL.DriveUnit not existed : 99"},
        {[](int32_t k) { return !!TableManager::GetBestPrice(k); },
         "TBL.DriveUnit not existed : 99"},
    };
    for (const Lookup& lookup : lookups) {
        // A new capture per lookup makes the count of exactly one entry meaningful, and that count
        // guards the access to entries[0].
        Engine::Testing::LogCapture log;
        EXPECT_FALSE(lookup.found(99));
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].line, lookup.message);
        EXPECT_EQ(entries[0].level, Engine::LogLevel::Info);
    }
}

TEST_F(TableManagerTest, TheStringTableNameFollowsTheLanguagePreference) {
    Engine::PreferenceStore& preferences = Engine::Services::Preferences();
    EXPECT_EQ(TableManager::CheckMakeStringTable("DriveUnit"), "DriveUnit_en");
    // Asking for the name also stores the language chosen. The empty default would show through
    // here if nothing had been saved.
    EXPECT_EQ(preferences.GetString("Language", ""), "en");

    preferences.SetString("Language", "fr");
    EXPECT_EQ(TableManager::CheckMakeStringTable("DriveUnit"), "DriveUnit_fr");
    EXPECT_EQ(preferences.GetString("Language", ""), "fr");
}

TEST_F(TableManagerTest, TheStringTableIsReadFromItsLanguageResource) {
    Base::Add(Testing::BaseRow(4, 2, "Vidange"));
    std::filesystem::create_directories(assets_ / "Table");
    Loader().WriteFile((assets_ / "Table").string());
    // The loader writes the plain name DriveUnit.bytes, so the file is renamed to the one looked
    // for when the language is "fr".
    std::filesystem::rename(assets_ / "Table" / "DriveUnit.bytes",
                            assets_ / "Table" / "DriveUnit_fr.bytes");
    Engine::Services::Preferences().SetString("Language", "fr");
    Engine::Testing::LogCapture log;

    Loader loader;
    TableManager::_LoadStringTable(loader);

    EXPECT_TRUE(log.Contains("LOCAL TABLENAME: Table/DriveUnit_fr"));
    EXPECT_EQ(TableManager::GetDriveUnit(4)->Name, "Vidange");
}

TEST_F(TableManagerTest, ReadTableReadsTheTblFolderAndLeavesTheLoadFlag) {
    Base::Add(Testing::BaseRow(6, 1, "Tyre Shop"));
    // This folder is "Tbl", not the "Table" folder that LoadTable reads from.
    std::filesystem::create_directories(assets_ / "Tbl");
    Loader().WriteFile((assets_ / "Tbl").string());

    Loader loader;
    TableManager::ReadTable(nullptr, loader);

    EXPECT_EQ(TableManager::GetDriveUnit(6)->Name, "Tyre Shop");
    EXPECT_FALSE(TableManager::isLoaded);
    // Loading the string table must not set the flag either, or a later LoadTable would skip its
    // read.
    TableManager::LoadStringTable();
    EXPECT_FALSE(TableManager::isLoaded);
}

TEST(SystemLanguage, NumbersGiveTheirTwoLetterCodes) {
    EXPECT_EQ(LanguageCode(10, false), "en");
    EXPECT_EQ(LanguageCode(10, true), "EN");
    // Hebrew has the older code "IW" here, although a locale spells it "he"; both belong to number
    // 17.
    EXPECT_EQ(LanguageCode(17, true), "IW");
    EXPECT_EQ(LanguageCode(39, false), "vi");
    // Numbers without a code of their own fall back to English.
    for (int32_t other : {40, 41, 42, -1}) {
        EXPECT_EQ(LanguageCode(other, false), "en") << other;
    }
}

TEST(SystemLanguage, TheLocaleNamesTheDeviceLanguage) {
    // Only the part before the underscore or dot counts, so territory and encoding are ignored.
    EXPECT_EQ(LanguageFromLocale("fr_FR.UTF-8"), 14);
    EXPECT_EQ(LanguageFromLocale("he_IL"), 17);
    EXPECT_EQ(LanguageFromLocale("nb"), 26);
    // "C", "POSIX" and languages not in the mapping give 42, which LanguageCode in turn answers
    // with "en".
    EXPECT_EQ(LanguageFromLocale("C.UTF-8"), 42);
    EXPECT_EQ(LanguageFromLocale("POSIX"), 42);
    EXPECT_EQ(LanguageFromLocale("tlh_XX"), 42);
}

}  // namespace
}  // namespace TBL
