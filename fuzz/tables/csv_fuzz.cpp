// Parses arbitrary bytes as a CSV sheet. Every error must be a WorkbookError; anything
// else, an uneven sheet or a sanitizer report is a bug.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tables/csv_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const TBL::SheetGrid rows =
            TBL::ParseCsv(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.csv");
        for (const TBL::SheetRow& row : rows) {
            if (row.size() != rows.front().size()) {
                std::abort();
            }
        }
    } catch (const TBL::WorkbookError&) {
        // A sheet that cannot be read: the importer logs it.
    }
    return 0;
}
