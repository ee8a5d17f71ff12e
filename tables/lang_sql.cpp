/*
 * Turns a language file into a SQL Server script that fills its language tables. Script has
 * getLangFile parse the file, checks every table and column name, and only then writes the
 * statements, so a bad name yields no partial script. The language comes from the file extension
 * and the row numbers from the order of the texts.
 */
#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/log/log.hpp"
#include "tables/sql_text.hpp"
#include "tables/utils.hpp"

namespace TBL {

namespace {

// Table and column names are written into the script as they are, so they may
// only be letters, digits and underscores.
void RequireIdentifier(const std::string& name, const std::string& what,
                       const std::filesystem::path& path) {
    // all_of is true for an empty string, hence the separate test for an empty name.
    bool valid = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
    if (!valid) {
        throw LanguageFileError(path.string() + ": the " + what + " name \"" + name +
                                "\" may only hold letters, digits and underscores");
    }
}

std::string Script(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The extension includes its dot, so ".en" becomes "en". It goes into string literals and is
    // therefore quoted, not checked as an identifier.
    const std::string language = QuoteSqlText(extension.empty() ? "" : extension.substr(1));
    std::optional<Utils::LangDataList> file = Utils::getLangFile(path);
    if (!file) {
        return "";
    }
    for (const std::string& table : file->getTableList()) {
        RequireIdentifier(table, "table", path);
        if (table.find("_LANG") == std::string::npos) {
            throw LanguageFileError(path.string() + ": the table name \"" + table +
                                    "\" has no \"_LANG\"; name the file NAME_LANG.language");
        }
    }
    for (const Utils::LangData& data : file->getList()) {
        RequireIdentifier(data.Column, "column", path);
    }

    std::ostringstream sql;
    for (const std::string& t : file->getTableList()) {
        sql << "IF OBJECT_ID('[" << t << "_idx]') IS NOT NULL\n"
            << "    drop index [" << t << "].[" << t << "_idx];\n"
            << "IF OBJECT_ID('[dbo].[" << t << "]') IS NULL\n"
            << "    create table " << t
            << " (idx bigint not null, lang nvarchar(16) not null, colname nvarchar(24) not "
               "null, ctx nvarchar(1024) not null);\n"
            << "\n";
    }
    // Deleting by language and column first lets the script run again without doubling rows, and
    // leaves other languages and columns alone.
    for (const Utils::LangData& data : file->getList()) {
        sql << "delete from " << data.TableName << " where lang = '" << language
            << "' and colname = '" << data.Column << "'\n";
        for (size_t i = 0; i < data.CtxList.size(); ++i) {
            // The texts already had their apostrophes doubled by getLangFile; quoting them again
            // here would store doubled ones. idx counts from 0 within each column.
            sql << "insert into " << data.TableName << " values (" << i << ", '" << language
                << "', '" << data.Column << "', N'" << data.CtxList[i] << "');\n";
        }
        sql << "\n";
    }
    for (const std::string& t : file->getTableList()) {
        // The check above guarantees that "_LANG" is found, so ITEM_LANG_Name gives ITEM. The
        // script creates no such base table, only the language tables.
        std::string base = t.substr(0, t.find("_LANG"));
        sql << "create index " << t << "_idx on " << t << " (idx, lang)\n"
            << "IF OBJECT_ID('[" << base << "_idx]') IS NULL\n"
            << "    create index " << base << "_idx on " << base << " (idx)\n";
    }
    return sql.str();
}

}  // namespace

// An empty result can mean an empty path, a file without entries or a LanguageFileError, and only
// the last is logged. Other exceptions pass through to the caller.
std::string Utils::getSQLFromLangFile(const std::filesystem::path& path) {
    try {
        return Script(path);
    } catch (const LanguageFileError& error) {
        Engine::Log::Console(error.what());
        return "";
    }
}

}  // namespace TBL
