/*
 * Checks that table rows survive being written to DriveUnit.bytes and read back, and what the
 * loader does with foreign, damaged or missing input. The tables are static lists and maps: Add
 * fills them, WriteFile turns each row into a packet, and ReadStream replaces their content with
 * the rows of the stream. Because that state is shared, the fixture resets it before each test,
 * and a test that compares rows keeps a copy of the lists first.
 */
#include "tables/drive_unit_loader.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "serialization/idlbase.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/statics.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/tables/rows.hpp"

namespace TBL {
namespace {

using namespace DriveUnit;

// Opened in binary mode so that no platform converts line endings inside the packets. A file that
// can't be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Copies the list of shared pointers, so the rows stay alive after the table itself is cleared.
template <typename Table>
std::vector<std::shared_ptr<typename Table::Values>> Snapshot() {
    return Table::list;
}

// Compares the rows by their fields, as loading creates new objects. The size check comes first
// because a shorter list would be indexed past its end; it leaves this function only, not the
// calling test.
template <typename Row>
void ExpectSameRows(const std::vector<std::shared_ptr<Row>>& loaded,
                    const std::vector<std::shared_ptr<Row>>& written) {
    ASSERT_EQ(loaded.size(), written.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_TRUE(loaded[i]->Compare(*written[i])) << "row " << i;
    }
}

// The packet of one object, as a table file holds it.
std::string PacketOf(const Vorel::Protocol& object) {
    Vorel::Packet packet;
    object.WritePacket(packet);
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value.
    EXPECT_TRUE(packet.setValidPacket(true));
    // Cut to the packet's size, because the buffer behind it can be longer.
    return std::string(reinterpret_cast<const char*>(packet.getPacketBuffer().data()),
                       static_cast<size_t>(packet.getPacketSize()));
}

class DriveUnitLoader : public ::testing::Test {
protected:
    void SetUp() override { Engine::Testing::ResetStatics(); }

    void FillEveryTable() {
        Base::Add(Testing::BaseRow(1, 1, "Fuel Pump"));
        Base::Add(Testing::BaseRow(2, 1, "Caf\xC3\xA9 \xE2\x9B\xBD"));
        // Shares Index 2 with the row above. The list keeps both rows, while the map gives the
        // later one.
        Base::Add(Testing::BaseRow(2, 2, "later duplicate"));
        auto upgrade = std::make_shared<Upgrade::Values>();
        upgrade->Index = 1;
        upgrade->StepType01 = 10;
        upgrade->StepType04 = -3;
        Upgrade::Add(upgrade);
        Type1::Add(Testing::LevelRow<Type1>(0, 1000, 10));
        Type2::Add(Testing::LevelRow<Type2>(0, 2000000000, 10));
        Type3::Add(Testing::LevelRow<Type3>(1, 1500, 9));
        auto bonus = std::make_shared<Bonus::Values>();
        bonus->Index = 1;
        bonus->coin01 = 45;
        bonus->best = 2;
        Bonus::Add(bonus);
        BestPrice::Add(Testing::PrizeRow(1, "office1-2", 1));
        BestPrice::Add(Testing::PrizeRow(2, "", 3));
    }

    Loader loader_;
    Engine::Testing::TempFolder dir_;
};

TEST_F(DriveUnitLoader, ATableSetWrittenAndLoadedBackComparesEqualRowByRow) {
    FillEveryTable();
    auto base = Snapshot<Base>();
    auto upgrade = Snapshot<Upgrade>();
    auto type1 = Snapshot<Type1>();
    auto type2 = Snapshot<Type2>();
    auto type3 = Snapshot<Type3>();
    auto bonus = Snapshot<Bonus>();
    auto best = Snapshot<BestPrice>();
    loader_.WriteFile(dir_.Path().string());

    loader_.Init();
    // Proves that the rows compared below come from the file and aren't the ones added above.
    ASSERT_TRUE(Base::list.empty());
    std::ifstream in(dir_ / "DriveUnit.bytes", std::ios::binary);
    loader_.ReadStream(in);

    ExpectSameRows(Base::list, base);
    ExpectSameRows(Upgrade::list, upgrade);
    ExpectSameRows(Type1::list, type1);
    ExpectSameRows(Type2::list, type2);
    ExpectSameRows(Type3::list, type3);
    ExpectSameRows(Bonus::list, bonus);
    ExpectSameRows(BestPrice::list, best);
    EXPECT_EQ(Base::map.at(2)->Name, "later duplicate");
}

TEST_F(DriveUnitLoader, PacketsSplitAcrossTheReadBoundariesLoad) {
    for (int i = 0; i < 200; ++i) {
        // The names are 0 to 36 characters long, so the packets differ in length and begin at
        // uneven offsets in the stream.
        Base::Add(Testing::BaseRow(i, 1, std::string(static_cast<size_t>(i % 37), 'n')));
    }
    auto written = Snapshot<Base>();
    std::ostringstream out;
    Base::WriteFile(out);
    // Guards the sample size: a short stream could arrive in a single read and split no packet.
    ASSERT_GT(out.str().size(), 8u * 1024);

    std::istringstream in(out.str());
    loader_.ReadStream(in);

    // The 200 rows added above were still in the table when loading began, so equal sizes also
    // show that ReadStream starts from empty tables.
    ExpectSameRows(Base::list, written);
}

TEST_F(DriveUnitLoader, APacketWithoutARowIsSkippedAndThePacketsBehindItStillLoad) {
    // Registers the set that DirtyFlag belongs to, so its packet is recognised as an object even
    // though it is no table row.
    idlbase_Init::Init();
    Vorel::Packet foreign;
    foreign.setValidPacketHeader();
    // Fills the place of an object header with values that belong to no registered set. Four more
    // bytes follow as its content, so the payload has 22 bytes.
    const uint8_t unknownSet[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0, 0, 0, 0, 0};
    foreign.writeData(unknownSet, sizeof unknownSet);
    foreign.writeData(unknownSet, 4);
    ASSERT_TRUE(foreign.setValidPacket(true));
    const std::string noRow(reinterpret_cast<const char*>(foreign.getPacketBuffer().data()),
                            static_cast<size_t>(foreign.getPacketSize()));
    const std::string stream = PacketOf(*Testing::BaseRow(1, 1, "a")) + noRow +
                               PacketOf(*Testing::BaseRow(2, 1, "b")) + noRow +
                               PacketOf(IDL::DirtyFlag()) + PacketOf(*Testing::BaseRow(3, 1, "c"));
    Engine::Testing::LogCapture log;

    std::istringstream in(stream);
    loader_.ReadStream(in);

    ASSERT_EQ(Base::list.size(), 3u);
    EXPECT_EQ(Base::list[2]->Name, "c");
    int skipped = 0;
    for (const auto& line : log.Entries()) {
        skipped += line.line == "TBL.DriveUnit: skipped a packet that holds no row";
    }
    // Three packets hold no row, but only the two of the unknown set are logged this way;
    // DirtyFlag is passed over without that line.
    EXPECT_EQ(skipped, 2);
}

TEST_F(DriveUnitLoader, ADamagedPacketStopsTheLoadWithItsErrorOnTheConsole) {
    std::string truncatedBody = PacketOf(*Testing::LevelRow<Type1>(2, 5, 5));
    truncatedBody[7] = 20;  // announces a 20-byte payload: shorter than a Type1 row
    // Removes the last 10 of the 30 payload bytes, so the end markers directly follow the 20
    // announced ones. The packet is then complete at 11 + 20 + 3 = 34 bytes, and the error arises
    // only when the row reads its fields.
    truncatedBody.erase(11 + 20, 30 - 20);
    const std::string stream = PacketOf(*Testing::LevelRow<Type1>(1, 5, 5)) + truncatedBody;
    Engine::Testing::LogCapture log;

    std::istringstream in(stream);
    EXPECT_ANY_THROW(loader_.ReadStream(in));

    // The row in front of the damage stays loaded.
    ASSERT_EQ(Type1::list.size(), 1u);
    EXPECT_TRUE(log.Contains("error readdata In Packet::readData"));
}

// What tycoon-tables dump lists for a damaged resource: every stretch that gave no row, at
// its offset, and the rows that loaded around them.
TEST_F(DriveUnitLoader, ReadingWithIssuesListsEachStretchThatGaveNoRowAtItsOffset) {
    const std::string a = PacketOf(*Testing::BaseRow(1, 1, "a"));
    const std::string b = PacketOf(*Testing::BaseRow(2, 1, "b"));
    std::string badTail = PacketOf(*Testing::BaseRow(3, 1, "c"));
    // Overwrites the second end marker and leaves the length as it was.
    badTail.back() = 0;
    std::string damaged = PacketOf(*Testing::LevelRow<Type1>(2, 5, 5));
    damaged[7] = 20;  // announces a 20-byte payload: shorter than a Type1 row
    damaged.erase(11 + 20, 30 - 20);
    using Issue = std::pair<std::size_t, std::string>;
    // `rows` counts the Base rows that load, and an issue pairs an offset with a part of its
    // message.
    struct Case {
        const char* name;
        std::string stream;
        std::size_t rows;
        std::vector<Issue> issues;
    };
    // The bad stretch directly follows packet `a`, so its offset is a.size(). After garbage or
    // wrong end markers reading goes on and `b` still loads, which gives 2 rows; a damaged body
    // ends it, so `b` is lost and 1 row remains.
    const Case cases[] = {
        {"intact", a + b, 2, {}},
        {"garbage between packets", a + "junk" + b, 2, {{a.size(), "no packet"}}},
        {"wrong end markers", a + badTail + b, 2, {{a.size(), "wrong end markers"}}},
        {"cut short", a + b.substr(0, 9), 1, {{a.size(), "not a complete packet"}}},
        {"damaged body", a + damaged + b, 1, {{a.size(), "the game stops reading here"}}},
    };
    Engine::Testing::LogCapture log;
    for (const auto& [name, stream, rows, issues] : cases) {
        SCOPED_TRACE(name);
        std::istringstream in(stream);
        const auto found = loader_.ReadStreamWithIssues(in);
        EXPECT_EQ(Base::list.size(), rows);
        ASSERT_EQ(found.size(), issues.size());
        for (std::size_t i = 0; i < issues.size(); ++i) {
            EXPECT_EQ(found[i].offset, issues[i].first);
            EXPECT_NE(found[i].what.find(issues[i].second), std::string::npos) << found[i].what;
        }
    }
}

TEST_F(DriveUnitLoader, AnEmptyStreamLoadsNoRows) {
    Base::Add(Testing::BaseRow(1, 1, "left over"));
    std::istringstream in("");
    loader_.ReadStream(in);
    EXPECT_TRUE(Base::list.empty());
    EXPECT_TRUE(Base::map.empty());
}

TEST_F(DriveUnitLoader, WriteFileLeavesAnIdenticalFileUntouchedAndReplacesADifferentOne) {
    FillEveryTable();
    const auto file = dir_ / "DriveUnit.bytes";
    loader_.WriteFile(dir_.Path().string());
    const std::string first = ReadFile(file);
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // Dates the file back by a day, so that a rewrite shows in its time even where file times are
    // coarse.
    std::filesystem::last_write_time(file, old);

    loader_.WriteFile(dir_.Path().string());
    EXPECT_EQ(std::filesystem::last_write_time(file), old);

    Base::Add(Testing::BaseRow(9, 3, "one more"));
    loader_.WriteFile(dir_.Path().string());
    EXPECT_NE(std::filesystem::last_write_time(file), old);
    // The new row adds 44 bytes plus its name, "one more", whose 8 characters take two bytes each:
    // 60 bytes in all.
    EXPECT_EQ(ReadFile(file).size(), first.size() + 44 + std::size_t{2} * 8);
}

TEST_F(DriveUnitLoader, CheckReplaceFileCreatesAMissingFile) {
    auto temp = dir_.Write("temp", "bytes");
    loader_.CheckReplaceFile(temp.string(), (dir_ / "new.bytes").string());
    EXPECT_EQ(ReadFile(dir_ / "new.bytes"), "bytes");
    // Has the same length as the present content and differs only in the last byte, so comparing
    // sizes wouldn't notice the change.
    auto same = dir_.Write("same", "bytez");
    loader_.CheckReplaceFile(same.string(), (dir_ / "new.bytes").string());
    EXPECT_EQ(ReadFile(dir_ / "new.bytes"), "bytez");
}

TEST_F(DriveUnitLoader, WritingIntoAMissingFolderFailsAndWritesNothing) {
    FillEveryTable();
    EXPECT_THROW(loader_.WriteFile((dir_ / "nowhere").string()), TableError);
    // The writer doesn't create the folder either.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "nowhere"));
}

TEST_F(DriveUnitLoader, AnOversizedRowFailsTheWriteAndLeavesTheWrittenFileAsItWas) {
    FillEveryTable();
    loader_.WriteFile(dir_.Path().string());
    const std::string shipped = ReadFile(dir_ / "DriveUnit.bytes");
    // 4100 characters at two bytes each are 8200 bytes, more than the 8081 that a packet's payload
    // can hold.
    BestPrice::Add(Testing::PrizeRow(3, std::string(4100, 'p'), 1));

    try {
        loader_.WriteFile(dir_.Path().string());
        FAIL() << "an oversized row was written";
    } catch (const TableError& error) {
        // The message has to name the table, the row counted from 1 and its Index, so that the row
        // can be found in the source data. FillEveryTable added two BestPrice rows, which makes
        // this the third.
        EXPECT_NE(std::string(error.what()).find("BestPrice row 3 (Index 3)"), std::string::npos)
            << error.what();
    }
    // The earlier file must stay whole: a failed write may not leave part of a table set in its
    // place.
    EXPECT_EQ(ReadFile(dir_ / "DriveUnit.bytes"), shipped);
}

}  // namespace
}  // namespace TBL
