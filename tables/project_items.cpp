/*
 * Finds the SQL and language files that belong to named project items and reads SQL files whole.
 * getPrjItemList collects one PrjItem for each name in a comma-separated list, and getNext then
 * walks through the item's files one call at a time.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "tables/utils.hpp"

namespace TBL {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        // Empty parts, as in "A,,B", are dropped, but blanks around a name stay part of it.
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// The files of `dir` whose names begin with NAME followed by a dot, in name order.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& dir,
                                           const std::string& name) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        std::string fileName = entry.path().filename().string();
        // The size test comes before the character after the name is read. Requiring a dot there
        // lets ITEM match ITEM.sql but not ITEM2.sql.
        if (entry.is_regular_file() && fileName.size() > name.size() &&
            fileName.compare(0, name.size(), name) == 0 && fileName[name.size()] == '.') {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the language files in the same
    // order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string Utils::PrjItem::getNext() {
    // The cast keeps the comparison signed, since idx may be negative. An idx of -2 steps to -1
    // and gives TblName, then come the language files, then "" on every further call, as idx stops
    // at the list size.
    if (idx < static_cast<int32_t>(LangList.size())) {
        ++idx;
    }
    if (idx == -1) {
        return TblName;
    }
    return idx < static_cast<int32_t>(LangList.size()) ? LangList[static_cast<size_t>(idx)] : "";
}

std::vector<Utils::PrjItem> Utils::getPrjItemList(const std::filesystem::path& dir,
                                                  const std::string& items) {
    std::vector<PrjItem> result;
    for (const std::string& name : SplitAtCommas(items)) {
        PrjItem item;
        for (const auto& file : FilesOf(dir, name)) {
            std::string extension = Lower(file.extension().string());
            // If several .sql files match, the last in name order wins. An item without one is
            // left out below, even when it has language files.
            if (extension == ".sql") {
                item.TblName = file.string();
            } else if (extension != ".tbl") {
                item.LangList.push_back(file.string());
            }
        }
        if (!item.TblName.empty()) {
            result.push_back(std::move(item));
        }
    }
    return result;
}

// Throws when the file cannot be opened, where getSQLFromLangFile logs and returns an empty
// string.
std::string Utils::getSQLFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LanguageFileError(path.string() +
                                ": cannot open the file; check that it exists and is readable");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace TBL
