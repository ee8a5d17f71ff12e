/*
 * Checks how Protocol turns single values, strings and whole objects into payload bytes and back,
 * and the hash that identifies an object's set. Written captures what a writer appends, without
 * finishing the packet. ForReading goes the other way: it frames given payload bytes, copies them
 * into a packet and validates it, which puts the read position at the payload. ReadBack builds on
 * that for one value of any type.
 */
#include "serialization/protocol.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "serialization/errors.hpp"
#include "serialization/idlbase.hpp"
#include "serialization/protocol_broker.hpp"
#include "tests/serialization/packet_bytes.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Vorel::Packet;
using Vorel::Protocol;

namespace {

// The payload bytes that a writer produced.
std::vector<uint8_t> Written(const std::function<void(Packet&)>& write) {
    Packet packet;
    packet.setValidPacketHeader();
    write(packet);
    const auto& buffer = packet.getPacketBuffer();
    // The packet is not finished here, so its length comes from the count of bytes written so far.
    // The payload starts at offset 11, behind the packet header.
    const auto size = static_cast<std::size_t>(packet.getReceivedSize());
    return {buffer.begin() + 11, buffer.begin() + 11 + static_cast<std::ptrdiff_t>(size)};
}

// A packet ready for reading that holds `payload`.
Packet ForReading(const std::vector<uint8_t>& payload) {
    Packet packet;
    packet.copyToBuffer(PlainPacket(payload));
    // An EXPECT_ macro is needed because ASSERT_ works only in functions that return void.
    EXPECT_GT(packet.isValidPacket(), 0);
    return packet;
}

template <typename T>
T ReadBack(const std::vector<uint8_t>& payload) {
    Packet packet = ForReading(payload);
    T value{};
    Protocol::Read(packet, value);
    // The value must use up the whole payload, so a read that takes too few bytes fails even if
    // the value looks right.
    EXPECT_EQ(packet.getReadRemindSize(), 0);
    return value;
}

}  // namespace

// A char is written as its low byte alone, so U+0141 becomes 0x41. A string is written as an int32
// byte count followed by UTF-16 code units: "Hi" has two units and so the count 4. A character
// beyond U+FFFF takes two units: U+1F697 becomes D83D DE97, stored as 3D D8 97 DE.
TEST(Protocol, PrimitiveEncodingsAreLittleEndian) {
    struct Case {
        const char* name;
        std::function<void(Packet&)> write;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"bool true", [](Packet& p) { Protocol::Write(p, true); }, {1}},
        {"bool false", [](Packet& p) { Protocol::Write(p, false); }, {0}},
        {"char low byte", [](Packet& p) { Protocol::Write(p, u'\u0141'); }, {0x41}},
        {"byte", [](Packet& p) { Protocol::Write(p, uint8_t{0xAB}); }, {0xAB}},
        {"int16", [](Packet& p) { Protocol::Write(p, int16_t{-2}); }, {0xFE, 0xFF}},
        {"uint16", [](Packet& p) { Protocol::Write(p, uint16_t{0x1234}); }, {0x34, 0x12}},
        {"int32", [](Packet& p) { Protocol::Write(p, int32_t{-1}); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"uint32",
         [](Packet& p) { Protocol::Write(p, uint32_t{0x01020304}); },
         {0x04, 0x03, 0x02, 0x01}},
        {"int64",
         [](Packet& p) { Protocol::Write(p, int64_t{0x0102030405060708}); },
         {8, 7, 6, 5, 4, 3, 2, 1}},
        {"uint64", [](Packet& p) { Protocol::Write(p, std::numeric_limits<uint64_t>::max()); },
         std::vector<uint8_t>(8, 0xFF)},
        {"float", [](Packet& p) { Protocol::Write(p, 1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"double", [](Packet& p) { Protocol::Write(p, -2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        {"empty string", [](Packet& p) { Protocol::Write(p, ""); }, {0, 0, 0, 0}},
        {"string", [](Packet& p) { Protocol::Write(p, "Hi"); }, {4, 0, 0, 0, 'H', 0, 'i', 0}},
        {"string beyond Latin-1",
         [](Packet& p) { Protocol::Write(p, "\xC3\xA9\xE2\x82\xAC"); },
         {4, 0, 0, 0, 0xE9, 0x00, 0xAC, 0x20}},
        {"string with a surrogate pair",
         [](Packet& p) { Protocol::Write(p, "\xF0\x9F\x9A\x97"); },
         {4, 0, 0, 0, 0x3D, 0xD8, 0x97, 0xDE}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Written(c.write), ElementsAreArray(c.bytes)) << c.name;
    }
}

TEST(Protocol, PrimitivesReadBack) {
    EXPECT_TRUE(ReadBack<bool>({7})) << "any non-zero byte is true";
    // The single byte widens to a code unit without sign extension, so 0xE9 becomes U+00E9 and not
    // U+FFE9.
    EXPECT_EQ(ReadBack<char16_t>({0xE9}), u'\u00E9');
    EXPECT_EQ(ReadBack<int16_t>({0xFE, 0xFF}), -2);
    EXPECT_EQ(ReadBack<uint16_t>({0x34, 0x12}), 0x1234);
    EXPECT_EQ(ReadBack<int32_t>({0xFF, 0xFF, 0xFF, 0x7F}), std::numeric_limits<int32_t>::max());
    // The bytes form 0x8102030405060708. The top bit is set, so the value is that number minus
    // 2^64.
    EXPECT_EQ(ReadBack<int64_t>({8, 7, 6, 5, 4, 3, 2, 0x81}), int64_t{-0x7EFDFCFBFAF9F8F8});
    EXPECT_EQ(ReadBack<float>({0x00, 0x00, 0x80, 0x3F}), 1.0f);
    EXPECT_EQ(ReadBack<double>({0, 0, 0, 0, 0, 0, 0x00, 0xC0}), -2.0);
    EXPECT_EQ(ReadBack<std::string>({0, 0, 0, 0}), "");
    EXPECT_EQ(ReadBack<std::string>({4, 0, 0, 0, 0x3D, 0xD8, 0x97, 0xDE}), "\xF0\x9F\x9A\x97");
}

// Damage inside a string does not raise. D83D without its second half becomes U+FFFD, and so does
// the single byte left over when the count is odd; the characters before it are kept.
TEST(Protocol, DamagedStringsReadAsReplacementCharacters) {
    EXPECT_EQ(ReadBack<std::string>({2, 0, 0, 0, 0x3D, 0xD8}), "\xEF\xBF\xBD") << "lone surrogate";
    EXPECT_EQ(ReadBack<std::string>({3, 0, 0, 0, 'A', 0, 'B'}), "A\xEF\xBF\xBD") << "odd count";
}

TEST(Protocol, StringLongerThanThePayloadRaises) {
    // The count announces 9 bytes, but just 2 follow it.
    Packet packet = ForReading({9, 0, 0, 0, 'A', 0});
    std::string value;
    EXPECT_THROW(Protocol::Read(packet, value), Vorel::PacketError);
}

// FF FF FF FF is -1, and a count of 3 cannot fit in the 2 bytes left even at one byte per element.
// Refusing the count itself means that no list has to be sized from it. The exception is a
// ProtocolError, while an overlong string raises a PacketError.
TEST(Protocol, ListCountMustFitThePayload) {
    for (const auto& payload :
         std::vector<std::vector<uint8_t>>{{0xFF, 0xFF, 0xFF, 0xFF}, {3, 0, 0, 0, 1, 2}}) {
        Packet packet = ForReading(payload);
        EXPECT_THROW(Protocol::ReadCount(packet), Vorel::ProtocolError);
    }
}

// The header has 2 bytes of index, 8 of tag and 8 of set hash. With the one-byte body the data
// size is 19.
TEST(Protocol, ObjectHeaderIsEighteenBytes) {
    idlbase_Init::Init();
    IDL::DirtyFlag flag;
    flag.m_nTag = 0x0102;
    flag.m_Flag = IDL::eDIRTY_DELETE;
    Packet packet;
    flag.WritePacket(packet);
    ASSERT_TRUE(packet.setValidPacket(true));
    // index 0, tag 0x0102, hash of "idlbase" (202437681 = 0x0C10F431), then the body byte.
    EXPECT_THAT(StreamBytes(packet), ElementsAre(0xFF, 0xFE, 0x01, 0, 0, 0, 0, 19, 0, 0, 0,  //
                                                 0, 0,                                       //
                                                 0x02, 0x01, 0, 0, 0, 0, 0, 0,               //
                                                 0x31, 0xF4, 0x10, 0x0C, 0, 0, 0, 0,         //
                                                 3,                                          //
                                                 0x01, 0xFE, 0xFF));
}

// WritePacket starts the packet anew. If the int32 written before stayed in, the data size would
// be 23 instead of 19.
TEST(Protocol, WritingAnObjectDiscardsEarlierBytes) {
    idlbase_Init::Init();
    Packet packet;
    packet.setValidPacketHeader();
    Protocol::Write(packet, int32_t{12345});
    IDL::DirtyFlag flag;
    flag.WritePacket(packet);
    packet.setValidPacket(true);
    EXPECT_EQ(packet.GetDataSize(), 19);
    EXPECT_EQ(StreamBytes(packet), ObjectPacket(flag));
}

// The hash is part of each object header, as the bytes in ObjectHeaderIsEighteenBytes show for
// "idlbase". A changed result would change the bytes on the wire, so the values are fixed here.
TEST(ProtocolBroker, PJWHashOfTheSetNames) {
    EXPECT_EQ(Vorel::ProtocolBroker::PJWHash("gi"), 22789u);
    EXPECT_EQ(Vorel::ProtocolBroker::PJWHash("idlbase"), 202437681u);
    EXPECT_EQ(Vorel::ProtocolBroker::PJWHash("DriveUnit"), 172675940u);
    EXPECT_EQ(Vorel::ProtocolBroker::PJWHash(""), 0u);
}
