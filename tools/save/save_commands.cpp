/*
 * Carries out the four commands on the save record: Show and Export read it, Import replaces it
 * and Reset removes it. OpenForReading has to run before Show or Export, because it settles which
 * store the shared services hand out from then on. Both readers go through ReadStored, which turns
 * the expected failures into messages. Import keeps the old record aside first, Reset only when
 * that record cannot be decoded, and both change the record and its away entry in a single Apply
 * call.
 */
#include "tools/save/save_commands.hpp"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

#include "game/aes_ecb.hpp"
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

// The detour through ordered_json only adds indentation: it keeps the fields in the order
// SaveDataToJson wrote them, where the plain json type would sort them by name.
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

constexpr const char* kReplaceHint =
    "import or reset replace it after keeping it aside as an entry savedata.backup.N";

// The stored record, or nothing and a message on `err` that names the cause: the config
// file, the key, the store or the record itself.
std::optional<std::unique_ptr<SaveData>> ReadStored(std::ostream& err) {
    // Callers must tell three results apart: nullopt is a failure already reported here, an
    // engaged null pointer means there is no record, and anything else is the decoded record.
    try {
        return StoredRecord();
    } catch (const Engine::SettingsError& e) {
        err << "cannot read the settings: " << e.what() << "; the save record was not read\n";
    } catch (const CipherKeyError& e) {
        err << "the save key is not usable (" << e.what()
            << "); set TYCOON_SAVE_KEY or save_key in config.json to 32 letters and digits; the "
               "save record was not read\n";
    } catch (const Engine::PreferenceStoreError& e) {
        err << e.what() << "\n";
    } catch (const SafePrefsError& e) {
        err << "cannot decode the save record in " << StoreFile() << ": " << e.what()
            << "\nif it was saved under another key, set that key again; otherwise " << kReplaceHint
            << "\n";
    } catch (const SaveDataFormatError& e) {
        // No other key is suggested here, unlike above: the entry did yield text, and it was that
        // text which did not form a record.
        err << "cannot decode the save record in " << StoreFile() << ": " << e.what()
            << "\nthe record is damaged; " << kReplaceHint << "\n";
    }
    return std::nullopt;
}

// Owns the descriptor, so every return path of ReadRecordFile closes it. Copying is deleted
// because two owners would close the same number twice. A negative value stands for a failed open
// and is left alone.
struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    int fd;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

// Up to kMaxRecordBytes of a regular file, or nothing and a message on `err`. Opened
// without blocking, and checked on the open file, so a FIFO never blocks the tool and a
// device is never read.
std::optional<std::string> ReadRecordFile(const std::filesystem::path& file, std::ostream& err) {
    const OpenFile opened{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    const int fd = opened.fd;
    if (fd < 0) {
        err << "cannot read " << file.string() << ": " << std::strerror(errno)
            << "; nothing was changed\n";
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        err << file.string()
            << " is not a regular file; import reads only a file exported "
               "before; nothing was changed\n";
        return std::nullopt;
    }
    // One byte of room beyond the limit tells a full-size file from a larger one. With 1 MiB the
    // buffer holds 1048577 bytes: a file of 1048576 ends with read returning 0 and is accepted,
    // while a longer one fills the buffer and is refused below.
    std::string text(kMaxRecordBytes + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        // A read may deliver fewer bytes than asked for, so each one appends after the bytes
        // already held until the file ends or the buffer is full. An interrupted read is simply
        // repeated.
        const ssize_t got = read(fd, text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            err << "cannot read " << file.string() << ": " << std::strerror(errno)
                << "; nothing was changed\n";
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (size > kMaxRecordBytes) {
        err << file.string() << " is larger than " << kMaxRecordBytes
            << " bytes (1 MiB), far more than a save record; nothing was changed\n";
        return std::nullopt;
    }
    // Cuts off the unused zero bytes, which would otherwise reach the JSON parser as part of the
    // text.
    text.resize(size);
    return text;
}

// Before replacing or removing a record that cannot be decoded, keeps it aside.
void KeepUndecodableAside(std::ostream& err) {
    try {
        // The decoded record is thrown away; what counts is whether decoding throws. A record that
        // decodes, or none at all, leads to no backup.
        StoredRecord();
    } catch (const std::exception&) {
        if (auto backup = KeepStoredRecordAside()) {
            err << "the stored record could not be decoded; it is kept as \"" << *backup << "\"\n";
        }
    }
}

}  // namespace

bool OpenForReading(const std::filesystem::path& storeFile, std::ostream& err) {
    const bool given = !storeFile.empty();
    const std::filesystem::path file =
        given ? storeFile
              : Engine::Services::App().PersistentDataPath() / Engine::PreferenceStore::kFileName;
    std::error_code missing;
    // Only the default store may be missing; a missing file given by the user goes on to the open
    // below and its error. This form of exists does not throw, and a check that fails counts as
    // missing.
    if (!given && !std::filesystem::exists(file, missing)) {
        Engine::Services::Preferences();
        return true;
    }
    try {
        // Installing the store makes later Preferences() calls, and with them Show and Export, use
        // this file.
        Engine::Services::Install(std::make_unique<Engine::PreferenceStore>(
            file, Engine::PreferenceStore::Access::kReadOnly));
        return true;
    } catch (const Engine::PreferenceStoreError& e) {
        using Cause = Engine::PreferenceStoreError::Cause;
        // These two causes end the command for the default store too, so it does not reach the
        // ordinary opening at the end.
        if (e.GetCause() == Cause::kNotADatabase || e.GetCause() == Cause::kDamaged) {
            err << e.what()
                << "\nno record can be read from it; the game keeps such a store aside as "
                   "preferences.db.damaged-N and starts afresh\n";
            return false;
        }
        // No fallback for a file the user named: the ordinary opening would quietly show the data
        // folder's record instead.
        if (given) {
            err << e.what() << "\n";
            return false;
        }
    }
    // The default store could not be opened read-only for some other cause, so the ordinary
    // opening is tried; what it throws passes to the caller.
    Engine::Services::Preferences();
    return true;
}

int Show(std::ostream& out, std::ostream& err) {
    auto stored = ReadStored(err);
    if (!stored) {
        return 1;
    }
    // A missing record is no failure for Show, which prints the defaults and returns 0. The notice
    // goes to `err`, leaving pure JSON on `out`. Export treats the same case as an error, so no
    // file of defaults passes for a backup.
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
    // Written beside the target and renamed at the end, so a failed write leaves an earlier export
    // intact: for save.json the text first goes to save.json.partial. The inner block closes the
    // stream before the rename.
    auto partial = file;
    partial += ".partial";
    {
        std::ofstream write(partial, std::ios::binary | std::ios::trunc);
        write << SaveDataToJson(**stored);
        // Flushing brings out a full disk while it can still be reported. A file that could not be
        // opened ends here too, as the stream stays in its failed state.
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
    const std::optional<std::string> text = ReadRecordFile(file, err);
    if (!text) {
        return 1;
    }
    SaveData record;
    try {
        // The whole text is decoded before the store is touched, so a bad file costs the player
        // nothing.
        record = SaveDataFromExport(*text);
    } catch (const SaveDataFormatError& e) {
        err << file.string() << " is not a save record: " << e.what() << "; nothing was changed\n";
        return 1;
    }
    // Has to come before Apply, which overwrites the stored record.
    const std::optional<std::string> backup = KeepStoredRecordAside();
    // The away entry belongs to the replaced record: the imported one starts with no
    // absence to pay.
    Engine::Services::Preferences().Apply({{SafePrefs::StoredName(SaveManager::SAVE_DATA),
                                            SafePrefs::StoredValue(SaveDataToJson(record))},
                                           {std::string(SaveManager::AWAY_DATA), std::nullopt}});
    out << "imported " << file.string() << " into " << StoreFile() << "\n";
    if (backup) {
        out << "the record it replaced is kept as the entry \"" << *backup << "\" in "
            << StoreFile() << "\n";
    }
    return 0;
}

int Reset(std::ostream& out, std::ostream& err) {
    const std::string away(SaveManager::AWAY_DATA);
    const bool hasRecord = SafePrefs::HasKey(SaveManager::SAVE_DATA);
    // The away entry is stored under its plain name and so is found whatever the key. It alone is
    // reason enough to go on: left behind, it would outlive the record it belongs to.
    if (!hasRecord && !Engine::Services::Preferences().HasKey(away)) {
        out << "no save record in " << StoreFile() << "; nothing to reset\n";
        return 0;
    }
    if (hasRecord) {
        KeepUndecodableAside(err);
    }
    // A nullopt value removes the entry; both go in one call, so they are handed over as a single
    // change.
    Engine::Services::Preferences().Apply(
        {{SafePrefs::StoredName(SaveManager::SAVE_DATA), std::nullopt}, {away, std::nullopt}});
    out << "removed the save record and the time of its last save from " << StoreFile()
        << "; the game starts with the default record\n";
    return 0;
}

}  // namespace Tycoon::SaveTool
