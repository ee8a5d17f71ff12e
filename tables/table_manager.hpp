#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tables/drive_unit_tables.hpp"
#include "tables/iloader.hpp"

namespace TBL {

// The game's access to its balance tables: the one-time load of the resource
// "Table/DriveUnit" and the lookups by table and key. A missing key yields none and an
// information line in the log.
class TableManager {
    template <typename Table, const char* Missing>
    static std::shared_ptr<const typename Table::Values> Row(int32_t key);
    static constexpr char kDriveUnitMissing[] = "TBL.DriveUnit not existed : ";
    static constexpr char kUpgradeMissing[] = "TBL.Upgrade not existed : ";
    static constexpr char kUnitMissing[] = "TBL.Unit not existed : ";

public:
    using BaseRow = std::shared_ptr<const DriveUnit::Base::Values>;
    using UpgradeRow = std::shared_ptr<const DriveUnit::Upgrade::Values>;
    using Type1Row = std::shared_ptr<const DriveUnit::Type1::Values>;
    using Type2Row = std::shared_ptr<const DriveUnit::Type2::Values>;
    using Type3Row = std::shared_ptr<const DriveUnit::Type3::Values>;
    using BonusRow = std::shared_ptr<const DriveUnit::Bonus::Values>;
    using BestPriceRow = std::shared_ptr<const DriveUnit::BestPrice::Values>;

    // True once the tables have been read.
    static inline bool isLoaded = false;

    // Reads the tables unless they are loaded. Throws when the resource is missing or
    // damaged; isLoaded then stays false and the next call reads again.
    static void LoadTable();
    // Empties every table and clears isLoaded, as in a process that has not loaded yet.
    static void Reset();
    // Reads the resource "Table/" + the loader's file name through the loader.
    static void _LoadTable(Vorel::ILoader& loader);
    // As _LoadTable, from the resource folder "Tbl/", after the loader's Init(). The web
    // request `www` is not used; nothing calls this.
    template <typename Www, typename Loader>
    static void ReadTable(const Www& /*www*/, Loader& loader) {
        loader.Init();
        ReadResource("Tbl/" + loader.GetFileName(), loader);
    }
    // Does nothing: the string tables are read through _LoadStringTable.
    static void LoadStringTable() {}
    // Reads the string table of the chosen language, "Table/" + NAME_LANGUAGE.
    static void _LoadStringTable(Vorel::ILoader& loader);
    // szFileName + "_" + the "Language" preference, which becomes "en" when unset.
    static std::string CheckMakeStringTable(const std::string& szFileName);
    // The device language as a two-letter code.
    static std::string Get2LetterISOCodeFromSystemLanguage(bool bToUpper);

    // The row of a key in each table: none, and the table's information line, when missing.
    static constexpr auto GetDriveUnit = &Row<DriveUnit::Base, kDriveUnitMissing>;
    static constexpr auto GetUpgrade = &Row<DriveUnit::Upgrade, kUpgradeMissing>;
    static constexpr auto GetUpgradeType1 = &Row<DriveUnit::Type1, kUnitMissing>;
    static constexpr auto GetUpgradeType2 = &Row<DriveUnit::Type2, kUnitMissing>;
    static constexpr auto GetUpgradeType3 = &Row<DriveUnit::Type3, kUnitMissing>;
    static constexpr auto GetBonus = &Row<DriveUnit::Bonus, kDriveUnitMissing>;
    static constexpr auto GetBestPrice = &Row<DriveUnit::BestPrice, kDriveUnitMissing>;

private:
    static void LogMissing(const char* missing, int32_t key);
    static void ReadResource(const std::string& resource, Vorel::ILoader& loader);
};

template <typename Table, const char* Missing>
std::shared_ptr<const typename Table::Values> TableManager::Row(int32_t key) {
    const auto it = Table::map.find(key);
    if (it == Table::map.end()) {
        LogMissing(Missing, key);
        return nullptr;
    }
    return it->second;
}

}  // namespace TBL
