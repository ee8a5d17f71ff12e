/*
 * Checks how sheets of a workbook become table rows, and how a bad cell, sheet or file is
 * reported. The fixture writes small CSV workbooks into a temporary folder: Workbook puts four
 * heading lines above the rows a test gives, and Failure loads Base from the result and returns
 * the error text. Successful loads are read back through the static list and map, which SetUp
 * resets between tests. The last test fills seven sheets of an .xlsx and loads them together
 * through Loader.
 */
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "tests/support/statics.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/tables/rows.hpp"
#include "tests/tables/xlsx_parts.hpp"

namespace TBL {
namespace {

using namespace DriveUnit;

// These four lines take up rows 1 to 4, so the first row a test appends is sheet row 5. Columns A
// to E are Index, Note, type, Name and Price; Note has no type and goes into no field.
const std::string kNotes = "title\nIndex,Note,type,Name,Price\nint32,,int16,string,int16\nnotes\n";

class ExcelLoad : public ::testing::Test {
protected:
    void SetUp() override { Engine::Testing::ResetStatics(); }

    std::string Workbook(const std::string& baseRows) {
        dir_.Write("wb/Base.csv", kNotes + baseRows);
        return (dir_ / "wb").string();
    }

    // The message of the TableError that loading the Base sheet raises.
    std::string Failure(const std::string& baseRows) {
        // A load that raises nothing yields "no error", so a comparison with an expected message
        // fails plainly. Rows taken in before the fault stay in Base::list for the caller to
        // inspect.
        try {
            Base::ExcelLoad(Workbook(baseRows), "", 0);
        } catch (const TableError& error) {
            return error.what();
        }
        return "no error";
    }

    Engine::Testing::TempFolder dir_;
};

TEST_F(ExcelLoad, HelloRowsFromTheFifthLineFillTheTable) {
    Base::ExcelLoad(Workbook("1,office 1,1,Fuel Pump,0\n2,,1,\"Car Wash, Deluxe\",-4\n"), "", 0);

    ASSERT_EQ(Base::list.size(), 2u);
    EXPECT_TRUE(Base::list[0]->Compare(*Testing::BaseRow(1, 1, "Fuel Pump", 0)));
    EXPECT_TRUE(Base::list[1]->Compare(*Testing::BaseRow(2, 1, "Car Wash, Deluxe", -4)));
    EXPECT_EQ(Base::map.at(2)->Name, "Car Wash, Deluxe");
}

TEST_F(ExcelLoad, TheFirstFourRowsAreNeverRead) {
    // Rows 1 to 4 carry usable keys but the type x, which would fail to convert, so reading one of
    // them would raise an error.
    dir_.Write("wb/Base.csv", "1,,x,notes\n2,,x,notes\n3,,x,notes\n4,,x,notes\n5,,1,Only,0\n");
    Base::ExcelLoad((dir_ / "wb").string(), "", 0);

    ASSERT_EQ(Base::list.size(), 1u);
    EXPECT_EQ(Base::list[0]->Index, 5);
}

TEST_F(ExcelLoad, EofInAnyCaseOrAnEmptyFirstCellEndsTheTable) {
    for (const std::string end : {"EOF", "eof", "Eof", ""}) {
        // The same key 1 is loaded on each pass and the size stays 1, so a load must start from an
        // empty table; a row left from the pass before would raise the duplicate error.
        Base::ExcelLoad(Workbook("1,,1,a,0\n" + end + ",,,,\n2,,1,b,0\n"), "", 0);
        EXPECT_EQ(Base::list.size(), 1u) << "end marker \"" << end << "\"";
    }
}

TEST_F(ExcelLoad, RowsBeginningWithHashAreSkipped) {
    // The word "not" in the type column would stop the load if that row were converted. Skipping
    // does not end the table: key 3 follows two skipped rows and is still read.
    Base::ExcelLoad(Workbook("1,,1,a,0\n#2,,not,a,row\n# note\n3,,1,c,0\n"), "", 0);

    ASSERT_EQ(Base::list.size(), 2u);
    EXPECT_EQ(Base::list[1]->Index, 3);
}

TEST_F(ExcelLoad, ACellThatDoesNotConvertNamesTheSheetRowAndColumn) {
    struct Case {
        std::string rows;
        std::string message;
    };
    // Rows are counted from 1 with the headings included, so the second data row is row 6. An
    // empty number cell is an error, not a zero, and 40000 is refused rather than wrapped, as
    // int16 ends at 32767.
    for (const Case& c : {
             Case{"1,,1,a,0\nx,,1,b,0\n",
                  " convert failure : excel(DriveUnit).sheet(Base) row:6 col:A\n"
                  "\"x\" is not a whole number"},
             Case{"1,,one,a,0\n",
                  " convert failure : excel(DriveUnit).sheet(Base) row:5 col:C\n"
                  "\"one\" is not a whole number"},
             Case{"1,,1,a,40000\n",
                  " convert failure : excel(DriveUnit).sheet(Base) row:5 col:E\n"
                  "\"40000\" does not fit in int16 (-32768 to 32767)"},
             Case{"1,,1,a,\n",
                  " convert failure : excel(DriveUnit).sheet(Base) row:5 col:E\n"
                  "the cell is empty; write a whole number"},
         }) {
        EXPECT_EQ(Failure(c.rows), c.message);
    }
}

TEST_F(ExcelLoad, ARepeatedIndexFailsWithTheDuplicateMessageAndKeepsTheRowsBefore) {
    // Unlike Add, which accepts duplicates, the load stops at the second key 3, in row 7; rows 5
    // and 6 are already in the list.
    EXPECT_EQ(Failure("3,,1,a,0\n4,,1,b,0\n3,,1,c,0\n"),
              " convert failure : excel(DriveUnit).sheet(Base) row:7 col:A\n"
              "Base.Index:3) Duplicated!!");
    ASSERT_EQ(Base::list.size(), 2u);
}

TEST_F(ExcelLoad, AMissingColumnOrSheetIsReported) {
    // The blank lines count as rows, which puts the data in row 5. It has only columns A and B,
    // while Step is read from C.
    dir_.Write("wb/BestPrice.csv", "notes\nIndex,Image\n\n\n1,office1-2\n");
    try {
        BestPrice::ExcelLoad((dir_ / "wb").string(), "", 0);
        FAIL();
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(),
                     " convert failure : excel(DriveUnit).sheet(BestPrice) row:5 col:C\n"
                     "the row has no column C");
    }
    EXPECT_THROW(Upgrade::ExcelLoad((dir_ / "wb").string(), "", 0), TableError);
    EXPECT_THROW(Upgrade::ExcelLoad((dir_ / "none").string(), "", 0), TableError);
}

// The workbook is read whole before any table: a fault in one sheet fails every table,
// and each failure names that sheet, or none when the workbook as a whole is at fault.
TEST_F(ExcelLoad, AnUnreadableWorkbookNamesTheSheetAtFaultNotTheOneLoading) {
    dir_.Write("csv/Base.csv", kNotes + "1,,1,Fuel Pump,0\n");
    dir_.Write("csv/Type2.csv", kNotes + "\"never closed\n");
    const std::string brokenSheet = (dir_ / "sheet.xlsx").string();
    dir_.Write("sheet.xlsx",
               Testing::ZipParts(Testing::OneSheetParts("Type3", "<worksheet><sheetData><row")));
    const std::string notAZip = dir_.Write("plain.xlsx", "plain text").string();
    const struct {
        std::string workbook;
        std::string where;
    } cases[] = {
        {(dir_ / "csv").string(), " convert failure : excel(DriveUnit).sheet(Type2)\n"},
        {brokenSheet, " convert failure : excel(DriveUnit).sheet(Type3)\n"},
        {notAZip, " convert failure : excel(DriveUnit)\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.workbook);
        try {
            Base::ExcelLoad(each.workbook, "", 0);
            ADD_FAILURE() << "loaded";
        } catch (const TableError& error) {
            // rfind with position 0 tests for a prefix, leaving the detail after it unchecked. The
            // line break that ends the prefix matters: in the last case it shows that no sheet is
            // named.
            EXPECT_EQ(std::string(error.what()).rfind(each.where, 0), 0u) << error.what();
        }
    }
}

TEST_F(ExcelLoad, TheLoaderFillsEveryTableFromAnXlsxWorkbook) {
    const std::string path = (dir_ / "DriveUnit.xlsx").string();
    lxw_workbook* workbook = workbook_new(path.c_str());
    const struct {
        const char* sheet;
        std::vector<double> numbers;
    } sheets[] = {{"Upgrade", {1, 10, 20, 40, 0}},
                  {"Type1", {0, 1000, 0, 10}},
                  {"Type2", {0, 10000, 0, 10}},
                  {"Type3", {0, 80000, 0, 10}},
                  {"Bonus", {1, 0, 45, 75, 92, 98, 2}}};
    for (const auto& sheet : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.sheet);
        for (std::size_t c = 0; c < sheet.numbers.size(); ++c) {
            // libxlsxwriter counts rows from 0, so 4 is sheet row 5, the first one loaded.
            worksheet_write_number(ws, 4, static_cast<lxw_col_t>(c), sheet.numbers[c], nullptr);
        }
    }
    lxw_worksheet* base = workbook_add_worksheet(workbook, "Base");
    worksheet_write_number(base, 4, 0, 1, nullptr);
    worksheet_write_number(base, 4, 2, 1, nullptr);
    worksheet_write_string(base, 4, 3, "Fuel Pump", nullptr);
    worksheet_write_number(base, 4, 4, 0, nullptr);
    lxw_worksheet* best = workbook_add_worksheet(workbook, "BestPrice");
    worksheet_write_number(best, 4, 0, 1, nullptr);
    worksheet_write_string(best, 4, 1, "office1-2", nullptr);
    worksheet_write_number(best, 4, 2, 1, nullptr);
    // Only this sheet has an end marker; the others simply end with their last row.
    worksheet_write_string(best, 5, 0, "EOF", nullptr);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    Loader().ExcelLoad(path, "", 0);

    EXPECT_EQ(Base::map.at(1)->Name, "Fuel Pump");
    EXPECT_EQ(Upgrade::map.at(1)->StepType03, 40);
    EXPECT_EQ(Type3::map.at(0)->Coin, 80000);
    EXPECT_EQ(Bonus::map.at(1)->coin04, 98);
    EXPECT_EQ(BestPrice::map.at(1)->Image, "office1-2");
}

}  // namespace
}  // namespace TBL
