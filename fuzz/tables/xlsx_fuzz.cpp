// Reads arbitrary bytes as an .xlsx workbook. The first byte picks the form: even, the
// rest is the archive itself; odd, the rest is a sheet part and, after the first NUL
// byte, a shared-strings part, zipped into an otherwise valid workbook (so the XML is
// reached without the fuzzer having to build archives). Every error must be a
// WorkbookError; anything else, an uneven sheet or a sanitizer report is a bug.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tables/xlsx_reader.hpp"
#include "tests/tables/xlsx_parts.hpp"

namespace {

std::string Workbook(std::string_view rest) {
    const size_t split = rest.find('\0');
    TBL::Testing::XlsxParts parts =
        TBL::Testing::OneSheetParts("Fuzz", std::string(rest.substr(0, split)));
    if (split != std::string_view::npos) {
        parts["xl/sharedStrings.xml"] = std::string(rest.substr(split + 1));
        parts["xl/_rels/workbook.xml.rels"] =
            "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
            "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
            "Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
    }
    return TBL::Testing::ZipParts(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string archive = data[0] % 2 == 0 ? std::string(rest) : Workbook(rest);
    try {
        for (const TBL::Sheet& sheet : TBL::ReadXlsx(archive, "fuzz.xlsx").sheets) {
            for (const TBL::SheetRow& row : sheet.rows) {
                if (row.size() != sheet.rows.front().size()) {
                    std::abort();
                }
            }
        }
    } catch (const TBL::WorkbookError&) {
        // A workbook that cannot be read: the importer logs it.
    }
    return 0;
}
