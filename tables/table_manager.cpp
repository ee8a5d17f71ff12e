/*
 * Loads table resources through a loader and looks rows up by key. The load functions build a
 * resource name and end in ReadResource, which checks the bytes against their digest before the
 * loader sees them. The lookups go through Find on the tables' static maps, so LoadTable has to
 * come first for them to find rows.
 */
#include "tables/table_manager.hpp"

#include <sstream>

#include "platform/log/log.hpp"
#include "platform/services/services.hpp"
#include "tables/drive_unit_loader.hpp"
#include "tables/resource_digest.hpp"
#include "tables/system_language.hpp"
#include "tables/table_error.hpp"

namespace TBL {

namespace {

// The result shares ownership of the row, so it stays valid for as long as the caller holds it.
// Callers must test for null, which is what an unknown key gives.
template <typename Table>
std::shared_ptr<const typename Table::Values> Find(int32_t key, const char* message) {
    auto it = Table::map.find(key);
    if (it == Table::map.end()) {
        Engine::Log::Info(message + std::to_string(key));
        return nullptr;
    }
    return it->second;
}

}  // namespace

void TableManager::LoadTable() {
    if (isLoaded) {
        return;
    }
    DriveUnit::Loader loader;
    _LoadTable(loader);
    // Set last, so that an exception from the load leaves the flag false.
    isLoaded = true;
}

void TableManager::_LoadTable(Vorel::ILoader& loader) {
    ReadResource("Table/" + loader.GetFileName(), loader);
}

void TableManager::_LoadStringTable(Vorel::ILoader& loader) {
    const std::string name = CheckMakeStringTable(loader.GetFileName());
    Engine::Log::Info("LOCAL TABLENAME: Table/" + name);
    ReadResource("Table/" + name, loader);
}

void TableManager::ReadResource(const std::string& resource, Vorel::ILoader& loader) {
    Engine::ResourceLoader& resources = Engine::Services::Resources();
    std::optional<std::string> bytes = resources.LoadText(resource);
    if (!bytes) {
        throw TableError("the table resource " + resource + " is missing from " +
                         resources.Root().string() +
                         "; build it with tycoon-tables build or set TYCOON_ASSETS_DIR");
    }
    // The digest lies beside the file on disk, so the resource name is first resolved to a path;
    // if that fails, the name itself is used.
    const std::filesystem::path file = resources.Resolve(resource).value_or(resource);
    // The check covers the very bytes that are parsed below. Only a differing digest stops the
    // load; a resource without a digest file is accepted.
    if (CheckDigest(file, *bytes) == DigestCheck::kDiffers) {
        throw TableError("the table resource " + file.string() + " does not match its digest " +
                         DigestFileOf(file).string() +
                         ": it is damaged or was changed after the build; rebuild it with "
                         "tycoon-tables build");
    }
    // The bytes may be moved only now, since the digest check above still reads them.
    std::istringstream stream(std::move(*bytes));
    loader.ReadStream(stream);
}

// With no preference stored, "DriveUnit" becomes "DriveUnit_en" and "en" is saved, so the call can
// change the preferences. The system language plays no part in the choice.
std::string TableManager::CheckMakeStringTable(const std::string& szFileName) {
    Engine::PreferenceStore& preferences = Engine::Services::Preferences();
    std::string language = preferences.GetString("Language", "");
    if (language.empty()) {
        language = "en";
        preferences.SetString("Language", language);
    }
    return szFileName + "_" + language;
}

std::string TableManager::Get2LetterISOCodeFromSystemLanguage(bool bToUpper) {
    return LanguageCode(SystemLanguage(), bToUpper);
}

TableManager::BaseRow TableManager::GetDriveUnit(int32_t iUnitInex) {
    return Find<DriveUnit::Base>(iUnitInex, "TBL.DriveUnit not existed : ");
}

TableManager::UpgradeRow TableManager::GetUpgrade(int32_t iUnitInex) {
    return Find<DriveUnit::Upgrade>(iUnitInex, "TBL.Upgrade not existed : ");
}

// Key 0 is the opening price and key 1 is level 0, so level n is looked up with n + 1.
TableManager::Type1Row TableManager::GetUpgradeType1(int32_t iIndex) {
    return Find<DriveUnit::Type1>(iIndex, "TBL.Unit not existed : ");
}

TableManager::Type2Row TableManager::GetUpgradeType2(int32_t iIndex) {
    return Find<DriveUnit::Type2>(iIndex, "TBL.Unit not existed : ");
}

TableManager::Type3Row TableManager::GetUpgradeType3(int32_t iIndex) {
    return Find<DriveUnit::Type3>(iIndex, "TBL.Unit not existed : ");
}

TableManager::BonusRow TableManager::GetBonus(int32_t iUnitInex) {
    return Find<DriveUnit::Bonus>(iUnitInex, "TBL.DriveUnit not existed : ");
}

TableManager::BestPriceRow TableManager::GetBestPrice(int32_t iUnitInex) {
    return Find<DriveUnit::BestPrice>(iUnitInex, "TBL.DriveUnit not existed : ");
}

}  // namespace TBL
