/*
 * Brings table resources into memory: a name becomes a resource path, its bytes are checked
 * against the digest, and a loader parses them. LoadTable does this once for the balance tables,
 * guarded by isLoaded, while string tables first get a language suffix. Both paths meet in
 * ReadResource, which throws TableError on a missing or altered resource.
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

void TableManager::LoadTable() {
    if (isLoaded) {
        return;
    }
    DriveUnit::Loader loader;
    _LoadTable(loader);
    isLoaded = true;
}

void TableManager::Reset() {
    // A temporary loader is enough, since the rows live in process-wide storage and not in the
    // loader.
    DriveUnit::Loader().Init();
    isLoaded = false;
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
    const std::filesystem::path file = resources.Resolve(resource).value_or(resource);
    // Checked before parsing, so a mismatch loads no rows at all. A resource with no digest beside
    // it is accepted.
    if (CheckDigest(file, *bytes) == DigestCheck::kDiffers) {
        throw TableError("the table resource " + file.string() + " does not match its digest " +
                         DigestFileOf(file).string() +
                         ": it is damaged or was changed after the build; rebuild it with "
                         "tycoon-tables build");
    }
    // The move empties `bytes`, so it has to come after the digest check.
    std::istringstream stream(std::move(*bytes));
    loader.ReadStream(stream);
}

std::string TableManager::CheckMakeStringTable(const std::string& szFileName) {
    Engine::PreferenceStore& preferences = Engine::Services::Preferences();
    std::string language = preferences.GetString("Language", "");
    if (language.empty()) {
        language = "en";
        // Stores the default, so later calls read "en" from the preferences. "Text" then gives
        // "Text_en".
        preferences.SetString("Language", language);
    }
    return szFileName + "_" + language;
}

std::string TableManager::Get2LetterISOCodeFromSystemLanguage(bool bToUpper) {
    return LanguageCode(SystemLanguage(), bToUpper);
}

void TableManager::LogMissing(const char* missing, int32_t key) {
    Engine::Log::Info(missing + std::to_string(key));
}

}  // namespace TBL
