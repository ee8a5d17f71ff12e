/*
 * Covers turning a language file into grouped texts, an SQL script or localized table rows. The
 * file name supplies the first part of the table name and, by its extension, the language; a
 * section in brackets supplies the rest, and each entry names a column. Parsing reports bad input
 * by exception, whereas the script builder catches it, logs the reason and returns an empty
 * string. Row conversion works on the same grouped texts and moves a cursor through each column's
 * list.
 */
#include <gtest/gtest.h>

#include "tables/drive_unit_tables.hpp"
#include "tables/utils.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temp_folder.hpp"

namespace TBL {
namespace {

TEST(LanguageFile, HelloAnEntryBecomesATextOfItsTableAndColumn) {
    Engine::Testing::TempFolder dir;
    auto file = dir.Write("ITEM_LANG.en", "[Name]\nA[0]=\"Sword\"\n");

    std::optional<Utils::LangDataList> list = Utils::getLangFile(file);

    ASSERT_TRUE(list);
    // The table name is the file name without its extension, an underscore and the section:
    // "ITEM_LANG" and "Name" give "ITEM_LANG_Name".
    EXPECT_EQ(list->getTableList(), std::vector<std::string>{"ITEM_LANG_Name"});
    ASSERT_EQ(list->getList().size(), 1u);
    EXPECT_EQ(list->getList()[0].TableName, "ITEM_LANG_Name");
    EXPECT_EQ(list->getList()[0].Column, "A");
    EXPECT_EQ(list->getList()[0].CtxList, std::vector<std::string>{"Sword"});
}

TEST(LanguageFile, GroupsTextsByTableAndColumnInOrderOfFirstAppearance) {
    Engine::Testing::TempFolder dir;
    // Starts with a UTF-8 byte order mark and mixes CRLF, blank lines and LF, none of which may
    // leak into names or texts. A[1] comes after B[0] yet must join the group that A[0] opened, so
    // the groups are Name/A, Name/B and Desc/A.
    auto file = dir.Write("ITEM_LANG.en",
                          "\xEF\xBB\xBF[Name]\r\nA[0]=\"one\"\r\n\r\nB[0]=\"x\"\r\nA[1]=\"two\"\r\n"
                          "[Desc]\nA[0]=\"it's\"\n");

    std::optional<Utils::LangDataList> list = Utils::getLangFile(file);

    ASSERT_TRUE(list);
    EXPECT_EQ(list->getTableList(), (std::vector<std::string>{"ITEM_LANG_Name", "ITEM_LANG_Desc"}));
    ASSERT_EQ(list->getList().size(), 3u);
    EXPECT_EQ(list->getList()[0].CtxList, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(list->getList()[1].Column, "B");
    // The apostrophe is already doubled in the parsed list, so code that builds SQL from it must
    // not double it again.
    EXPECT_EQ(list->getList()[2].CtxList, std::vector<std::string>{"it''s"});
}

TEST(LanguageFile, AnEmptyPathGivesNoneAndAMalformedLineAnError) {
    Engine::Testing::TempFolder dir;
    // An empty path means no language file was asked for and is not an error, unlike a path that
    // cannot be opened.
    EXPECT_EQ(Utils::getLangFile(""), std::nullopt);
    EXPECT_THROW(Utils::getLangFile(dir / "missing.en"), LanguageFileError);
    EXPECT_THROW(Utils::getLangFile(dir.Write("A_LANG.en", "[N]\nno bracket=\"x\"\n")),
                 LanguageFileError);
    EXPECT_THROW(Utils::getLangFile(dir.Write("B_LANG.en", "[N]\nA[0]=no quote\n")),
                 LanguageFileError);
}

TEST(LanguageSql, TheScriptOfTheExampleFile) {
    Engine::Testing::TempFolder dir;
    auto file = dir.Write("ITEM_LANG.en", "[Name]\nA[0]=\"Sword\"\n");

    // The order matters: the index is dropped before the rows change and created again at the end.
    // The delete is limited to one language and column, so running the script again replaces those
    // texts and leaves other languages alone. The last statement indexes the base table ITEM, the
    // file name without "_LANG".
    EXPECT_EQ(Utils::getSQLFromLangFile(file),
              "IF OBJECT_ID('[ITEM_LANG_Name_idx]') IS NOT NULL\n"
              "    drop index [ITEM_LANG_Name].[ITEM_LANG_Name_idx];\n"
              "IF OBJECT_ID('[dbo].[ITEM_LANG_Name]') IS NULL\n"
              "    create table ITEM_LANG_Name (idx bigint not null, lang nvarchar(16) not null, "
              "colname nvarchar(24) not null, ctx nvarchar(1024) not null);\n"
              "\n"
              "delete from ITEM_LANG_Name where lang = 'en' and colname = 'A'\n"
              "insert into ITEM_LANG_Name values (0, 'en', 'A', N'Sword');\n"
              "\n"
              "create index ITEM_LANG_Name_idx on ITEM_LANG_Name (idx, lang)\n"
              "IF OBJECT_ID('[ITEM_idx]') IS NULL\n"
              "    create index ITEM_idx on ITEM (idx)\n");
}

TEST(LanguageSql, AnApostropheIsDoubledInsideTheText) {
    Engine::Testing::TempFolder dir;
    // The final "e" is written as \x65 because a hex escape takes in every hex digit that follows,
    // so a plain "e" would become part of \xA9.
    auto file = dir.Write("ITEM_LANG.fr", "[Name]\nA[0]=\"l'\xC3\xA9p\xC3\xA9\x65\"\nA[1]=\"b\"\n");

    std::string sql = Utils::getSQLFromLangFile(file);

    // Searching for both lines as one string also checks that they are adjacent and numbered 0 and
    // 1.
    EXPECT_NE(
        sql.find("insert into ITEM_LANG_Name values (0, 'fr', 'A', N'l''\xC3\xA9p\xC3\xA9\x65');\n"
                 "insert into ITEM_LANG_Name values (1, 'fr', 'A', N'b');\n"),
        std::string::npos)
        << sql;
}

TEST(LanguageSql, AbandonsTheScriptOnAnyErrorAndSaysWhyOnTheConsole) {
    struct Bad {
        std::string file;
        std::string content;
        std::string reason;
    };
    Engine::Testing::TempFolder dir;
    // Table and column names go into the script as bare identifiers, so a space or a quote in one
    // is refused, whereas a text is escaped. An entry ahead of any section has no table part at
    // all, which is why the last case reports an empty table name.
    for (const Bad& bad : {
             Bad{"ITEM.en", "[Name]\nA[0]=\"x\"\n", "has no \"_LANG\""},
             Bad{"ITEM_LANG.en", "[Name]\nA0]=\"x\"\n", "line 2: an entry without \"[\""},
             Bad{"ITEM_LANG.en", "[Name]\nA[0]\n", "an entry without a double-quoted text"},
             Bad{"ITEM_LANG.en", "[Na me]\nA[0]=\"x\"\n", "the table name \"ITEM_LANG_Na me\""},
             Bad{"ITEM_LANG.en", "[N]\nA'; drop table x; --[0]=\"x\"\n", "the column name"},
             Bad{"ITEM_LANG.en", "A[0]=\"before any section\"\n", "the table name \"\""},
         }) {
        // A fresh capture for each case keeps a reason logged by an earlier one from satisfying
        // this check.
        Engine::Testing::LogCapture log;
        EXPECT_EQ(Utils::getSQLFromLangFile(dir.Write(bad.file, bad.content)), "") << bad.content;
        EXPECT_TRUE(log.Contains(bad.reason)) << bad.content;
    }
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Utils::getSQLFromLangFile(dir / "missing_LANG.en"), "");
    EXPECT_TRUE(log.Contains("cannot open the language file"));
}

}  // namespace
}  // namespace TBL

namespace TBL {
namespace {

TEST(ConvertLanguage, EachRowTakesTheNextTextOfEachOfItsLocalizedColumns) {
    Utils::LangDataList texts;
    // Formed from the "ITEM_LANG" prefix, an underscore and the full name of the row's table,
    // which is how the conversion finds its texts.
    const std::string key = "ITEM_LANG_TBL.DriveUnit.BestPrice";
    // The list starts empty, so getTable has to create the entry and return a reference to it for
    // this assignment to last.
    texts.getTable(key, "Image").CtxList = {"first", "second"};
    texts.getTable(key, "Index").CtxList = {"unused"};
    texts.getTable("OTHER_TBL.DriveUnit.BestPrice", "Image").CtxList = {"other"};
    DriveUnit::BestPrice::Values one;
    DriveUnit::BestPrice::Values two;
    DriveUnit::BestPrice::Values three;
    three.Image = "kept";
    std::string unprefixed = "kept";

    for (auto* row : {&one, &two, &three}) {
        // Only a field name starting with "m_" is localized, and the rest of it is the column
        // looked up. Plain "Image" is therefore left alone although texts exist for that column.
        Utils::ConvertLanguage("ITEM_LANG", *row,
                               {{"m_Image", &row->Image}, {"Image", &unprefixed}}, &texts);
    }

    EXPECT_EQ(one.Image, "first");
    EXPECT_EQ(two.Image, "second");
    EXPECT_EQ(three.Image, "kept");
    EXPECT_EQ(unprefixed, "kept");
    // Three rows were converted but the cursor stops at 2, the number of texts; the third row
    // found none left and kept its value.
    EXPECT_EQ(texts.getTable(key, "Image").index, 2);
    EXPECT_EQ(texts.getTable(key, "Index").index, 0);
    // A null list means no translation, so the row stays as it is.
    Utils::ConvertLanguage("ITEM_LANG", one, {{"m_Image", &one.Image}}, nullptr);
    EXPECT_EQ(one.Image, "first");
}

}  // namespace
}  // namespace TBL
