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

    static BaseRow GetDriveUnit(int32_t iUnitInex);
    static UpgradeRow GetUpgrade(int32_t iUnitInex);
    static Type1Row GetUpgradeType1(int32_t iIndex);
    static Type2Row GetUpgradeType2(int32_t iIndex);
    static Type3Row GetUpgradeType3(int32_t iIndex);
    static BonusRow GetBonus(int32_t iUnitInex);
    static BestPriceRow GetBestPrice(int32_t iUnitInex);

private:
    static void ReadResource(const std::string& resource, Vorel::ILoader& loader);
};

}  // namespace TBL
