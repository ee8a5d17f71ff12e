/*
 * Fixes the byte layout of the base object set and checks how its types copy, compare, reset, get
 * created and reach a parser. `Body` writes a value's fields without an object header and returns
 * just those bytes; `ReadBody` frames such bytes and reads them back. Layouts can thus be checked
 * without the broker. The factory test relies on the registration done in the fixture.
 */
#include "serialization/idlbase.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serialization/protocol_broker.hpp"
#include "serialization/var_binary.hpp"
#include "tests/serialization/idltest.hpp"
#include "tests/serialization/packet_bytes.hpp"
#include "tests/support/log_capture.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Vorel::Packet;

namespace {

// The body bytes written by a static field writer.
template <typename T>
std::vector<uint8_t> Body(const T& value) {
    Packet packet;
    packet.setValidPacketHeader();
    T::Write(packet, value);
    const auto& buffer = packet.getPacketBuffer();
    // The payload starts after the 11-byte packet header, and `getReceivedSize` counts payload
    // bytes only, so neither framing nor tail ends up in the result.
    return {buffer.begin() + 11, buffer.begin() + 11 + packet.getReceivedSize()};
}

// Reads a body back with the static field reader; the whole body must be used.
template <typename T>
void ReadBody(const std::vector<uint8_t>& body, T& value) {
    Packet packet;
    packet.copyToBuffer(PlainPacket(body));
    // A fatal assertion leaves only this helper; the calling test continues with `value` unread.
    ASSERT_GT(packet.isValidPacket(), 0);
    T::Read(packet, value);
    // Leftover bytes would mean that reader and writer disagree about the length.
    EXPECT_EQ(packet.getReadRemindSize(), 0);
}

class IdlbaseTest : public ::testing::Test {
protected:
    void SetUp() override { idlbase_Init::Init(); }
};

}  // namespace

TEST_F(IdlbaseTest, ListEncodings) {
    IDL::LongList empty;
    EXPECT_THAT(Body(empty), ElementsAre(0, 0, 0, 0));
    IDL::LongList read;
    // Filled beforehand to show that reading replaces old elements instead of adding to them.
    read.elementVector = {9};
    ReadBody(Body(empty), read);
    EXPECT_TRUE(read.elementVector.empty());

    IDL::StringList oneEmpty;
    oneEmpty.elementVector = {""};
    // The first four bytes count one element, the next four give that string's length of zero. An
    // empty string therefore still differs from an empty list.
    EXPECT_THAT(Body(oneEmpty), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0));

    IDL::ByteList bytes;
    bytes.elementVector = {7, 8};
    EXPECT_THAT(Body(bytes), ElementsAre(2, 0, 0, 0, 7, 8));

    IDL::LongLongList longs;
    longs.elementVector = {-1};
    EXPECT_THAT(Body(longs),
                ElementsAre(1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF));
}

TEST_F(IdlbaseTest, ListsReadBackAndCompare) {
    IDL::FloatList floats;
    floats.elementVector = {1.5f, -0.25f};
    IDL::FloatList floatsBack;
    ReadBody(Body(floats), floatsBack);
    EXPECT_TRUE(floatsBack.Compare(floats));

    IDL::DoubleList doubles;
    doubles.elementVector = {3.0, 4.0};
    IDL::DoubleList reordered;
    reordered.elementVector = {4.0, 3.0};
    // The same elements in another order are not equal.
    EXPECT_FALSE(doubles.Compare(reordered));
    reordered.CopyFrom(doubles);
    EXPECT_TRUE(doubles.Compare(reordered));

    IDL::StringList strings;
    strings.elementVector = {"Ab", "\xC3\xA9"};
    IDL::StringList stringsBack;
    ReadBody(Body(strings), stringsBack);
    EXPECT_THAT(stringsBack.elementVector, ElementsAre("Ab", "\xC3\xA9"));
}

TEST_F(IdlbaseTest, DateTimeListHoldsCopies) {
    IDL::SystemDateTimeList list;
    list.elementVector.resize(2);
    list.elementVector[1].wHour = 23;
    IDL::SystemDateTimeList copy;
    copy.CopyFrom(list);
    // Changing the source after the copy shows that the elements were duplicated and are not
    // shared.
    list.elementVector[1].wHour = 1;
    EXPECT_EQ(copy.elementVector[1].wHour, 23);
    EXPECT_FALSE(copy.Compare(list));

    IDL::SystemDateTimeList back;
    ReadBody(Body(copy), back);
    EXPECT_TRUE(back.Compare(copy));
    // The count takes 4 bytes and each element 16, giving 36: elements inside a list carry no
    // object header.
    EXPECT_EQ(Body(copy).size(), 4u + 2 * 16);
}

TEST_F(IdlbaseTest, DirtyFlagBodyIsOneByte) {
    IDL::DirtyFlag flag;
    EXPECT_EQ(flag.m_Flag, IDL::eDIRTY_NONE);
    flag.m_Flag = IDL::eDIRTY_DELETE;
    EXPECT_THAT(Body(flag), ElementsAre(3));
    IDL::DirtyFlag back;
    // 0xFE matches none of the named flags used here, yet it is accepted and kept as 254 rather
    // than -2.
    ReadBody({0xFE}, back);
    EXPECT_EQ(static_cast<int32_t>(back.m_Flag), 254) << "read back as 0 to 255";
    back.Init();
    EXPECT_EQ(back.m_Flag, IDL::eDIRTY_NONE);
}

TEST_F(IdlbaseTest, SystemDateTimeBodyIsSixteenBytes) {
    IDL::SystemDateTime time;
    time.wYear = 2020;
    time.wMilliseconds = -1;
    // 2020 is 0x07E4, stored low byte first as E4 07. The milliseconds are the last two bytes,
    // where -1 is FF FF.
    EXPECT_THAT(Body(time),
                ElementsAre(0xE4, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF));
    IDL::SystemDateTime copy;
    copy.CopyFrom(time);
    EXPECT_TRUE(copy.Compare(time));
    // The static form resets the object passed to it, like the member `Init` used on the other
    // types.
    IDL::SystemDateTime::Init(copy);
    EXPECT_TRUE(copy.Compare(IDL::SystemDateTime()));
}

TEST_F(IdlbaseTest, VarBinaryIsAlways65536Bytes) {
    IDL::VarBinary block;
    // Unlike the lists, the block has no count in front: the size is fixed, so even an untouched
    // block takes all 65536 bytes.
    EXPECT_EQ(Body(block), std::vector<uint8_t>(65536, 0));
    block.elementVector[65535] = 0xAA;
    const auto body = Body(block);
    EXPECT_EQ(body.size(), 65536u);
    IDL::VarBinary back;
    ReadBody(body, back);
    EXPECT_TRUE(back.Compare(block));
    IDL::VarBinary copy;
    copy.CopyFrom(block);
    EXPECT_EQ(block.elementVector[65535], 0xAA) << "the source stays as it was";
    copy.Init();
    EXPECT_TRUE(copy.Compare(IDL::VarBinary()));
}

TEST_F(IdlbaseTest, ObjectsComeFromTheirFactories) {
    Engine::Testing::LogCapture log;
    const auto created = IDL::DirtyFlag::CreateInstance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->factoryObject(), IDL::DirtyFlag::Factory::Instance());
    EXPECT_TRUE(log.Lines().empty()) << "the factory creates without a console line";
    // `Create` on an object writes a console line, which `CreateInstance` above does not; that
    // line is the only one captured.
    const auto another = created->Create();
    EXPECT_EQ(another->repository_id(), "IDL.DirtyFlag");
    EXPECT_THAT(log.Lines(), ElementsAre("ProtocolCreate"));
    EXPECT_EQ(IDL::SystemDateTime::Factory::Instance()->repository_id(), "IDL.SystemDateTime");
}

namespace {

struct Seen {
    std::vector<std::string> ids;
};

// Overrides a single handler, leaving the dirty flag to the default one. The template argument is
// a reference, so handlers add to the caller's `Seen` and not to a copy.
class DateTimeOnly : public idlbase_Parser<Seen&> {
public:
    void ParseSystemDateTime(IDL::SystemDateTime& protocol, Seen& seen) override {
        seen.ids.push_back(protocol.repository_id());
    }
};

}  // namespace

TEST_F(IdlbaseTest, ParserDispatchesByRepositoryId) {
    DateTimeOnly parser;
    Seen seen;
    Engine::Testing::LogCapture log;
    IDL::SystemDateTime time;
    IDL::DirtyFlag flag;
    Sample::Point other;
    EXPECT_TRUE(parser.ProtocolParse(time, seen));
    EXPECT_TRUE(parser.ProtocolParse(flag, seen)) << "found the handler; its default body ran";
    // The point belongs to another set, so no handler is found. Its console line has the same form
    // as the default handler's, which leaves the return value as the only way to tell the two
    // apart.
    EXPECT_FALSE(parser.ProtocolParse(other, seen));
    EXPECT_THAT(seen.ids, ElementsAre("IDL.SystemDateTime"));
    EXPECT_THAT(log.Lines(), ElementsAre("no parser IDL.DirtyFlag", "no parser Sample.Point"));
}
