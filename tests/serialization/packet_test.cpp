/*
 * Pins down the bytes of a packet and the rules for writing, checking and reading it. Around the
 * payload stand 14 bytes: three that open the header, a 4-byte compressed size, a 4-byte data size
 * (both little-endian), and after the payload a tail byte and two end markers. Writing goes
 * through setValidPacketHeader, writeData and setValidPacket; reading goes through copyToBuffer,
 * isValidPacket and then readData. The encryption settings are static and shared by all packets,
 * so a test that turns them on has to turn them off again.
 */
#include "serialization/packet.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "serialization/errors.hpp"
#include "tests/serialization/compressed_packet.hpp"
#include "tests/serialization/packet_bytes.hpp"
#include "tests/support/log_capture.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Vorel::Packet;
using Vorel::PacketError;

namespace {

// Counts up from 1 and wraps after 255 to 0, so neighbouring bytes differ and a shifted copy shows
// up.
std::vector<uint8_t> Payload(std::size_t size) {
    std::vector<uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

// Copies the bytes in without checking them; the tests call isValidPacket before they read the
// payload.
Packet Received(const std::vector<uint8_t>& bytes) {
    Packet packet;
    packet.copyToBuffer(bytes);
    return packet;
}

}  // namespace

// 3 + 4 + 4 header bytes, 5 of payload and 3 at the end make 19.
TEST(Packet, FiveBytePayloadIsNineteenBytesOnTheWire) {
    EXPECT_THAT(PlainPacket({10, 20, 30, 40, 50}),
                ElementsAre(0xFF, 0xFE, 0x01, 0, 0, 0, 0, 5, 0, 0, 0, 10, 20, 30, 40, 50, 0x01,
                            0xFE, 0xFF));
}

TEST(Packet, PayloadLimitIs8081Bytes) {
    Packet packet;
    packet.setValidPacketHeader();
    packet.writeData(Payload(8081), 8081);
    EXPECT_TRUE(packet.setValidPacket(true));
    // 8081 payload bytes plus the 14 around them.
    EXPECT_EQ(packet.getPacketSize(), 8095);

    packet.setValidPacketHeader();
    packet.writeData(Payload(8082), 8082);
    EXPECT_FALSE(packet.setValidPacket(true));
    EXPECT_EQ(packet.GetDataSize(), 8082);
    EXPECT_EQ(packet.GetCompressSize(), 0);
    // Offset 11 + 8082 is where the tail byte would stand. An oversized packet is reported by the
    // return value, not by an exception, and keeps its data size.
    EXPECT_EQ(packet.getPacketBuffer()[11 + 8082], 0) << "no tail is written";
}

TEST(Packet, FinishingAnEmptyPacketRaises) {
    Engine::Testing::LogCapture log;
    Packet packet;
    packet.setValidPacketHeader();
    EXPECT_THROW(packet.setValidPacket(false), PacketError);
    EXPECT_THAT(log.Lines(), ElementsAre("No Write PacketData... "));
}

TEST(Packet, ReusedWriterStartsAfresh) {
    Packet packet;
    packet.setValidPacketHeader();
    packet.writeData(Payload(2000), 2000);
    packet.setValidPacket(true);
    packet.setValidPacketHeader();
    packet.writeData(std::vector<uint8_t>{7}, 1);
    ASSERT_TRUE(packet.setValidPacket(true));
    EXPECT_THAT(StreamBytes(packet),
                ElementsAre(0xFF, 0xFE, 0x01, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0x01, 0xFE, 0xFF));
    // The finished packet is 15 bytes long, so index 15 is the first byte behind it. The earlier
    // payload left a 5 there, which must not survive the reuse.
    EXPECT_EQ(packet.getPacketBuffer()[15], 0) << "bytes past the new content read as 0";
    // 2000 + 14 bytes from the first use.
    EXPECT_EQ(packet.getPacketBuffer().size(), 2014u) << "the capacity only grows";
}

TEST(Packet, EmptyBesideAnotherIgnoresItsContent) {
    Packet full;
    full.setValidPacketHeader();
    full.writeData(Payload(20), 20);
    ASSERT_TRUE(full.setValidPacket(false));
    // The tag selects the constructor that makes an empty packet, so the second argument adds
    // nothing to it and stays unchanged itself.
    const Packet fresh(Packet::Empty, full);
    const Packet plain;
    EXPECT_EQ(fresh.getDataSize(), plain.getDataSize());
    EXPECT_EQ(fresh.getReadRemindSize(), plain.getReadRemindSize());
    EXPECT_EQ(fresh.getPacketBuffer(), plain.getPacketBuffer());
    EXPECT_EQ(full.getDataSize(), 20);
}

TEST(Packet, TailCheckWaitsForTheLastByte) {
    auto bytes = PlainPacket({1, 2, 3});
    const uint8_t last = bytes.back();
    bytes.pop_back();
    Packet packet = Received(bytes);
    // 0 means that no complete packet is there yet; a complete one gives its length on the wire,
    // here 14 + 3 = 17.
    EXPECT_EQ(packet.isValidPacket(), 0);
    bytes.push_back(last);
    packet.copyToBuffer(bytes);
    EXPECT_EQ(packet.isValidPacket(), 17);
    EXPECT_EQ(packet.getReadRemindSize(), 3);
}

TEST(Packet, TailByteIsNotExamined) {
    auto bytes = PlainPacket({1, 2, 3});
    // Index 14 = 11 + 3 is the tail byte. Only the two end markers behind it decide whether the
    // packet is accepted.
    bytes[14] = 0x77;
    EXPECT_EQ(Received(bytes).isValidPacket(), 17);
}

TEST(Packet, WrongEndMarkerIsNotAPacket) {
    for (const std::size_t marker : {15u, 16u}) {
        auto bytes = PlainPacket({1, 2, 3});
        bytes[marker] ^= 0x01;
        EXPECT_EQ(Received(bytes).isValidPacket(), 0) << "marker at " << marker;
    }
}

TEST(Packet, NegativeCompressedSizeMeansPlain) {
    auto bytes = PlainPacket({1, 2, 3});
    // Bytes 3 to 6 hold the compressed size, which becomes -1.
    std::fill(bytes.begin() + 3, bytes.begin() + 7, 0xFF);
    Packet packet = Received(bytes);
    EXPECT_EQ(packet.isValidPacket(), 17);
    std::vector<uint8_t> out;
    packet.readData(out, 3);
    EXPECT_THAT(out, ElementsAre(1, 2, 3));
}

TEST(Packet, NegativeDataSizeNeverCompletes) {
    auto bytes = PlainPacket({1, 2, 3});
    // Byte 10 is the highest byte of the data size, so setting its top bit makes the size
    // negative.
    bytes[10] = 0x80;
    EXPECT_EQ(Received(bytes).isValidPacket(), 0);
}

TEST(Packet, OtherVersionByteIsNoHeader) {
    Engine::Testing::LogCapture log;
    auto bytes = PlainPacket({1, 2, 3});
    bytes[2] = 0x02;
    Packet packet = Received(bytes);
    EXPECT_FALSE(packet.isValidPacketHeader());
    // A wrong header raises, unlike missing bytes or wrong end markers, which give 0.
    EXPECT_THROW(packet.isValidPacket(), PacketError);
    EXPECT_THAT(log.Lines(), ElementsAre("isValidPacketHeader() == false "));
}

TEST(Packet, ReadsStopAtTheEndOfThePayload) {
    Packet packet = Received(PlainPacket({1, 2, 3}));
    ASSERT_EQ(packet.isValidPacket(), 17);
    EXPECT_TRUE(packet.isReadPosition());
    std::vector<uint8_t> out;
    packet.readData(out, 3);
    // Reading nothing at the end of the payload is allowed and empties `out`, which still held the
    // three bytes read before.
    packet.readData(out, 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(packet.getReadRemindSize(), 0);

    Engine::Testing::LogCapture log;
    EXPECT_THROW(packet.readData(out, 1), PacketError);
    // The logged position is 14: the payload starts at 11 and three bytes have been read.
    EXPECT_THAT(log.Lines(), ElementsAre("error readdata In Packet::readData( readPos:14) ",
                                         "StackTrace: ", "error occured reading in buffer..."));
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
}

TEST(Packet, NegativeReadLengthRaises) {
    Packet packet = Received(PlainPacket({1, 2, 3}));
    ASSERT_EQ(packet.isValidPacket(), 17);
    Engine::Testing::LogCapture log;
    std::vector<uint8_t> out;
    EXPECT_THROW(packet.readData(out, -1), PacketError);
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Packet, ReadPositionCheckAfterARead) {
    Packet packet = Received(PlainPacket({1, 2, 3}));
    ASSERT_EQ(packet.isValidPacket(), 17);
    std::vector<uint8_t> out;
    packet.readData(out, 1);
    Engine::Testing::LogCapture log;
    // The check passes only while the read position is still at the start of the payload, so one
    // byte read is enough to make it raise.
    EXPECT_THROW(packet.isReadPosition(), PacketError);
    EXPECT_THAT(log.Lines(), ElementsAre("not read buffer position... (Packet:%x) "));
}

TEST(Packet, CompressedPayloadReadsBackToTheOriginal) {
    std::vector<uint8_t> payload;
    payload.reserve(4000);
    // The text is 16 characters long, so the index never reaches its terminating zero. The
    // repetition makes it compress well.
    for (int i = 0; i < 4000; ++i) {
        payload.push_back(static_cast<uint8_t>("roadside tycoon "[i % 16]));
    }
    const auto bytes = CompressedPacket(payload);
    // Makes sure that the stored form really is shorter, as the length checks below would
    // otherwise prove little.
    ASSERT_LT(bytes.size(), payload.size());
    Packet packet = Received(bytes);
    EXPECT_EQ(packet.isValidPacket(), static_cast<int32_t>(bytes.size()))
        << "the stream length is that of the stored form";
    EXPECT_EQ(packet.getReadRemindSize(), 4000);
    std::vector<uint8_t> out;
    packet.readData(out, 4000);
    EXPECT_EQ(out, payload);
    // Once checked, the packet holds the expanded payload: 4000 + 14 bytes, no longer the length
    // that came over the wire.
    EXPECT_EQ(packet.getPacketSize(), 4014);
}

TEST(Packet, DamagedCompressedPayloadFails) {
    const std::vector<uint8_t> payload(500, 'x');
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The intact data size is 500, stored as 0xF4, 0x01 in bytes 7 and 8. The cases change it to
    // 10, to 501, to 0 and, through byte 9, to 7340532; the first case damages the stored payload
    // at offset 11 instead. Even a size that is off by one has to fail.
    const std::vector<Case> cases = {
        {"back reference before the start", [](auto& b) { b[11] = 0xE0; }},
        {"data size too small", [](auto& b) { b[7] = 10, b[8] = 0; }},
        {"data size too large", [](auto& b) { b[7] = 0xF5, b[8] = 0x01; }},
        {"data size zero", [](auto& b) { b[7] = 0, b[8] = 0; }},
        {"data size beyond any expansion", [](auto& b) { b[9] = 0x70; }},
    };
    for (const auto& c : cases) {
        auto bytes = CompressedPacket(payload);
        c.damage(bytes);
        Engine::Testing::LogCapture log;
        Packet packet = Received(bytes);
        EXPECT_THROW(packet.isValidPacket(), PacketError) << c.name;
        EXPECT_THAT(log.Lines(), ElementsAre("decompress Failure")) << c.name;
    }
}

// The key "ab" is applied as a, b, a, b. A zero byte turns into the key byte itself, which makes
// the pattern visible, and applying the same key again restores the input.
TEST(Packet, XorTransformRepeatsTheKey) {
    Packet::SetEncrypt(Vorel::Encrypt_XOR, "ab");
    std::vector<uint8_t> bytes = {0, 0, 0, 0xFF};
    Packet::DoEncrypt(bytes);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 0, 0xFF)) << "off by default";
    Packet::SetEnableEncrypt(true);
    Packet::DoEncrypt(bytes);
    EXPECT_THAT(bytes, ElementsAre('a', 'b', 'a', 0xFF ^ 'b'));
    Packet::DoDecrypt(bytes);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 0, 0xFF));

    Packet::SetEncrypt(Vorel::Encrypt_AES128, "ab");
    Packet::DoEncrypt(bytes);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 0, 0xFF)) << "AES128 has no transform";
    EXPECT_THROW(Packet::SetEncrypt(Vorel::Encrypt_XOR, ""), std::invalid_argument);
    // Puts the shared settings back, or later tests would have their payloads transformed.
    Packet::SetEnableEncrypt(false);
    Packet::SetEncrypt(Vorel::Encrypt_None, "");
}

TEST(Packet, XorTransformAppliesToTheStoredCompressedPayload) {
    const std::vector<uint8_t> payload(300, 'z');
    auto bytes = CompressedPacket(payload);
    // The low two bytes of the compressed size are enough, as 300 equal bytes are stored in far
    // fewer than 65536.
    const int32_t stored = bytes[3] | bytes[4] << 8;
    Packet::SetEncrypt(Vorel::Encrypt_XOR, "key");
    Packet::SetEnableEncrypt(true);
    // Covers just the stored payload; the header and the end markers stay plain. Reading therefore
    // has to undo the transform first and expand the payload afterwards.
    Packet::DoEncrypt(std::span(bytes.data() + 11, static_cast<std::size_t>(stored)));
    Packet packet = Received(bytes);
    EXPECT_GT(packet.isValidPacket(), 0);
    std::vector<uint8_t> out;
    packet.readData(out, 300);
    EXPECT_EQ(out, payload);
    Packet::SetEnableEncrypt(false);
    Packet::SetEncrypt(Vorel::Encrypt_None, "");
}

TEST(ResizableByteArray, GrowsToExactlyTheLengthNeeded) {
    Vorel::ResizableByteArray array;
    EXPECT_EQ(array.Count(), 1024);
    array.Set(1500, 9);
    // Writing at index 1500 needs 1501 elements, and the gap between the old end and the new
    // element reads as 0.
    EXPECT_EQ(array.Count(), 1501);
    EXPECT_EQ(array[1499], 0);
    EXPECT_EQ(array[1500], 9);
    const std::vector<uint8_t> data = {1, 2, 3, 4};
    // Copies the first three of the four bytes to 1499..1501, so the length grows to 1502.
    EXPECT_TRUE(array.Relpace(1499, data, 3));
    EXPECT_EQ(array.Count(), 1502);
    EXPECT_THAT(std::vector<uint8_t>(array.ToArray().begin() + 1499, array.ToArray().end()),
                ElementsAre(1, 2, 3));
    // Clears the content but keeps the length.
    array.Init();
    EXPECT_EQ(array.Count(), 1502);
    EXPECT_EQ(array[1500], 0);
    EXPECT_THROW(array[1502], std::out_of_range);
    // Asking for five bytes from a source of four is refused.
    EXPECT_THROW(array.Relpace(0, data, 5), std::out_of_range);
}
