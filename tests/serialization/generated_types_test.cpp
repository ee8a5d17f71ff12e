// The generated code of a schema that uses every kind of field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "serialization/errors.hpp"
#include "serialization/protocol_broker.hpp"
#include "tests/serialization/idltest.hpp"
#include "tests/serialization/packet_bytes.hpp"
#include "tests/support/log_capture.hpp"

using ::testing::ElementsAre;

namespace {

// Several values fit only the right signedness: 60000 exceeds a signed 16-bit field, 4000000000 a
// signed 32-bit one and 1 << 63 a signed 64-bit one. A field read with the wrong type, or left
// out, would therefore show in `Compare`.
Sample::Everything Filled() {
    Sample::Everything e;
    e.flag = true;
    e.letter = u'Z';
    e.small = 200;
    e.shortNumber = -300;
    e.unsignedShort = 60000;
    e.number = -70000;
    e.unsignedNumber = 4000000000u;
    e.bigNumber = -(int64_t{1} << 40);
    e.unsignedBig = uint64_t{1} << 63;
    e.ratio = 0.5f;
    e.precise = 1e100;
    // Split in two because a hex escape takes in all hex digits after it: "a" and "d" would
    // otherwise become part of `\xB6`.
    e.text =
        "r\xC3\xB6"
        "ad";
    e.colour = Sample::eCOLOUR_BLUE;
    e.origin.x = 3;
    e.points.elementVector.resize(2);
    e.points.elementVector[1].y = -9;
    e.colours.elementVector = {Sample::eCOLOUR_GREEN, Sample::eCOLOUR_BLUE};
    e.numbers.elementVector = {1, 2, 3};
    e.block.elementVector[7] = 7;
    return e;
}

// Validates the bytes as one whole packet and lets the broker build the object, so the type comes
// from the header and not from the caller. The object's set must already be registered, or the
// result is null.
std::shared_ptr<Vorel::Protocol> RoundTrip(const std::vector<uint8_t>& bytes) {
    Vorel::Packet packet;
    packet.copyToBuffer(bytes);
    EXPECT_EQ(packet.isValidPacket(), static_cast<int32_t>(bytes.size()));
    return Vorel::ProtocolBroker::createProtocol(packet);
}

class GeneratedTypesTest : public ::testing::Test {
protected:
    void SetUp() override { idltest_Init::Init(); }
};

}  // namespace

TEST_F(GeneratedTypesTest, EveryFieldKindRoundTrips) {
    const auto sent = Filled();
    Vorel::Packet packet;
    sent.WritePacket(packet);
    // The limit applies to finishing a packet for sending. Reading accepts the same object, as the
    // round trip below shows with bytes from `ObjectPacket`.
    EXPECT_FALSE(packet.setValidPacket(true)) << "the 64 KiB block passes the size limit";
    const auto received = RoundTrip(ObjectPacket(sent));
    ASSERT_NE(received, nullptr);
    const auto& back = dynamic_cast<Sample::Everything&>(*received);
    EXPECT_TRUE(back.Compare(sent));
    EXPECT_EQ(back.text,
              "r\xC3\xB6"
              "ad");
    EXPECT_EQ(back.colours.elementVector[1], Sample::eCOLOUR_BLUE);
}

TEST_F(GeneratedTypesTest, CopyCompareAndInitCoverEveryField) {
    const auto filled = Filled();
    Sample::Everything copy;
    copy.CopyFrom(filled);
    EXPECT_TRUE(copy.Compare(filled));
    copy.points.elementVector[1].y = 0;
    EXPECT_FALSE(copy.Compare(filled)) << "nested list elements compared";
    // Restores the copy first, so that the changed block is the only difference in the next
    // comparison.
    copy.CopyFrom(filled);
    copy.block.elementVector[7] = 0;
    EXPECT_FALSE(copy.Compare(filled)) << "external types compared";
    copy.Init();
    EXPECT_TRUE(copy.Compare(Sample::Everything()));
}

TEST_F(GeneratedTypesTest, EnumTravelsAsItsCharacterValue) {
    Sample::ColourList colours;
    colours.elementVector = {Sample::eCOLOUR_BLUE};
    Vorel::Packet packet;
    packet.setValidPacketHeader();
    Sample::ColourList::Write(packet, colours);
    // Four bytes for the element count and one for the enum value.
    EXPECT_EQ(packet.getReceivedSize(), 5);
    // The payload starts at offset 11 and the count fills 11 to 14, so the value is at 15.
    EXPECT_EQ(packet.getPacketBuffer()[15], 200);
}

TEST_F(GeneratedTypesTest, MessageWithoutFieldsIsJustTheHeader) {
    Ping ping;
    ping.m_nTag = 77;
    const auto bytes = ObjectPacket(ping);
    // 14 bytes of framing (11 in front, 3 behind) and 18 of object header, with nothing for
    // fields.
    EXPECT_EQ(bytes.size(), 14u + 18u);
    const auto received = RoundTrip(bytes);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->repository_id(), "Ping");
    EXPECT_EQ(received->m_nTag, 77);
}

// The fixed fields and the text's byte count are checked together; a payload cut short
// still names the first field that does not fit.
TEST_F(GeneratedTypesTest, ShortPayloadNamesTheFieldThatDoesNotFit) {
    const auto whole = ObjectPacket(Filled());
    const std::vector<uint8_t> payload(whole.begin() + Vorel::Packet::kHeaderSize,
                                       whole.end() - Vorel::Packet::kTailSize);
    constexpr int kText = 18 + 43;  // the object header and the fixed fields before `text`
    // Each cut ends inside a different read. At 58 the last fixed field, which starts at 53, lacks
    // 3 of its 8 bytes. At 63 only 2 of the 4 bytes of the text's count are there. At 70 the count
    // is complete, but only 5 of the text's 8 bytes follow it from position 65.
    const struct {
        int cut;
        std::string error;
    } cases[] = {
        {kText - 3, "cannot read 8 bytes at payload position 53"},
        {kText + 2, "cannot read 4 bytes at payload position 61"},
        {kText + 4 + 5, "cannot read 8 bytes at payload position 65"},
    };
    for (const auto& each : cases) {
        Engine::Testing::LogCapture log;
        Vorel::Packet packet;
        // The shortened payload gets framing of its own, so the packet is valid and the error can
        // come only from reading the object.
        packet.copyToBuffer(PlainPacket({payload.begin(), payload.begin() + each.cut}));
        ASSERT_GT(packet.isValidPacket(), 0);
        try {
            Vorel::ProtocolBroker::createProtocol(packet);
            ADD_FAILURE() << "a payload of " << each.cut << " bytes was read";
        } catch (const Vorel::PacketError& error) {
            EXPECT_THAT(error.what(), ::testing::StartsWith(each.error)) << each.cut;
        }
    }
}
