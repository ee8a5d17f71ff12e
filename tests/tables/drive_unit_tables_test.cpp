/*
 * Checks how rows held in the DriveUnit tables turn into packet bytes and into readable text. Rows
 * enter through Add, which fills a static list and map; Written then runs a table's WriteFile into
 * a memory stream so a test can compare sizes or bytes exactly. As those containers are shared
 * between tests, the fixture resets statics before a test runs. One test works on lone Values
 * objects instead, through CopyFrom and Compare.
 */
#include "tables/drive_unit_tables.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/statics.hpp"
#include "tests/tables/rows.hpp"

namespace TBL {
namespace {

using namespace DriveUnit;

class DriveUnitTables : public ::testing::Test {
protected:
    void SetUp() override { Engine::Testing::ResetStatics(); }

    template <typename Table>
    static std::string Written() {
        std::ostringstream out;
        Table::WriteFile(out);
        return out.str();
    }
};

TEST_F(DriveUnitTables, HelloARowIsOnePacketWithTheSetHeaderAndItsFields) {
    Base::Add(Testing::BaseRow(1, 2, "AB", 7));

    std::string bytes = Written<Base>();

    // Around the payload stand 11 bytes in front and 3 behind, so 34 + 14 = 48. The 34 count the
    // object index (2), tag (8), hash (8), Index (4), type (2), Name (4 + 4) and Price (2).
    ASSERT_EQ(bytes.size(), 48u);
    // The explicit length of 48 is needed because the literal holds zero bytes: without it the
    // string would end after the third byte.
    const std::string expected(
        "\xFF\xFE\x01"
        "\x00\x00\x00\x00"
        "\x22\x00\x00\x00"                  // payload: 34 bytes
        "\x00\x00"                          // object index 0
        "\x00\x00\x00\x00\x00\x00\x00\x00"  // tag 0
        "\x64\xD3\x4A\x0A\x00\x00\x00\x00"  // PJWHash("DriveUnit") = 172675940
        "\x01\x00\x00\x00"                  // Index 1
        "\x02\x00"                          // type 2
        "\x04\x00\x00\x00\x41\x00\x42\x00"  // Name "AB"
        "\x07\x00"                          // Price 7
        "\x01\xFE\xFF",
        48);
    EXPECT_EQ(bytes, expected);
}

TEST_F(DriveUnitTables, PacketSizesFollowTheFields) {
    Type1::Add(Testing::LevelRow<Type1>(1, 123456, 9));
    Bonus::Add(std::make_shared<Bonus::Values>());
    BestPrice::Add(Testing::PrizeRow(1, "office1-2", 1));
    Upgrade::Add(std::make_shared<Upgrade::Values>());

    EXPECT_EQ(Written<Type1>().size(), 44u);
    EXPECT_EQ(Written<Bonus>().size(), 48u);
    EXPECT_EQ(Written<Upgrade>().size(), 44u);
    // A row with an empty Image takes 42 bytes, and the nine characters of "office1-2" add two
    // bytes apiece, giving 60.
    EXPECT_EQ(Written<BestPrice>().size(), 42u + 2 * 9);
}

TEST_F(DriveUnitTables, AnEmptyTableWritesNothing) {
    EXPECT_EQ(Written<Type3>(), "");
}

TEST_F(DriveUnitTables, AddKeepsDuplicatesInTheListAndTheLaterRowInTheMap) {
    Type1::Add(Testing::LevelRow<Type1>(5, 100, 9));
    Type1::Add(Testing::LevelRow<Type1>(5, 200, 8));

    ASSERT_EQ(Type1::list.size(), 2u);
    EXPECT_EQ(Type1::list[0]->Coin, 100);
    EXPECT_EQ(Type1::map.at(5)->Coin, 200);
}

TEST_F(DriveUnitTables, CopyFromCopiesEveryFieldAndCompareSeesEachOne) {
    auto original = Testing::BaseRow(3, 1, "Car Wash", 12);
    Base::Values copy;
    copy.CopyFrom(*original);
    EXPECT_TRUE(copy.Compare(*original));

    copy.Name = "Car Wash!";
    EXPECT_FALSE(copy.Compare(*original));
    copy.Name = original->Name;
    copy.Price = 13;
    EXPECT_FALSE(copy.Compare(*original));
}

TEST_F(DriveUnitTables, ARowTooLargeForOnePacketNamesTheTableAndTheRow) {
    Base::Add(Testing::BaseRow(1, 1, "fits"));
    // At two bytes per character the text alone takes 10000; 32 of packet framing, 4 for Index, 2
    // for type, 4 for the text length and 2 for Price bring it to 10044.
    Base::Add(Testing::BaseRow(7, 1, std::string(5000, 'x')));
    std::ostringstream out;

    try {
        Base::WriteFile(out);
        FAIL() << "an oversized row was written";
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(),
                     "Base row 2 (Index 7) does not fit in one packet: it needs 10044 bytes and a "
                     "packet holds at most 8095; shorten its texts");
    }
}

TEST_F(DriveUnitTables, WriteTextShowsTheFieldNamesThenOneLinePerRowInListOrder) {
    BestPrice::Add(Testing::PrizeRow(2, "office2-2", 2));
    BestPrice::Add(Testing::PrizeRow(1, "Caf\xC3\xA9", -1));
    std::ostringstream out;

    BestPrice::WriteText(out);

    EXPECT_EQ(out.str(),
              "BestPrice: 2 rows\nIndex\tImage\tStep\n2\toffice2-2\t2\n1\tCaf\xC3\xA9\t-1\n");
}

}  // namespace
}  // namespace TBL
