/*
 * Keeps string pairs in one SQLite table and turns SQLite's errors into PreferenceStoreError. A
 * constructor goes through Open, which sets up the connection and lets CheckShape reject a foreign
 * file before the store is used. After that, a call locks mutex_, runs a Statement with its values
 * bound and, if it wrote, ends with Persist. Statement, Execute and Fail take no lock themselves:
 * mutex_ is not recursive, and their callers hold it or are still constructing.
 */
#include "platform/services/preference_store.hpp"

#include <sqlite3.h>

#include "platform/services/store_diagnosis.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {
namespace {

// CheckShape also compiles this statement as a test: ON CONFLICT(key) needs a unique key, so a
// table without one is refused at opening instead of at the first write.
constexpr const char* kUpsert =
    "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kErase = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";

// In the browser a written file is kept only once the page copies it to the browser's
// storage (the page copies one at a time, and again after the last write).
void Persist() {
#ifdef __EMSCRIPTEN__
    EM_ASM(if (Module.persistStorage) Module.persistStorage(););
#endif
}

}  // namespace

// A prepared statement that is finalized when it goes out of scope.
class PreferenceStore::Statement {
public:
    Statement(const PreferenceStore& store, const char* sql) : store_(store) {
        if (sqlite3_prepare_v2(store.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            store.Fail("prepare a query on");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::string_view text) {
        // The length is passed in bytes, so the view needs no terminating zero, and
        // SQLITE_TRANSIENT makes SQLite keep its own copy.
        if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            store_.Fail("bind a value for");
        }
    }

    // True while a row is available.
    bool Step(std::string_view action) {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            store_.Fail(action);
        }
        return false;
    }

    std::string Text(int column) const {
        // The text must be fetched before its byte count, since fetching may convert the value. An
        // SQL NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text == nullptr
                   ? std::string()
                   : std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
    }

private:
    const PreferenceStore& store_;
    sqlite3_stmt* stmt_ = nullptr;
};

namespace {

// The file as an SQLite URI that opens it immutable: read without the journal's shared
// memory, which a read-only folder cannot hold.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file).string()) {
        // These characters have a meaning of their own in a URI and would change the path. '#' is
        // 0x23, high half 2 and low half 3, so it becomes "%23".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, Access access) : file_(file) {
    if (access == Access::kReadWrite) {
        Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false);
        return;
    }
    try {
        Open(file.string(), SQLITE_OPEN_READONLY, true);
    } catch (const PreferenceStoreError&) {
        // A store whose folder is read-only: without a journal beside it, nothing newer
        // than the file itself exists, so it is read as it is.
        std::filesystem::path journal = file;
        journal += "-wal";
        std::error_code error;
        // With an error code, exists returns false instead of throwing, so a missing file ends in
        // the first open's error.
        if (!std::filesystem::exists(file, error) || std::filesystem::exists(journal, error)) {
            throw;
        }
        Open(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, true);
    }
}

void PreferenceStore::Open(const std::string& name, int flags, bool readOnly) {
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    try {
        if (rc != SQLITE_OK) {
            Fail("open");
        }
        sqlite3_busy_timeout(db_, 5000);
        // The setup may write to the file, so a read-only open skips it. With WAL and NORMAL a
        // commit outlives the process, but a power cut can lose the latest ones until a checkpoint
        // syncs them.
        if (!readOnly) {
            Execute("PRAGMA journal_mode=WAL", "set up");
            Execute("PRAGMA synchronous=NORMAL", "set up");
            Execute(kCreateTable, "set up");
        }
        CheckShape(readOnly);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        // Clearing db_ leaves the read-only constructor free to call Open again.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

void PreferenceStore::CheckShape(bool readOnly) {
    {
        Statement check(*this, "PRAGMA quick_check");
        if (check.Step("read") && check.Text(0) != "ok") {
            throw PreferenceStoreError("cannot read the preference store " + file_.string() +
                                           ": the file is damaged (" + check.Text(0) +
                                           "); move the file aside to start with empty preferences",
                                       PreferenceStoreError::Cause::kDamaged);
        }
    }
    // A missing table is no SQL error here: it counts 0 columns and so fails the comparison with
    // "2".
    Statement columns(*this, "SELECT count(*) FROM pragma_table_info('preferences')");
    const bool twoColumns = columns.Step("read") && columns.Text(0) == "2";
    // Preparing compiles without running, so this tests the shape and changes nothing. A table
    // with both columns but no unique key passes the SELECT and fails kUpsert; a read-only store
    // needs only the SELECT.
    const char* uses[] = {"SELECT key, value FROM preferences", kUpsert};
    for (const char* use : uses) {
        sqlite3_stmt* statement = nullptr;
        const bool usable =
            twoColumns && sqlite3_prepare_v2(db_, use, -1, &statement, nullptr) == SQLITE_OK;
        // Finalized before the throw, because sqlite3_close in Open refuses a connection that
        // still has statements.
        sqlite3_finalize(statement);
        if (!usable) {
            throw PreferenceStoreError("cannot read the preference store " + file_.string() +
                                           ": its table \"preferences\" has another shape than a "
                                           "store's; move the file aside to start with empty "
                                           "preferences",
                                       PreferenceStoreError::Cause::kDamaged);
        }
        if (readOnly) {
            break;
        }
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::EmptyReadOnly(const std::filesystem::path& file) {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(file, EmptyTag{}));
}

PreferenceStore::PreferenceStore(const std::filesystem::path& file, EmptyTag) : file_(file) {
    // Opened for writing so that Open can create the table CheckShape asks for; only afterwards
    // may query_only turn writes away.
    Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false);
    try {
        Execute("PRAGMA query_only=1", "set up");
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

PreferenceStore::~PreferenceStore() {
    sqlite3_close(db_);
}

void PreferenceStore::Fail(std::string_view action) const {
    if (db_ == nullptr) {
        throw PreferenceStoreError("cannot " + std::string(action) + " the preference store " +
                                   file_.string() + ": out of memory");
    }
    // The code belongs to the latest call on this connection, so no other SQLite call on it may
    // come between the failure and this line.
    const StoreProblem problem = DiagnoseStore(file_, sqlite3_extended_errcode(db_));
    throw PreferenceStoreError("cannot " + std::string(action) + " the preference store " +
                                   file_.string() + ": " + sqlite3_errmsg(db_) + "; " +
                                   problem.advice,
                               problem.cause);
}

void PreferenceStore::Execute(const char* sql, std::string_view action) {
    Statement statement(*this, sql);
    while (statement.Step(action)) {
    }
}

std::optional<std::string> PreferenceStore::Find(std::string_view key) const {
    std::lock_guard lock(mutex_);
    Statement query(*this, "SELECT value FROM preferences WHERE key = ?1");
    query.Bind(1, key);
    if (query.Step("read")) {
        return query.Text(0);
    }
    return std::nullopt;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Find(key);
    // A stored empty string is returned as it is; the default stands in only for a missing key.
    return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key).has_value();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    Statement write(*this, kUpsert);
    write.Bind(1, key);
    write.Bind(2, value);
    write.Step("write to");
    Persist();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    Statement erase(*this, kErase);
    erase.Bind(1, key);
    erase.Step("delete from");
    Persist();
}

void PreferenceStore::Apply(const std::vector<Change>& changes) {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock now, so waiting for another writer ends or times out before a
    // change is made. It stays outside the try, since a failed BEGIN leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE", "start a write to");
    try {
        for (const Change& change : changes) {
            if (change.value) {
                Statement write(*this, kUpsert);
                write.Bind(1, change.key);
                write.Bind(2, *change.value);
                write.Step("write to");
            } else {
                Statement erase(*this, kErase);
                erase.Bind(1, change.key);
                erase.Step("delete from");
            }
        }
        Execute("COMMIT", "write to");
    } catch (...) {
        // The result is ignored: SQLite may already have rolled back on its own, and the first
        // error is the one to report. Without the rollback the connection could stay inside the
        // transaction and refuse the next BEGIN.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Persist();
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    Execute("DELETE FROM preferences", "empty");
    Persist();
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::lock_guard lock(mutex_);
    // Keys are copied out under the lock, so a caller may change the store while going through
    // them.
    Statement query(*this, "SELECT key FROM preferences ORDER BY key");
    std::vector<std::string> keys;
    while (query.Step("read")) {
        keys.push_back(query.Text(0));
    }
    return keys;
}

void PreferenceStore::Flush() {
    std::lock_guard lock(mutex_);
    Execute("PRAGMA wal_checkpoint(TRUNCATE)", "flush");
    Persist();
}

}  // namespace Engine
