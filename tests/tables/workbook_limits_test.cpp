/*
 * Feeds the xlsx and CSV readers input that is small on disk but would grow large in memory, and
 * checks that they stop at a limit with a message naming the place, or read it through. Outcome
 * turns a read into text that the tests search for an expected part. Where memory matters,
 * ExpectInBoundedMemory runs the read in a child process through RunBounded, which caps the
 * address space first. The limits that need no such cap are tested by calling Outcome directly.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "tables/csv_reader.hpp"
#include "tables/xlsx_reader.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/tables/xlsx_parts.hpp"

namespace TBL {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
// __has_feature may be used only where the compiler defines it, so its presence is tested in the
// #elif before this line calls it.
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// What reading a workbook may add to the process, beyond a small multiple of its size.
constexpr size_t kMemoryBudget = size_t{64} << 20;

// The first field of statm is the total size of the process's address space in pages, so it is
// multiplied by the page size to get bytes.
size_t AddressSpaceInUse() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The error message of `read`, or "read" when it succeeds and `check` accepts the result.
std::string Outcome(const std::function<void()>& read) {
    try {
        read();
        return "read";
    } catch (const WorkbookError& error) {
        // Only WorkbookError becomes text here. A std::bad_alloc passes through, and RunBounded
        // reports it as running out of memory.
        return error.what();
    }
}

// In the child process: bounds the address space to what is in use plus `budget`, runs
// `read` and exits 0 when its outcome contains `expected`.
[[noreturn]] void RunBounded(size_t budget, const std::function<void()>& read,
                             const std::string& expected) {
    // RLIMIT_AS caps the whole address space and not its growth, so what the process already uses
    // is added to the budget.
    const rlim_t limit = AddressSpaceInUse() + budget;
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
    std::string outcome;
    try {
        outcome = Outcome(read);
    } catch (const std::bad_alloc&) {
        outcome = "out of memory";
    }
    std::fprintf(stderr, "%s\n", outcome.c_str());
    // The exit status carries the verdict back to the parent, and the line printed before it shows
    // what the outcome was.
    std::exit(outcome.find(expected) != std::string::npos ? 0 : 1);
}

// Runs `read` in a child process whose address space may grow by kMemoryBudget plus four
// times the input's size, and expects its outcome to contain `expected`. The sanitizers
// reserve far more address space than that, so their builds run `read` unlimited.
void ExpectInBoundedMemory(size_t inputSize, const std::function<void()>& read,
                           const std::string& expected) {
    if (kSanitized) {
        // The second Outcome call runs only when the expectation fails, to put the actual text in
        // the report.
        EXPECT_NE(Outcome(read).find(expected), std::string::npos) << Outcome(read);
        return;
    }
    // EXPECT_EXIT runs its statement in a child process, so the lowered limit never applies to the
    // other tests.
    EXPECT_EXIT(RunBounded(kMemoryBudget + 4 * inputSize, read, expected),
                ::testing::ExitedWithCode(0), "");
}

std::string Sheet(const std::string& rows) {
    return "<worksheet><sheetData>" + rows + "</sheetData></worksheet>";
}

// XFD is column 16384, so a single cell there makes its row 16384 cells wide. 32 rows come to
// exactly 524288 cells, which is still allowed, and row 33 is the first to exceed the limit.
TEST(WorkbookLimits, FarCellsFailAtTheCellThatBreaksTheLimitWithinBoundedMemory) {
    std::string rows;
    for (int row = 1; row <= 1000; ++row) {
        const std::string r = std::to_string(row);
        rows += "<row r=\"";
        rows += r;
        rows += "\"><c r=\"XFD";
        rows += r;
        rows += "\"><v>1</v></c></row>";
    }
    const std::string xlsx = Testing::ZipParts(Testing::OneSheetParts("Far", Sheet(rows)));

    ExpectInBoundedMemory(
        xlsx.size(), [&] { ReadXlsx(xlsx, "far.xlsx"); },
        "far.xlsx: sheet \"Far\" row 33 column XFD: the workbook would hold more than 524288 "
        "cells");
}

// The 2000 rows hold 2,000,000 cells with a style but no value, far above the limit of 524288. The
// read must still succeed, so such cells may not count, and the rows must keep their numbers up to
// 2001.
TEST(WorkbookLimits, AHugeSheetOfEmptyCellsIsReadAsAStreamWithinBoundedMemory) {
    std::string rows;
    const std::string empty = "<c s=\"1\"/>";
    std::string emptyCells;
    for (int column = 0; column < 1000; ++column) {
        emptyCells += empty;
    }
    for (int row = 1; row <= 2000; ++row) {
        rows += "<row r=\"" + std::to_string(row) + "\">" + emptyCells + "</row>";
    }
    rows += "<row r=\"2001\"><c r=\"B2001\"><v>7</v></c></row>";
    const std::string xlsx = Testing::ZipParts(Testing::OneSheetParts("Empty", Sheet(rows)));
    rows = {};
    // Keeps the part of the budget that depends on the input size below 4 MiB, although the XML
    // itself is about 20 MB.
    ASSERT_LT(xlsx.size(), size_t{1} << 20);

    ExpectInBoundedMemory(
        xlsx.size(),
        [&] {
            const Workbook workbook = ReadXlsx(xlsx, "empty.xlsx");
            const SheetGrid& grid = workbook.sheets.at(0).rows;
            if (grid.size() != 2001 || grid.back() != SheetRow{"", "7"}) {
                // Throwing the reader's own error type lets Outcome report a wrong grid. The text
                // must not contain "read", or the wrong result would pass as a success.
                throw WorkbookError("wrong cells: " + std::to_string(grid.size()) + " rows");
            }
        },
        "read");
}

TEST(WorkbookLimits, AWideCsvLineFailsAtTheRowThatBreaksTheLimitWithinBoundedMemory) {
    Engine::Testing::TempFolder dir;
    // 16000 commas make 16001 columns, and the blank lines after them count at that full width. 32
    // rows are 512032 cells and 33 rows are 528033, so about 36 KB of text breaks the limit at row
    // 33.
    const std::string csv = std::string(16000, ',') + "\n" + std::string(20000, '\n');
    dir.Write("wb/Wide.csv", csv);

    ExpectInBoundedMemory(
        csv.size(), [&] { ReadCsvFolder(dir / "wb"); },
        "Wide.csv: sheet \"Wide\" row 33 column A: the workbook would hold more than 524288 "
        "cells (this sheet 33 rows x 16001 columns)");
}

TEST(WorkbookLimits, EachBreachNamesTheSheetRowAndColumn) {
    const std::string big(size_t{1} << 20, 'x');
    std::string copies;
    for (int row = 1; row <= 20; ++row) {
        // The rows carry no number and are counted by position. Each cell refers to shared string
        // 0, which is 1 MiB long, so 16 rows reach 16 MiB exactly and row 17 goes over.
        copies += "<row><c t=\"s\"><v>0</v></c></row>";
    }
    struct Case {
        const char* what;
        Testing::XlsxParts parts;
        std::string message;
    };
    Testing::XlsxParts manyCopies = Testing::OneSheetParts("Copies", Sheet(copies));
    manyCopies["xl/sharedStrings.xml"] = "<sst><si><t>" + big + "</t></si></sst>";
    // This assignment replaces the whole part, so the sheet's own relationship rId1 is listed
    // again beside the one for the shared strings.
    manyCopies["xl/_rels/workbook.xml.rels"] =
        "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"x/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/></Relationships>";
    std::string deep;
    for (int level = 0; level < 100; ++level) {
        deep += "<a>";
    }
    for (const Case& c : {
             Case{"copies of a long shared string", manyCopies,
                  "sheet \"Copies\" row 17 column A: the workbook's cells hold more than 16 MiB"},
             Case{"a column beyond XFD",
                  Testing::OneSheetParts("S",
                                         Sheet("<row r=\"3\"><c r=\"XFE3\"><v>1</v></c></row>")),
                  "sheet \"S\" row 3 column A: cell reference \"XFE3\" is not valid"},
             Case{"a row beyond the last",
                  Testing::OneSheetParts("S", Sheet("<row r=\"1048577\"/>")),
                  "sheet \"S\": row number \"1048577\" is not valid"},
             Case{"nesting without end", Testing::OneSheetParts("S", deep),
                  "xl/worksheets/sheet1.xml: elements nested deeper than 64 levels"},
         }) {
        const std::string xlsx = Testing::ZipParts(c.parts);
        EXPECT_NE(Outcome([&] { ReadXlsx(xlsx, "t.xlsx"); }).find(c.message), std::string::npos)
            << c.what << ": " << Outcome([&] { ReadXlsx(xlsx, "t.xlsx"); });
    }
}

TEST(WorkbookLimits, TheCellLimitCountsAllSheetsOfACsvFolder) {
    Engine::Testing::TempFolder dir;
    // Each file has 300 rows of 1000 columns, which is within the limit alone. A.csv takes 300000
    // cells and leaves 224288, so 224 rows of B.csv fit and row 225 does not.
    const std::string half = std::string(999, ',') + "\n" + std::string(299, '\n');
    dir.Write("wb/A.csv", half);
    dir.Write("wb/B.csv", half);

    EXPECT_NE(
        Outcome([&] { ReadCsvFolder(dir / "wb"); }).find("B.csv: sheet \"B\" row 225 column A"),
        std::string::npos)
        << Outcome([&] { ReadCsvFolder(dir / "wb"); });
}

}  // namespace
}  // namespace TBL
