#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace Vorel {
class Protocol;
}

namespace TBL {

// A language file or table script that cannot be used; the message names the
// file, the line and what is wrong.
class LanguageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Authoring helpers for table projects: table scripts, language files and the SQL
// scripts made from them.
class Utils {
public:
    // One table project item: its table script NAME.sql and its language files NAME.*.
    struct PrjItem {
        int32_t idx = -2;
        std::string TblName;
        std::vector<std::string> LangList;

        // The table script, then each language file, then "".
        std::string getNext();
    };

    // The texts of one column of one language table, in file order.
    struct LangData {
        std::string TableName;
        std::string Column;
        int32_t index = 0;
        std::vector<std::string> CtxList;
    };

    // One parsed language file.
    struct LangDataList {
        std::deque<LangData> dataList;
        std::vector<std::string> tableList;

        // The entry for the table and column, appended on first use.
        LangData& getTable(const std::string& name, const std::string& col);
        const std::deque<LangData>& getList() const { return dataList; }
        const std::vector<std::string>& getTableList() const { return tableList; }
    };

    // Runs the table script of every item named in `targets` (comma separated) found
    // in `dir`, all in one transaction. On a failing script everything is rolled
    // back, the database's message is logged and the result is false.
    static bool importTableFromFile(sqlite3* dbConnection, const std::filesystem::path& dir,
                                    const std::string& targets);
    // The items of `items` (comma separated) that have a table script in `dir`.
    static std::vector<PrjItem> getPrjItemList(const std::filesystem::path& dir,
                                               const std::string& items);
    // The whole text of a file. Throws LanguageFileError.
    static std::string getSQLFromFile(const std::filesystem::path& path);
    // None for an empty path. Throws LanguageFileError for a missing file or a
    // malformed entry line.
    static std::optional<LangDataList> getLangFile(const std::filesystem::path& path);
    // A text field of a protocol object, by its declared name.
    struct TextField {
        std::string name;
        std::string* value;
    };

    // Gives each field named m_COLUMN of `fields` the next unused text of the entry of
    // `langData` for table + "_" + the object's repository id and COLUMN. Converting
    // the rows of a table in order gives each row the next text of each column.
    static void ConvertLanguage(const std::string& table, const Vorel::Protocol& protocol,
                                const std::vector<TextField>& fields, LangDataList* langData);
    // The SQL script that creates and fills the language tables of one file; on any
    // error the error is written to the console and the result is "".
    static std::string getSQLFromLangFile(const std::filesystem::path& path);
};

}  // namespace TBL
