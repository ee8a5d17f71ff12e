#include "tables/xlsx_reader.hpp"

#include <zip.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <pugixml.hpp>

namespace TBL {

namespace {

constexpr zip_uint64_t kMaxPartSize = zip_uint64_t{256} << 20;
constexpr size_t kMaxRow = 1048576;
constexpr size_t kMaxColumn = 16384;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

class Package {
public:
    explicit Package(const std::filesystem::path& file) : source_(file.string()) {
        int code = 0;
        archive_.reset(zip_open(source_.c_str(), ZIP_RDONLY, &code));
        if (!archive_) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            std::string message = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw WorkbookError(source_ + ": not a readable .xlsx workbook (" + message + ")");
        }
    }

    bool Has(const std::string& name) const {
        return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
    }

    pugi::xml_document Xml(const std::string& name) const {
        std::string bytes = Read(name);
        pugi::xml_document doc;
        pugi::xml_parse_result result = doc.load_buffer(
            bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!result) {
            Fail(name + " is not well-formed XML (" + result.description() + " at byte " +
                 std::to_string(result.offset) + ")");
        }
        return doc;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw WorkbookError(source_ + ": " + what);
    }

    const std::string& Source() const { return source_; }

private:
    std::string Read(const std::string& name) const {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive_.get(), name.c_str(), 0, &stat) != 0) {
            Fail("the part " + name + " is missing");
        }
        if (stat.size > kMaxPartSize) {
            Fail("the part " + name + " is larger than 256 MiB");
        }
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> part(
            zip_fopen(archive_.get(), name.c_str(), 0), zip_fclose);
        if (!part) {
            Fail("cannot open the part " + name + " (" + zip_strerror(archive_.get()) + ")");
        }
        std::string bytes(stat.size, '\0');
        zip_int64_t got = zip_fread(part.get(), bytes.data(), bytes.size());
        if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
            Fail("cannot read the part " + name + " (" + zip_file_strerror(part.get()) + ")");
        }
        return bytes;
    }

    std::string source_;
    std::unique_ptr<zip_t, ZipCloser> archive_;
};

// Element names without a namespace prefix ("x:row" and "row" alike).
std::string_view LocalName(const pugi::xml_node& node) {
    std::string_view name = node.name();
    size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child) == name) {
            return child;
        }
    }
    return {};
}

// The relationship id of a sheet: the attribute "id" in the relationships
// namespace, whatever its prefix ("r:id").
pugi::xml_attribute RelationshipId(const pugi::xml_node& node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        size_t colon = name.find(':');
        if (colon != std::string_view::npos && name.substr(colon + 1) == "id") {
            return attribute;
        }
    }
    return {};
}

// Decodes the _xHHHH_ escapes that OOXML uses for control characters.
std::string DecodeEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            auto [end, error] = std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16);
            if (error == std::errc() && end == text.data() + i + 6) {
                if (code < 0x80) {
                    out.push_back(static_cast<char>(code));
                } else if (code < 0x800) {
                    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
                    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
                } else {
                    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
                    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
                }
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The text of a string item: a plain <t>, or the <t> of every rich-text run;
// phonetic hints (<rPh>) are not part of the text.
std::string StringItemText(const pugi::xml_node& item) {
    std::string text;
    for (pugi::xml_node child : item.children()) {
        std::string_view name = LocalName(child);
        if (name == "t") {
            text += child.text().get();
        } else if (name == "r") {
            text += Child(child, "t").text().get();
        }
    }
    return DecodeEscapes(text);
}

std::string Directory(const std::string& part) {
    size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// Resolves a relationship target against the folder of the part that names it.
std::string ResolveTarget(const std::string& base, const std::string& target) {
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : base + target;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t slash = joined.find('/', start);
        if (slash == std::string::npos) {
            slash = joined.size();
        }
        std::string piece = joined.substr(start, slash - start);
        if (piece == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        start = slash + 1;
    }
    std::string resolved;
    for (const std::string& piece : parts) {
        resolved += (resolved.empty() ? "" : "/") + piece;
    }
    return resolved;
}

std::string RelsPart(const std::string& part) {
    size_t slash = part.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

struct Relationship {
    std::string type;
    std::string target;
};

std::map<std::string, Relationship> ReadRelationships(const Package& package,
                                                      const std::string& part) {
    std::map<std::string, Relationship> relationships;
    std::string rels = RelsPart(part);
    if (!package.Has(rels)) {
        return relationships;
    }
    pugi::xml_document doc = package.Xml(rels);
    for (pugi::xml_node node : Child(doc, "Relationships").children()) {
        if (LocalName(node) == "Relationship") {
            relationships[node.attribute("Id").value()] = {
                node.attribute("Type").value(),
                ResolveTarget(Directory(part), node.attribute("Target").value())};
        }
    }
    return relationships;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string WorkbookPart(const Package& package) {
    for (const auto& [id, relationship] : ReadRelationships(package, "")) {
        if (EndsWith(relationship.type, "/officeDocument")) {
            return relationship.target;
        }
    }
    return "xl/workbook.xml";
}

std::vector<std::string> ReadSharedStrings(const Package& package, const std::string& part) {
    std::vector<std::string> strings;
    pugi::xml_document doc = package.Xml(part);
    for (pugi::xml_node item : Child(doc, "sst").children()) {
        if (LocalName(item) == "si") {
            strings.push_back(StringItemText(item));
        }
    }
    return strings;
}

// Whole numbers as integers ("12", not "12.0" or "1.2E1"); any other number as stored.
std::string NumberText(const std::string& stored) {
    char* end = nullptr;
    double value = std::strtod(stored.c_str(), &end);
    if (end == stored.c_str() || *end != '\0' || !std::isfinite(value) ||
        std::floor(value) != value || std::fabs(value) >= 1e15) {
        return stored;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// "BC12" → column 54 (zero-based), row 11 (zero-based). False when malformed.
bool ParseReference(std::string_view reference, size_t& row, size_t& column) {
    size_t i = 0;
    column = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z') {
        column = column * 26 + static_cast<size_t>(reference[i] - 'A' + 1);
        if (column > kMaxColumn) {
            return false;
        }
        ++i;
    }
    if (i == 0 || i == reference.size()) {
        return false;
    }
    size_t oneBasedRow = 0;
    auto [end, error] =
        std::from_chars(reference.data() + i, reference.data() + reference.size(), oneBasedRow);
    if (error != std::errc() || end != reference.data() + reference.size() || oneBasedRow == 0 ||
        oneBasedRow > kMaxRow) {
        return false;
    }
    row = oneBasedRow - 1;
    column -= 1;
    return true;
}

class SheetReader {
public:
    SheetReader(const Package& package, const std::vector<std::string>& sharedStrings,
                const std::string& part)
        : package_(package), sharedStrings_(sharedStrings), part_(part) {}

    SheetGrid Read() {
        pugi::xml_document doc = package_.Xml(part_);
        pugi::xml_node data = Child(Child(doc, "worksheet"), "sheetData");
        size_t nextRow = 0;
        for (pugi::xml_node row : data.children()) {
            if (LocalName(row) != "row") {
                continue;
            }
            size_t rowIndex = nextRow;
            if (pugi::xml_attribute r = row.attribute("r")) {
                unsigned long long number = r.as_ullong();
                if (number == 0 || number > kMaxRow) {
                    Fail("row number \"" + std::string(r.value()) + "\" is not valid");
                }
                rowIndex = static_cast<size_t>(number - 1);
            }
            ReadRow(row, rowIndex);
            nextRow = rowIndex + 1;
        }
        return std::move(grid_);
    }

private:
    void ReadRow(const pugi::xml_node& row, size_t rowIndex) {
        size_t nextColumn = 0;
        for (pugi::xml_node cell : row.children()) {
            if (LocalName(cell) != "c") {
                continue;
            }
            size_t cellRow = rowIndex;
            size_t column = nextColumn;
            if (pugi::xml_attribute r = cell.attribute("r")) {
                if (!ParseReference(r.value(), cellRow, column)) {
                    Fail("cell reference \"" + std::string(r.value()) + "\" is not valid");
                }
            }
            Store(cellRow, column, CellText(cell));
            nextColumn = column + 1;
        }
    }

    std::string CellText(const pugi::xml_node& cell) const {
        std::string_view type = cell.attribute("t").value();
        std::string value = Child(cell, "v").text().get();
        if (type == "s") {
            char* end = nullptr;
            unsigned long index = std::strtoul(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || index >= sharedStrings_.size()) {
                Fail("a cell names shared string \"" + value + "\", which does not exist");
            }
            return sharedStrings_[index];
        }
        if (type == "inlineStr") {
            return StringItemText(Child(cell, "is"));
        }
        if (type == "b") {
            return value == "1" ? "TRUE" : "FALSE";
        }
        if (type == "str" || type == "e" || type == "d") {
            return DecodeEscapes(value);
        }
        return value.empty() ? value : NumberText(value);
    }

    void Store(size_t row, size_t column, std::string text) {
        if (grid_.size() <= row) {
            grid_.resize(row + 1);
        }
        SheetRow& cells = grid_[row];
        if (cells.size() <= column) {
            cells.resize(column + 1);
        }
        cells[column] = std::move(text);
    }

    [[noreturn]] void Fail(const std::string& what) const { package_.Fail(part_ + ": " + what); }

    const Package& package_;
    const std::vector<std::string>& sharedStrings_;
    const std::string& part_;
    SheetGrid grid_;
};

}  // namespace

Workbook ReadXlsx(const std::filesystem::path& file) {
    Package package(file);
    const std::string workbookPart = WorkbookPart(package);
    std::map<std::string, Relationship> relationships = ReadRelationships(package, workbookPart);

    std::vector<std::string> sharedStrings;
    for (const auto& [id, relationship] : relationships) {
        if (EndsWith(relationship.type, "/sharedStrings")) {
            sharedStrings = ReadSharedStrings(package, relationship.target);
        }
    }

    Workbook workbook;
    pugi::xml_document doc = package.Xml(workbookPart);
    for (pugi::xml_node node : Child(Child(doc, "workbook"), "sheets").children()) {
        if (LocalName(node) != "sheet") {
            continue;
        }
        std::string name = node.attribute("name").value();
        std::string id = RelationshipId(node).value();
        auto relationship = relationships.find(id);
        if (relationship == relationships.end()) {
            package.Fail("sheet \"" + name + "\" names relationship \"" + id +
                         "\", which the workbook does not have");
        }
        if (!EndsWith(relationship->second.type, "/worksheet")) {
            continue;
        }
        Sheet sheet{name, SheetReader(package, sharedStrings, relationship->second.target).Read()};
        MakeRectangular(sheet, package.Source());
        workbook.sheets.push_back(std::move(sheet));
    }
    return workbook;
}

}  // namespace TBL
