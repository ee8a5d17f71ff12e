/*
 * Checks how CSV text turns into a grid of cells and how a folder of CSV files turns into a
 * workbook. The parameterised cases compare whole grids, covering line breaks, quoting, a byte
 * order mark and empty input. Malformed quoting and a missing folder have to raise a
 * WorkbookError.
 */
#include "tables/csv_reader.hpp"

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/temp_folder.hpp"

namespace TBL {
namespace {

// `name` becomes part of the test's name through CaseName, so it must be unique and hold only
// letters, digits and underscores.
struct CsvCase {
    const char* name;
    std::string text;
    SheetGrid expected;
};

class CsvParsing : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvParsing, GivesTheCellsOfEveryRow) {
    EXPECT_EQ(ParseCsv(GetParam().text, "test.csv"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParsing,
    ::testing::Values(CsvCase{"plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
                      CsvCase{"no_final_line_break", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
                      CsvCase{"crlf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                      CsvCase{"empty_fields", ",x,\n", {{"", "x", ""}}},
                      CsvCase{"empty_line_is_a_row", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
                      CsvCase{"quoted_comma", "\"1,000\",b\n", {{"1,000", "b"}}},
                      CsvCase{"doubled_quote", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
                      CsvCase{"line_break_in_quotes", "\"two\nlines\",x\n", {{"two\nlines", "x"}}},
                      CsvCase{"empty_quoted", "\"\",a\n", {{"", "a"}}},
                      CsvCase{"bom", "\xEF\xBB\xBFIndex,Name\n", {{"Index", "Name"}}},
                      CsvCase{"utf8_kept", "Caf\xC3\xA9\n", {{"Caf\xC3\xA9"}}},
                      CsvCase{"empty_text", "", {}}),
    Engine::Testing::CaseName{});

TEST(CsvParsing, RejectsMalformedQuotingWithTheLine) {
    struct Bad {
        std::string text;
        std::string message;
    };
    for (const Bad& bad : {Bad{"a\n\"open,b\n", "test.csv line 2: a quoted field is not closed"},
                           Bad{"a\nb\"c\n", "test.csv line 2: a double quote inside"},
                           Bad{"\"a\"b\n", "test.csv line 1: text after a closing double quote"}}) {
        try {
            ParseCsv(bad.text, "test.csv");
            // Without this, input that is wrongly accepted would pass, since the checks stand in
            // the catch block.
            ADD_FAILURE() << "accepted: " << bad.text;
        } catch (const WorkbookError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << error.what();
        }
    }
}

TEST(CsvFolder, EverySheetIsACsvFileNamedAfterIt) {
    Engine::Testing::TempFolder dir;
    dir.Write("Upgrade.csv", "1,2\n3\n");
    // The upper-case extension still counts as a sheet. The file is written second but has to come
    // first, as the sheets are sorted by name.
    dir.Write("Base.CSV", "x\n");
    dir.Write("README.md", "not a sheet\n");

    Workbook workbook = ReadCsvFolder(dir.Path());

    ASSERT_EQ(workbook.sheets.size(), 2u);
    EXPECT_EQ(workbook.sheets[0].name, "Base");
    EXPECT_EQ(workbook.sheets[1].name, "Upgrade");
    // The second row has one cell and is padded with an empty one to the width of the first.
    EXPECT_EQ(workbook.sheets[1].rows, (SheetGrid{{"1", "2"}, {"3", ""}}));
}

TEST(CsvFolder, AMissingFolderIsAnError) {
    Engine::Testing::TempFolder dir;
    EXPECT_THROW(ReadCsvFolder(dir / "nowhere"), WorkbookError);
}

}  // namespace
}  // namespace TBL
