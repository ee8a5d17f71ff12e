/*
 * Runs a set of SQL table scripts against an open SQLite database as one transaction. The item
 * list is made before BEGIN, so a bad folder or target list leaves the database untouched. Each
 * failure is logged and returned as false.
 */
#include <sqlite3.h>

#include "platform/log/log.hpp"
#include "tables/utils.hpp"

namespace TBL {

namespace {

bool Exec(sqlite3* db, const std::string& sql, std::string& message) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) {
        return true;
    }
    // The text is copied before sqlite3_free releases it; when SQLite gives no text, the
    // connection's last error stands in.
    message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    return false;
}

}  // namespace

bool Utils::importTableFromFile(sqlite3* dbConnection, const std::filesystem::path& dir,
                                const std::string& targets) {
    if (!dbConnection) {
        Engine::Log::Error("importTableFromFile: no database connection; open the database first");
        return false;
    }
    std::vector<PrjItem> items = getPrjItemList(dir, targets);
    if (items.empty()) {
        Engine::Log::Error("importTableFromFile: no table script NAME.sql in " + dir.string() +
                           " for \"" + targets + "\"");
        return false;
    }
    std::string message;
    if (!Exec(dbConnection, "BEGIN", message)) {
        Engine::Log::Error("importTableFromFile: cannot begin a transaction: " + message);
        return false;
    }
    for (const PrjItem& item : items) {
        std::string failure;
        try {
            if (Exec(dbConnection, getSQLFromFile(item.TblName), message)) {
                continue;
            }
            // Built before the ROLLBACK, because a failing ROLLBACK would overwrite the message.
            failure = item.TblName + ": " + message;
        } catch (const LanguageFileError& error) {
            failure = error.what();
        }
        Exec(dbConnection, "ROLLBACK", message);
        Engine::Log::Error("importTableFromFile: " + failure + "; nothing was imported");
        return false;
    }
    if (!Exec(dbConnection, "COMMIT", message)) {
        // A COMMIT that fails, for instance on a busy database, can leave the transaction open, so
        // it is ended here.
        Exec(dbConnection, "ROLLBACK", message);
        Engine::Log::Error("importTableFromFile: cannot commit: " + message);
        return false;
    }
    return true;
}

}  // namespace TBL
