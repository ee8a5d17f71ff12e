/*
 * Checks how a workbook is opened and its sheets handed back as grids of text. The input is either
 * an .xlsx written on the spot through XlsxFile or a folder of CSV files, in which a file's name
 * without its extension becomes the sheet name. A test finishes writing its workbook, opens it
 * with ExcelImporter and then compares grids, sizes or captured log lines. Sheets that exist but
 * are empty are kept apart from missing ones: the first give an empty grid, the second
 * std::nullopt.
 */
#include "tables/excel_importer.hpp"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <vector>

#include "platform/log/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace TBL {
namespace {

// Writes an .xlsx with libxlsxwriter; constant memory mode stores inline strings
// instead of shared strings.
class XlsxFile {
public:
    XlsxFile(const std::filesystem::path& path, bool inlineStrings = false) : path_(path) {
        lxw_workbook_options options{};
        options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
        workbook_ = workbook_new_opt(path_.c_str(), &options);
    }
    lxw_worksheet* Sheet(const char* name) { return workbook_add_worksheet(workbook_, name); }
    // workbook_close is what writes the finished file to disk, and it frees the workbook with its
    // worksheets. Call it once, after the last cell is written and before the importer opens the
    // path; lxw_worksheet pointers are dead afterwards.
    std::string Close() {
        EXPECT_EQ(workbook_close(workbook_), LXW_NO_ERROR);
        return path_.string();
    }

private:
    std::filesystem::path path_;
    lxw_workbook* workbook_;
};

TEST(ExcelImporter, HelloReadsTheSheetsOfAWorkbook) {
    Engine::Testing::TempFolder dir;
    XlsxFile file(dir / "hello.xlsx");
    lxw_worksheet* base = file.Sheet("Base");
    worksheet_write_string(base, 0, 0, "Index", nullptr);
    worksheet_write_string(base, 0, 1, "Name", nullptr);
    worksheet_write_number(base, 1, 0, 1, nullptr);
    worksheet_write_string(base, 1, 1, "Car Wash", nullptr);
    file.Sheet("Upgrade");
    std::string path = file.Close();

    ExcelImporter importer;
    ASSERT_TRUE(importer.Open(path));

    EXPECT_EQ(importer.GetFileName(), path);
    EXPECT_EQ(importer.GetSheetList(), (std::vector<std::string>{"Base", "Upgrade"}));
    EXPECT_EQ(importer.GetSheet("Base"), (SheetGrid{{"Index", "Name"}, {"1", "Car Wash"}}));
    EXPECT_EQ(importer.GetSheet("Upgrade"), SheetGrid{});
    EXPECT_EQ(importer.GetSheet("Missing"), std::nullopt);
}

class CellKinds : public ::testing::TestWithParam<bool> {};

TEST_P(CellKinds, ComeBackAsTheirText) {
    Engine::Testing::TempFolder dir;
    XlsxFile file(dir / "kinds.xlsx", GetParam());
    lxw_worksheet* sheet = file.Sheet("Kinds");
    worksheet_write_number(sheet, 0, 0, 42, nullptr);
    worksheet_write_number(sheet, 0, 1, -7, nullptr);
    worksheet_write_number(sheet, 0, 2, 1.5, nullptr);
    worksheet_write_number(sheet, 0, 3, 1e6, nullptr);
    worksheet_write_string(sheet, 0, 4, "  padded  ", nullptr);
    worksheet_write_string(sheet, 0, 5, "it's <&> \"quoted\"", nullptr);
    worksheet_write_string(sheet, 0, 6, "Caf\xC3\xA9", nullptr);
    worksheet_write_boolean(sheet, 0, 7, 1, nullptr);
    std::string path = file.Close();

    ExcelImporter importer;
    ASSERT_TRUE(importer.Open(path));

    // GetRawSheet keeps the spaces around a text, while GetSheet trims them, as the check on the
    // fifth cell below shows. Numbers come back without an exponent or needless decimals, so 1e6
    // reads 1000000, and a true boolean reads TRUE.
    EXPECT_EQ(importer.GetRawSheet("Kinds", ""),
              (SheetGrid{{"42", "-7", "1.5", "1000000", "  padded  ", "it's <&> \"quoted\"",
                          "Caf\xC3\xA9", "TRUE"}}));
    EXPECT_EQ(importer.GetSheet("Kinds")->at(0)[4], "padded");
}

INSTANTIATE_TEST_SUITE_P(SharedAndInlineStrings, CellKinds, ::testing::Bool(),
                         [](const auto& mode) { return mode.param ? "inline" : "shared"; });

TEST(ExcelImporter, GapsBecomeEmptyCellsAndRowsShareOneWidth) {
    Engine::Testing::TempFolder dir;
    XlsxFile file(dir / "gaps.xlsx");
    lxw_worksheet* sheet = file.Sheet("Gaps");
    worksheet_write_string(sheet, 0, 0, "a", nullptr);
    worksheet_write_string(sheet, 2, 3, "d", nullptr);
    std::string path = file.Close();

    ExcelImporter importer;
    ASSERT_TRUE(importer.Open(path));

    // The two written cells sit at opposite corners, (0, 0) and (2, 3), so the grid grows to 3
    // rows by 4 columns and the untouched middle row is filled with empty cells too.
    EXPECT_EQ(importer.GetRawSheet("Gaps", ""),
              (SheetGrid{{"a", "", "", ""}, {"", "", "", ""}, {"", "", "", "d"}}));
    EXPECT_EQ(importer.GetSheetRowCount("Gaps"), 3);
    EXPECT_EQ(importer.GetSheetColumnCount("Gaps"), 4);
    // Row numbers here count from 1: 3 is the last row and 4 lies past the end, which gives an
    // empty row, not an error.
    EXPECT_EQ(importer.GetSheetOneRow("Gaps", 3), (SheetRow{"", "", "", "d"}));
    EXPECT_EQ(importer.GetSheetOneRow("Gaps", 4), SheetRow{});
    EXPECT_EQ(importer.GetSheetRowCount("Missing"), -1);
    EXPECT_EQ(importer.GetSheetColumnCount("Missing"), -1);
}

TEST(ExcelImporter, CutsTheGridToTheRowsAndColumnsAskedFor) {
    Engine::Testing::TempFolder dir;
    dir.Write("wb/Sheet.csv", "a,b,c\n1,2,3\nx,y,z\n");
    ExcelImporter importer;
    ASSERT_TRUE(importer.Open((dir / "wb").string()));

    EXPECT_EQ(importer.GetSheet("Sheet", 2, ""), (SheetGrid{{"a", "b", "c"}, {"1", "2", "3"}}));
    EXPECT_EQ(importer.GetSheet("Sheet", 2, 1, ""), (SheetGrid{{"a"}, {"1"}}));
    // A limit may exceed the data: 9 rows are asked for and the 3 present come back, cut to 2
    // columns.
    EXPECT_EQ(importer.GetRawSheet("Sheet", 9, 2, ""),
              (SheetGrid{{"a", "b"}, {"1", "2"}, {"x", "y"}}));
}

TEST(ExcelImporter, ShortCutEndsAtEofOrAnEmptyFirstCell) {
    Engine::Testing::TempFolder dir;
    dir.Write("wb/One.csv", "1,a\n2,b\neOf,c\n3,d\n");
    dir.Write("wb/Two.csv", "1,a\n,b\n3,d\n");
    ExcelImporter importer;
    ASSERT_TRUE(importer.Open((dir / "wb").string()));

    // The end marker is matched without regard to case, here eOf, and its row is left out with
    // whatever follows, so key 3 appears in neither result.
    EXPECT_EQ(importer.GetSheetShortCut("One", ""), (SheetGrid{{"1", "a"}, {"2", "b"}}));
    EXPECT_EQ(importer.GetSheetShortCut("Two", ""), (SheetGrid{{"1", "a"}}));
}

TEST(ExcelImporter, ALanguagePicksTheLocalizedSheetWhenThereIsOne) {
    Engine::Testing::TempFolder dir;
    dir.Write("wb/Base.csv", "Gas\n");
    dir.Write("wb/Base_fr.csv", "Essence\n");
    ExcelImporter importer;
    ASSERT_TRUE(importer.Open((dir / "wb").string()));

    EXPECT_EQ(importer.GetSheet("Base", "fr"), (SheetGrid{{"Essence"}}));
    EXPECT_EQ(importer.GetSheet("Base", "de"), (SheetGrid{{"Gas"}}));
}

TEST(ExcelImporter, SetSheetListHidesTheOtherSheetsAndReportsRepeatedKeys) {
    Engine::Testing::TempFolder dir;
    dir.Write("wb/A.csv", "1\n2\n1\n");
    dir.Write("wb/B.csv", "x\n");
    dir.Write("wb/C.csv", "y\n");
    ExcelImporter importer;
    ASSERT_TRUE(importer.Open((dir / "wb").string()));
    // Declared before the sink so that it outlives the lambda that holds a reference to it.
    std::vector<std::string> warnings;
    Engine::ScopedLogSink sink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });

    // The first list sets which sheets stay visible and in what order; the second names those
    // whose first column is checked for repeats. In A the key 1 stands in rows 1 and 3, counted
    // from 1.
    importer.SetSheetList({"C", "A"}, {"A"});

    EXPECT_EQ(importer.GetSheetList(), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(importer.GetSheet("B"), std::nullopt);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"ExcelImporter: sheet A has the key 1 in rows 1 and 3"}));
}

TEST(ExcelImporter, AnUnreadableWorkbookFailsToOpenWithTheReason) {
    Engine::Testing::TempFolder dir;
    std::string notAZip = dir.Write("broken.xlsx", "plain text").string();
    std::vector<std::string> errors;
    Engine::ScopedLogSink sink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });

    ExcelImporter importer;
    EXPECT_FALSE(importer.Open(notAZip));
    EXPECT_FALSE(importer.Open((dir / "missing.xlsx").string()));

    // The two failed opens log two errors between them. The assertion stops the test here if they
    // do not, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken.xlsx: not a readable .xlsx workbook"), std::string::npos);
    EXPECT_EQ(importer.GetSheetList(), std::vector<std::string>{});
}

TEST(ExcelImporter, DisposeReleasesTheSheetsAndKeepsTheName) {
    Engine::Testing::TempFolder dir;
    dir.Write("wb/A.csv", "1\n");
    ExcelImporter importer;
    ASSERT_TRUE(importer.Open((dir / "wb").string()));

    importer.Dispose();

    EXPECT_EQ(importer.GetSheet("A"), std::nullopt);
    EXPECT_EQ(importer.GetFileName(), (dir / "wb").string());
}

}  // namespace
}  // namespace TBL
