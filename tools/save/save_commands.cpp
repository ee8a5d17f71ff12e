#include "tools/save/save_commands.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "game/safe_prefs.hpp"
#include "game/save_backup.hpp"
#include "game/save_data_json.hpp"
#include "game/save_manager.hpp"
#include "platform/services/services.hpp"

namespace Tycoon::SaveTool {
namespace {

std::string StoreFile() {
    return Engine::Services::Preferences().File().string();
}

// The record's entry name is encrypted with the key, so another key finds no record.
constexpr const char* kOtherKeyHint =
    " (a record saved under another TYCOON_SAVE_KEY is found once that key is set again)";

std::string Pretty(const SaveData& record) {
    return nlohmann::ordered_json::parse(SaveDataToJson(record)).dump(2);
}

// The stored record; null when there is none. Throws when it cannot be decoded.
std::unique_ptr<SaveData> StoredRecord() {
    if (!SafePrefs::HasKey(SaveManager::SAVE_DATA)) {
        return nullptr;
    }
    return std::make_unique<SaveData>(
        SaveDataFromJson(SafePrefs::GetString(SaveManager::SAVE_DATA, "")));
}

// The stored record, or an error message on `err` and nothing.
std::optional<std::unique_ptr<SaveData>> ReadStored(std::ostream& err) {
    try {
        return StoredRecord();
    } catch (const std::exception& e) {
        err << "cannot decode the save record in " << StoreFile() << ": " << e.what()
            << "\nthe record is damaged; import or reset replace it after keeping it aside as "
               "an entry savedata.backup.N\n";
        return std::nullopt;
    }
}

// Before replacing or removing a record that cannot be decoded, keeps it aside.
void KeepUndecodableAside(std::ostream& err) {
    try {
        StoredRecord();
    } catch (const std::exception&) {
        if (auto backup = KeepStoredRecordAside()) {
            err << "the stored record could not be decoded; it is kept as \"" << *backup << "\"\n";
        }
    }
}

}  // namespace

int Show(std::ostream& out, std::ostream& err) {
    auto stored = ReadStored(err);
    if (!stored) {
        return 1;
    }
    if (!*stored) {
        err << "no save record in " << StoreFile() << kOtherKeyHint
            << "; the game starts with the default record:\n";
        out << Pretty(SaveData()) << "\n";
        return 0;
    }
    out << Pretty(**stored) << "\n";
    return 0;
}

int Export(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    auto stored = ReadStored(err);
    if (!stored) {
        return 1;
    }
    if (!*stored) {
        err << "no save record in " << StoreFile() << kOtherKeyHint << "; nothing to export\n";
        return 1;
    }
    auto partial = file;
    partial += ".partial";
    {
        std::ofstream write(partial, std::ios::binary | std::ios::trunc);
        write << SaveDataToJson(**stored);
        if (!write.flush()) {
            err << "cannot write " << partial.string() << "; check the folder and free space\n";
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        err << "cannot move " << partial.string() << " to " << file.string() << ": "
            << error.message() << "\n";
        return 1;
    }
    out << "exported the save record to " << file.string() << "\n";
    return 0;
}

int Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    std::ifstream read(file, std::ios::binary);
    if (!read) {
        err << "cannot read " << file.string() << "; nothing was changed\n";
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
    SaveData record;
    try {
        record = SaveDataFromJson(text);
    } catch (const SaveDataFormatError& e) {
        err << file.string() << " is not a save record: " << e.what() << "; nothing was changed\n";
        return 1;
    }
    KeepUndecodableAside(err);
    SafePrefs::SetString(SaveManager::SAVE_DATA, SaveDataToJson(record));
    out << "imported " << file.string() << " into " << StoreFile() << "\n";
    return 0;
}

int Reset(std::ostream& out, std::ostream& err) {
    if (!SafePrefs::HasKey(SaveManager::SAVE_DATA)) {
        out << "no save record in " << StoreFile() << "; nothing to reset\n";
        return 0;
    }
    KeepUndecodableAside(err);
    SafePrefs::DeleteKey(SaveManager::SAVE_DATA);
    out << "removed the save record from " << StoreFile()
        << "; the game starts with the default record\n";
    return 0;
}

}  // namespace Tycoon::SaveTool
