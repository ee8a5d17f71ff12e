/*
 * Checks how a folder of table scripts and language files is grouped into items and imported into
 * SQLite. An item name selects NAME.sql plus the files sharing that name, and the import runs the
 * scripts on an open connection as one unit. The import tests use a fresh in-memory database each
 * and count rows afterwards to see what was kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tables/utils.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temp_folder.hpp"

namespace TBL {
namespace {

TEST(ProjectItems, AnItemNeedsATableScriptAndCollectsItsOtherFiles) {
    Engine::Testing::TempFolder dir;
    dir.Write("A.sql", "");
    dir.Write("A.tbl", "");
    dir.Write("A.en", "");
    dir.Write("A.ko", "");
    // Shares the prefix "A" but is a different name, so it must not be collected for item A.
    dir.Write("AB.sql", "");
    // B has a language file but no script, so it yields no item.
    dir.Write("B.en", "");

    std::vector<Utils::PrjItem> items = Utils::getPrjItemList(dir.Path(), "A,B");

    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].TblName, (dir / "A.sql").string());
    EXPECT_EQ(items[0].LangList,
              (std::vector<std::string>{(dir / "A.en").string(), (dir / "A.ko").string()}));
}

TEST(ProjectItems, GetNextGivesTheScriptThenEachLanguageFileThenNothing) {
    Utils::PrjItem item;
    item.TblName = "A.sql";
    item.LangList = {"A.en", "A.ko"};

    EXPECT_EQ(item.getNext(), "A.sql");
    EXPECT_EQ(item.getNext(), "A.en");
    EXPECT_EQ(item.getNext(), "A.ko");
    EXPECT_EQ(item.getNext(), "");
    EXPECT_EQ(item.getNext(), "");
}

class SqliteImport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK); }
    void TearDown() override { sqlite3_close(db_); }

    // Gives -1 when the query cannot be prepared, as for a table that does not exist, which keeps
    // a missing table apart from an empty one.
    int Count(const std::string& table) {
        sqlite3_stmt* statement = nullptr;
        std::string sql = "select count(*) from " + table;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return -1;
        }
        int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        // The statement has to be finalized before TearDown, since sqlite3_close refuses a
        // connection with open statements.
        sqlite3_finalize(statement);
        return count;
    }

    sqlite3* db_ = nullptr;
    Engine::Testing::TempFolder dir_;
};

TEST_F(SqliteImport, RunsTheTableScriptOfEveryItem) {
    dir_.Write("Item.sql", "create table Item (idx integer); insert into Item values (1), (2);");
    dir_.Write("Shop.sql", "create table Shop (idx integer); insert into Shop values (7);");

    EXPECT_TRUE(Utils::importTableFromFile(db_, dir_.Path(), "Item,Shop"));

    EXPECT_EQ(Count("Item"), 2);
    EXPECT_EQ(Count("Shop"), 1);
}

TEST_F(SqliteImport, AFailingScriptRollsEverythingBackAndLogsTheDatabaseMessage) {
    dir_.Write("Item.sql", "create table Item (idx integer); insert into Item values (1);");
    // The script fails only at its second statement, after Item and Shop were created, so the
    // checks below prove that table creation is undone too.
    dir_.Write("Shop.sql", "create table Shop (idx integer); insert into Nowhere values (7);");
    Engine::Testing::LogCapture log;

    EXPECT_FALSE(Utils::importTableFromFile(db_, dir_.Path(), "Item,Shop"));

    EXPECT_EQ(Count("Item"), -1);
    EXPECT_EQ(Count("Shop"), -1);
    EXPECT_TRUE(log.Contains("Shop.sql: no such table: Nowhere; nothing was imported"));
}

TEST_F(SqliteImport, NothingToImportIsAFailure) {
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(Utils::importTableFromFile(db_, dir_.Path(), "Item"));
    // A null connection gives false instead of being used.
    EXPECT_FALSE(Utils::importTableFromFile(nullptr, dir_.Path(), "Item"));
    EXPECT_TRUE(log.Contains("no table script NAME.sql"));
}

}  // namespace
}  // namespace TBL
