#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PreferenceStoreError : public std::runtime_error {
public:
    // What stopped the store, for callers that tell the player in their own words.
    enum class Cause { kOther, kDiskFull, kReadOnly, kFolderReadOnly, kNotADatabase, kDamaged };

    explicit PreferenceStoreError(const std::string& what, Cause cause = Cause::kOther)
        : std::runtime_error(what), cause_(cause) {}

    Cause GetCause() const { return cause_; }

private:
    Cause cause_;
};

// A persistent string-to-string map in one SQLite file (WAL journal). Every write is
// its own committed transaction, so it survives the process being killed right after
// the call returns. Safe to share between threads. Errors throw PreferenceStoreError.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.db";

    enum class Access { kReadWrite, kReadOnly };

    // Opens (or, for writing, creates) the store file at `file`. Read-only, the file must
    // exist and every write throws. A file that is damaged or whose table has another
    // shape throws with the cause kNotADatabase or kDamaged.
    explicit PreferenceStore(const std::filesystem::path& file, Access access = Access::kReadWrite);
    // A store that holds nothing and refuses every write as read-only, for a `file` that
    // cannot be created (a read-only folder); `file` only names it in messages.
    static std::unique_ptr<PreferenceStore> EmptyReadOnly(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::optional<std::string> Find(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // One change of several: `value` is written under `key`, or without a value the entry
    // is removed.
    struct Change {
        std::string key;
        std::optional<std::string> value;
    };
    // Makes all `changes`, in order, in one committed transaction: after a crash either all
    // of them are in the file or none is.
    void Apply(const std::vector<Change>& changes);
    // Every key, in ascending byte order.
    std::vector<std::string> Keys() const;
    // Moves the journal into the main file and syncs it to disk.
    void Flush();

    const std::filesystem::path& File() const { return file_; }

private:
    class Statement;

    struct EmptyTag {};
    PreferenceStore(const std::filesystem::path& file, EmptyTag);

    void Open(const std::string& name, int flags, bool readOnly);
    // Throws kDamaged unless the file passes SQLite's quick check and has the table of
    // a store.
    void CheckShape(bool readOnly);
    void Execute(const char* sql, std::string_view action);
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
};

}  // namespace Engine
