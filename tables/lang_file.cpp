/*
 * Parses a language file into lists of texts, one list for each pair of table and column. Section
 * headers choose the table, and each entry line after them adds its text to the list that getTable
 * finds or creates. A line that fits neither form ends the parse with a LanguageFileError naming
 * the path and line.
 */
#include <algorithm>
#include <fstream>
#include <string>

#include "tables/sql_text.hpp"
#include "tables/utils.hpp"

namespace TBL {

namespace {

// The value of an entry: from its first double quote on, without double quotes and
// with every apostrophe doubled so that it can stand in a SQL string literal.
std::string EntryValue(const std::string& line, size_t firstQuote) {
    // Quotes inside the text go as well as the outer ones: "It's" with its double quotes becomes
    // It''s.
    std::string value = line.substr(firstQuote);
    std::erase(value, '"');
    return QuoteSqlText(value);
}

}  // namespace

// A table enters tableList with its first entry, so a section without entries leaves no trace. Use
// the returned reference at once, as a later call may add to dataList.
Utils::LangData& Utils::LangDataList::getTable(const std::string& name, const std::string& col) {
    auto it = std::find_if(dataList.begin(), dataList.end(), [&](const LangData& data) {
        return data.TableName == name && data.Column == col;
    });
    if (it != dataList.end()) {
        return *it;
    }
    if (std::find(tableList.begin(), tableList.end(), name) == tableList.end()) {
        tableList.push_back(name);
    }
    dataList.push_back(LangData{name, col, 0, {}});
    return dataList.back();
}

std::optional<Utils::LangDataList> Utils::getLangFile(const std::filesystem::path& path) {
    // An empty path means no language file and is no error, unlike a path that cannot be opened.
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LanguageFileError(path.string() +
                                ": cannot open the language file; check that it exists");
    }
    const std::string stem = path.stem().string();
    LangDataList result;
    std::string table;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        // A UTF-8 byte order mark would otherwise become part of the first header or column name.
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            line.erase(0, 3);
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        // Always throws, so the code after each call can rely on the position it tested having
        // been found.
        auto fail = [&](const std::string& what) {
            throw LanguageFileError(path.string() + " line " + std::to_string(number) + ": " +
                                    what);
        };
        if (line[0] == '[') {
            size_t close = line.find(']');
            if (close == std::string::npos) {
                fail("a section header without \"]\"; write it as [Name]");
            }
            // In ITEM_LANG.en the header [Name] has close at 5, which takes four characters and
            // gives ITEM_LANG_Name.
            table = stem + "_" + line.substr(1, close - 1);
            continue;
        }
        size_t bracket = line.find('[');
        if (bracket == std::string::npos) {
            fail("an entry without \"[\"; write it as Column[0]=\"text\"");
        }
        size_t quote = line.find('"');
        if (quote == std::string::npos) {
            fail("an entry without a double-quoted text; write it as Column[0]=\"text\"");
        }
        // The place in CtxList follows the order of the lines; the number between the brackets is
        // not read.
        result.getTable(table, line.substr(0, bracket)).CtxList.push_back(EntryValue(line, quote));
    }
    return result;
}

}  // namespace TBL
