/*
 * Turns a zipped .xlsx package into a Workbook by streaming its XML parts through small event
 * handlers. The package's root relationships lead to the workbook part, whose own relationships
 * lead to the shared strings and the worksheets. Shared strings are loaded before the worksheets,
 * because a cell's index is resolved as soon as the cell ends. Each worksheet's cells go to a
 * SheetBuilder, and one usage total runs across all of them. Failures found here are thrown as
 * WorkbookError, and those raised while reading a sheet also carry its name.
 */
#include "tables/xlsx_reader.hpp"

#include <zip.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "tables/xml_stream.hpp"

namespace TBL {

namespace {

// Streamed parts are read in chunks of this size and never held whole.
constexpr size_t kChunkSize = size_t{64} * 1024;
// The most decompressed bytes read from one part: a sheet of far more is a zip bomb.
constexpr zip_uint64_t kMaxPartSize = zip_uint64_t{256} << 20;
// Counts of the small lists kept whole.
constexpr size_t kMaxRelationships = 10000;
constexpr size_t kMaxSheets = 10000;
// 524288, the same number as the cell limit of a workbook.
constexpr size_t kMaxSharedStrings = size_t{1} << 19;
// 16 MiB, equal to the workbook's own text limit. It is counted separately, since it covers the
// list itself, whether or not cells use its strings.
constexpr size_t kMaxSharedTextBytes = size_t{16} << 20;

// Discarding closes the archive without writing anything back, which suits an archive opened for
// reading only.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Copies the message before releasing the error, since the returned pointer may belong to it. The
// caller must not finalize the error again.
std::string ZipErrorText(zip_error_t* error) {
    std::string message = zip_error_strerror(error);
    zip_error_fini(error);
    return message;
}

class Package {
public:
    explicit Package(const std::filesystem::path& file) : source_(file.string()) {
        int code = 0;
        archive_.reset(zip_open(source_.c_str(), ZIP_RDONLY, &code));
        if (!archive_) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            NotAWorkbook(ZipErrorText(&error));
        }
    }

    // Opens a workbook held in memory. The buffer is not copied (the 0 leaves ownership with the
    // caller), so `bytes` must outlive the package.
    Package(std::string_view bytes, std::string source) : source_(std::move(source)) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* data = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (data) {
            archive_.reset(zip_open_from_source(data, ZIP_RDONLY, &error));
            if (!archive_) {
                // A successful open takes over the source, but a failed one leaves it to the
                // caller, so it is freed only here.
                zip_source_free(data);
            }
        }
        if (!archive_) {
            NotAWorkbook(ZipErrorText(&error));
        }
        zip_error_fini(&error);
    }

    bool Has(const std::string& name) const {
        return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
    }

    // Feeds the part through `handler` in chunks.
    void Stream(const std::string& name, XmlHandler& handler) const {
        // Closed on every way out, including exceptions thrown by a handler in the middle of a
        // part.
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> part(
            zip_fopen(archive_.get(), name.c_str(), 0), zip_fclose);
        if (!part) {
            // A failed open has two causes, and looking the name up again tells an absent part
            // from one that is present but cannot be opened.
            Fail(Has(name)
                     ? "cannot open the part " + name + " (" + zip_strerror(archive_.get()) + ")"
                     : "the part " + name + " is missing");
        }
        XmlStream xml(handler, source_ + ": " + name);
        std::vector<char> chunk(kChunkSize);
        zip_uint64_t total = 0;
        while (true) {
            const zip_int64_t got = zip_fread(part.get(), chunk.data(), chunk.size());
            if (got < 0) {
                Fail("cannot read the part " + name + " (" + zip_file_strerror(part.get()) + ")");
            }
            if (got == 0) {
                break;
            }
            total += static_cast<zip_uint64_t>(got);
            // Counts the bytes actually unpacked, not a size declared in the archive, and stops
            // before the chunk that crosses the limit reaches the parser.
            if (total > kMaxPartSize) {
                Fail("the part " + name + " is larger than 256 MiB unpacked");
            }
            xml.Feed(chunk.data(), static_cast<size_t>(got));
        }
        // Reached only after the part was read to its end, so the parser can tell that the
        // document is complete.
        xml.Finish();
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw WorkbookError(source_ + ": " + what);
    }

    const std::string& Source() const { return source_; }

private:
    [[noreturn]] void NotAWorkbook(const std::string& why) const {
        throw WorkbookError(source_ + ": not a readable .xlsx workbook (" + why + ")");
    }

    std::string source_;
    std::unique_ptr<zip_t, ZipCloser> archive_;
};

// Decodes the _xHHHH_ escapes that OOXML uses for control characters.
std::string DecodeEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        // An escape takes seven characters, so the closing underscore at i + 6 must still lie
        // inside the text. Anything that does not fit the pattern is copied unchanged.
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            auto [end, error] = std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16);
            // All four digits must be consumed: "_x00G0_" stops at the G and stays literal text.
            if (error == std::errc() && end == text.data() + i + 6) {
                // Writes the code as UTF-8 in one, two or three bytes, which is enough for four
                // hex digits. 0x0A becomes the single byte 0A, and 0x20AC becomes E2 82 AC.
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
                // Together with the loop's own step this skips all seven characters. Decoded
                // output is not scanned again, so "_x005F_x000A_" gives the literal text
                // "_x000A_".
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Collects the text of one string item (<si> or <is>): its <t>, or the <t> of every
// rich-text run; phonetic hints (<rPh>) are not part of the text.
class StringItem {
public:
    void Start(std::string_view name) {
        if (name == "rPh") {
            // A depth rather than a flag, so that text is taken again only once every open hint
            // has closed.
            ++phonetic_;
        } else if (name == "t" && phonetic_ == 0) {
            collecting_ = true;
        }
    }
    void End(std::string_view name) {
        if (name == "rPh") {
            --phonetic_;
        } else if (name == "t") {
            collecting_ = false;
        }
    }
    bool Collecting() const { return collecting_; }
    size_t Size() const { return text_.size(); }
    void Append(std::string_view text) { text_ += text; }
    // Hands over the text and resets the item for the next string. Escapes are decoded only now,
    // because one may be split between two appended pieces and would not be recognized in either.
    std::string Take() {
        std::string text = DecodeEscapes(text_);
        text_.clear();
        phonetic_ = 0;
        collecting_ = false;
        return text;
    }

private:
    std::string text_;
    int phonetic_ = 0;
    bool collecting_ = false;
};

// Keeps the trailing slash so that a target can be appended directly: "xl/workbook.xml" gives
// "xl/", and a name without a folder gives "".
std::string Directory(const std::string& part) {
    size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// Resolves a relationship target against the folder of the part that names it.
std::string ResolveTarget(const std::string& base, const std::string& target) {
    // A leading slash makes the target relative to the package root. Otherwise
    // "../sharedStrings.xml" named from "xl/worksheets/" is joined first and then reduced to
    // "xl/sharedStrings.xml".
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
            // A ".." at the root has nothing to remove and is ignored, so the result stays within
            // the package.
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

// The relationships of a part lie in a _rels folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels". The empty name stands for the package itself and gives
// "_rels/.rels".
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
using Relationships = std::map<std::string, Relationship>;

// Maps each relationship id to its type and resolved target. The part name is held by reference
// and must outlive the handler.
class RelationshipsHandler : public XmlHandler {
public:
    RelationshipsHandler(const Package& package, const std::string& part)
        : package_(package), part_(part) {}

    void Start(std::string_view name, const char** attributes) override {
        if (name != "Relationship") {
            return;
        }
        if (relationships.size() >= kMaxRelationships) {
            package_.Fail(RelsPart(part_) + " lists more than " +
                          std::to_string(kMaxRelationships) + " relationships");
        }
        // A repeated id replaces the earlier entry, so the limit above counts distinct ids.
        relationships[std::string(Attribute(attributes, "Id"))] = {
            std::string(Attribute(attributes, "Type")),
            ResolveTarget(Directory(part_), std::string(Attribute(attributes, "Target")))};
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}

    Relationships relationships;

private:
    const Package& package_;
    const std::string& part_;
};

Relationships ReadRelationships(const Package& package, const std::string& part) {
    RelationshipsHandler handler(package, part);
    const std::string rels = RelsPart(part);
    // A part without a relationships file simply has none, and the result is an empty map.
    if (package.Has(rels)) {
        package.Stream(rels, handler);
    }
    return std::move(handler.relationships);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Finds the main part through the package's relationships, falling back to the conventional path
// when none has the right type. If several match, the first in id order is taken.
std::string WorkbookPart(const Package& package) {
    for (const auto& [id, relationship] : ReadRelationships(package, "")) {
        // Only the end of the type is compared, because the transitional and strict forms of OOXML
        // use different URI prefixes for the same relationship.
        if (EndsWith(relationship.type, "/officeDocument")) {
            return relationship.target;
        }
    }
    return "xl/workbook.xml";
}

struct SheetEntry {
    std::string name;
    std::string relationshipId;
};

// The <sheet> entries of the workbook part, in workbook order.
class WorkbookHandler : public XmlHandler {
public:
    explicit WorkbookHandler(const Package& package) : package_(package) {}

    void Start(std::string_view name, const char** attributes) override {
        if (name == "sheets") {
            // Limits the match to <sheet> elements inside <sheets>, so one elsewhere in the part
            // adds no entry.
            inSheets_ = true;
        } else if (inSheets_ && name == "sheet") {
            if (sheets.size() >= kMaxSheets) {
                package_.Fail("the workbook lists more than " + std::to_string(kMaxSheets) +
                              " sheets");
            }
            sheets.push_back({std::string(Attribute(attributes, "name")),
                              std::string(Attribute(attributes, "id"))});
        }
    }
    void End(std::string_view name) override {
        if (name == "sheets") {
            inSheets_ = false;
        }
    }
    void Text(std::string_view) override {}

    std::vector<SheetEntry> sheets;

private:
    const Package& package_;
    bool inSheets_ = false;
};

// Builds the list that cells refer to by zero-based position. Element events inside an <si> go to
// one reused StringItem, which is emptied as each item closes.
class SharedStringsHandler : public XmlHandler {
public:
    SharedStringsHandler(const Package& package, const std::string& part)
        : package_(package), part_(part) {}

    void Start(std::string_view name, const char**) override {
        if (name == "si") {
            if (strings.size() >= kMaxSharedStrings) {
                Fail("more than " + std::to_string(kMaxSharedStrings) + " shared strings");
            }
            inItem_ = true;
        } else if (inItem_) {
            item_.Start(name);
        }
    }
    void End(std::string_view name) override {
        if (name == "si") {
            inItem_ = false;
            // An item without text still adds an empty string, as leaving it out would shift the
            // index of every later one.
            strings.push_back(item_.Take());
        } else if (inItem_) {
            item_.End(name);
        }
    }
    void Text(std::string_view text) override {
        if (!inItem_ || !item_.Collecting()) {
            return;
        }
        // Checked before appending, so bytes_ stays within the limit and the subtraction cannot
        // wrap.
        if (text.size() > kMaxSharedTextBytes - bytes_) {
            Fail("the shared strings hold more than " + std::to_string(kMaxSharedTextBytes >> 20) +
                 " MiB of text");
        }
        bytes_ += text.size();
        item_.Append(text);
    }

    std::vector<std::string> strings;

private:
    [[noreturn]] void Fail(const std::string& what) const {
        package_.Fail(part_ + ": " + what + "; a balance workbook never needs that many");
    }

    const Package& package_;
    const std::string& part_;
    StringItem item_;
    bool inItem_ = false;
    size_t bytes_ = 0;
};

// Whole numbers as integers ("12", not "12.0" or "1.2E1"); any other number as stored.
std::string NumberText(const std::string& stored) {
    char* end = nullptr;
    double value = std::strtod(stored.c_str(), &end);
    // Text that is not entirely a finite number is returned as it came, as are fractions such as
    // "12.5". Below 1e15 a double holds every whole number exactly, so printing it without
    // decimals loses nothing.
    if (end == stored.c_str() || *end != '\0' || !std::isfinite(value) ||
        std::floor(value) != value || std::fabs(value) >= 1e15) {
        return stored;
    }
    // Large enough for a sign, at most 15 digits and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// "BC12" → column 54 (zero-based), row 11 (zero-based). False when malformed or
// beyond the last row or column a workbook can have.
bool ParseReference(std::string_view reference, size_t& row, size_t& column) {
    size_t i = 0;
    column = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z') {
        // Letters count from 1, as there is no zero digit: B gives 2, then C gives 2 * 26 + 3 =
        // 55, and the final subtraction makes it 54. Checking the limit after each letter keeps a
        // long run from overflowing.
        column = column * 26 + static_cast<size_t>(reference[i] - 'A' + 1);
        if (column > WorkbookLimits::kMaxColumns) {
            return false;
        }
        ++i;
    }
    // Both letters and digits are required, so "12" and "BC" are refused.
    if (i == 0 || i == reference.size()) {
        return false;
    }
    size_t oneBasedRow = 0;
    auto [end, error] =
        std::from_chars(reference.data() + i, reference.data() + reference.size(), oneBasedRow);
    if (error != std::errc() || end != reference.data() + reference.size() || oneBasedRow == 0 ||
        oneBasedRow > WorkbookLimits::kMaxRows) {
        return false;
    }
    // The row is written only on success, whereas the column may already have changed when false
    // is returned.
    row = oneBasedRow - 1;
    column -= 1;
    return true;
}

// One worksheet part, cell by cell: <row r="..."><c r="..." t="..."><v>…</v></c>.
class SheetHandler : public XmlHandler {
public:
    // Both arguments are kept by reference and must outlive the handler. The shared strings have
    // to be complete before the first cell ends.
    SheetHandler(SheetBuilder& sheet, const std::vector<std::string>& sharedStrings)
        : sheet_(sheet), sharedStrings_(sharedStrings) {}

    void Start(std::string_view name, const char** attributes) override {
        if (name == "sheetData") {
            inData_ = true;
        } else if (inData_ && name == "row") {
            StartRow(Attribute(attributes, "r"));
        } else if (inRow_ && name == "c") {
            // The nested flags make an element count only inside its proper parent, so a <v>
            // outside a cell is ignored.
            StartCell(Attribute(attributes, "r"), Attribute(attributes, "t"));
        } else if (inCell_ && name == "v") {
            inValue_ = hasValue_ = true;
        } else if (inCell_ && name == "is") {
            inInline_ = hasValue_ = true;
        } else if (inInline_) {
            inline_.Start(name);
        }
    }

    void End(std::string_view name) override {
        if (name == "sheetData") {
            inData_ = false;
        } else if (inRow_ && name == "row") {
            inRow_ = false;
            nextRow_ = row_ + 1;
        } else if (inCell_ && name == "c") {
            EndCell();
        } else if (inValue_ && name == "v") {
            inValue_ = false;
        } else if (inInline_ && name == "is") {
            // Tested before the forwarding branch below, which would otherwise take the closing
            // <is> and leave the inline state on.
            inInline_ = false;
        } else if (inInline_) {
            inline_.End(name);
        }
    }

    void Text(std::string_view text) override {
        if (inValue_) {
            // The value collected so far plus the new piece must fit, so an oversized cell fails
            // while it is being read and not only when it is stored.
            sheet_.CheckText(row_, column_, value_.size() + text.size());
            value_ += text;
        } else if (inInline_ && inline_.Collecting()) {
            sheet_.CheckText(row_, column_, inline_.Size() + text.size());
            inline_.Append(text);
        }
    }

private:
    void StartRow(std::string_view number) {
        // The row number is optional. Without one, the row follows the last one closed: after row
        // 5, the next is row 6.
        row_ = nextRow_;
        if (!number.empty()) {
            size_t oneBased = 0;
            auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), oneBased);
            if (error != std::errc() || end != number.data() + number.size() || oneBased == 0 ||
                oneBased > WorkbookLimits::kMaxRows) {
                sheet_.Fail("row number \"" + std::string(number) + "\" is not valid");
            }
            row_ = oneBased - 1;
        }
        inRow_ = true;
        nextColumn_ = 0;
    }

    void StartCell(std::string_view reference, std::string_view type) {
        // A cell without a reference takes the current row and the column after the previous cell.
        // A reference overrides both.
        size_t row = row_;
        column_ = nextColumn_;
        if (!reference.empty() && !ParseReference(reference, row, column_)) {
            // Reports the expected column, since the failed parse may have left a partial value in
            // column_.
            sheet_.Fail(row_, nextColumn_,
                        "cell reference \"" + std::string(reference) + "\" is not valid");
        }
        cellRow_ = row;
        type_ = type;
        value_.clear();
        // Drops whatever the previous cell collected, as only cells of type "inlineStr" empty the
        // item themselves.
        inline_ = StringItem();
        inCell_ = true;
        hasValue_ = false;
    }

    void EndCell() {
        inCell_ = inValue_ = inInline_ = false;
        // Advances for empty cells too, so a following cell without a reference keeps its place.
        nextColumn_ = column_ + 1;
        // A cell with formatting alone has neither <v> nor <is>. Returning here keeps it from
        // enlarging the sheet, and the check on empty text below does the same for blank values.
        if (!hasValue_) {
            return;
        }
        std::string text = CellText();
        if (!text.empty()) {
            sheet_.Store(cellRow_, column_, std::move(text));
        }
    }

    // Interprets the collected value by the cell's type attribute. A type not handled here, or
    // none at all, is treated as a number.
    std::string CellText() {
        if (type_ == "s") {
            size_t index = 0;
            auto [end, error] =
                std::from_chars(value_.data(), value_.data() + value_.size(), index);
            // The whole value must be an index into the list: with three strings, "2" is accepted,
            // while "3", "2x" and an empty value fail.
            if (value_.empty() || error != std::errc() || end != value_.data() + value_.size() ||
                index >= sharedStrings_.size()) {
                sheet_.Fail(
                    cellRow_, column_,
                    "the cell names shared string \"" + value_ + "\", which does not exist");
            }
            // Returns a copy, so a string shared by many cells counts towards the text limit once
            // for each of them.
            return sharedStrings_[index];
        }
        if (type_ == "inlineStr") {
            return inline_.Take();
        }
        if (type_ == "b") {
            return value_ == "1" ? "TRUE" : "FALSE";
        }
        if (type_ == "str" || type_ == "e" || type_ == "d") {
            return DecodeEscapes(value_);
        }
        return value_.empty() ? value_ : NumberText(value_);
    }

    SheetBuilder& sheet_;
    const std::vector<std::string>& sharedStrings_;
    bool inData_ = false;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    bool hasValue_ = false;
    size_t nextRow_ = 0;
    size_t row_ = 0;
    size_t nextColumn_ = 0;
    size_t cellRow_ = 0;
    size_t column_ = 0;
    std::string type_;
    std::string value_;
    StringItem inline_;
};

// Drives the whole read in dependency order: workbook part, relationships, shared strings, sheet
// list, then each sheet.
Workbook Read(const Package& package) {
    const std::string workbookPart = WorkbookPart(package);
    const Relationships relationships = ReadRelationships(package, workbookPart);

    std::vector<std::string> sharedStrings;
    for (const auto& [id, relationship] : relationships) {
        if (EndsWith(relationship.type, "/sharedStrings")) {
            SharedStringsHandler handler(package, relationship.target);
            package.Stream(relationship.target, handler);
            // Without a shared strings part the list stays empty, and a cell that refers to one
            // then fails as nonexistent.
            sharedStrings = std::move(handler.strings);
        }
    }

    WorkbookHandler entries(package);
    package.Stream(workbookPart, entries);
    Workbook workbook;
    // Declared outside the loop so that the limits apply to all sheets together.
    WorkbookUsage usage;
    for (const SheetEntry& entry : entries.sheets) {
        try {
            auto relationship = relationships.find(entry.relationshipId);
            if (relationship == relationships.end()) {
                package.Fail("sheet \"" + entry.name + "\" names relationship \"" +
                             entry.relationshipId + "\", which the workbook does not have");
            }
            if (!EndsWith(relationship->second.type, "/worksheet")) {
                // Entries of other kinds, such as chart sheets, hold no cell grid and are left out
                // of the result.
                continue;
            }
            SheetBuilder sheet(package.Source(), entry.name, usage);
            SheetHandler handler(sheet, sharedStrings);
            package.Stream(relationship->second.target, handler);
            // Finishing also books this sheet's cells and text in the shared usage, which the next
            // builder checks against.
            workbook.sheets.push_back(sheet.Finish());
        } catch (const WorkbookError& error) {
            // Adds the sheet's name to the error for callers that ask for it, leaving the message
            // as it was.
            throw error.InSheet(entry.name);
        }
    }
    return workbook;
}

}  // namespace

Workbook ReadXlsx(const std::filesystem::path& file) {
    // The temporary package lives until Read returns, and the workbook holds its own strings, so
    // nothing refers to the closed archive afterwards.
    return Read(Package(file));
}

Workbook ReadXlsx(std::string_view bytes, const std::string& source) {
    return Read(Package(bytes, source));
}

}  // namespace TBL
