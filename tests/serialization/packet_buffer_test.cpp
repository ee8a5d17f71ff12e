/*
 * Feeds byte streams into a PacketBuffer and checks which packets readPacket hands out and how
 * many bytes stay in the buffer. The helpers wrap a SystemDateTime in packet bytes, and its year
 * serves as the label of the packet, so YearOf tells both which packet came out and whether its
 * payload survived. Bytes go in through addBuffer, come out as a Packet and become an object again
 * in ProtocolBroker::createProtocol. Further tests cover packets that outlast changes to their
 * stream, and one thread appending while another reads.
 */
#include "serialization/packet_buffer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "serialization/errors.hpp"
#include "serialization/idlbase.hpp"
#include "serialization/protocol_broker.hpp"
#include "tests/serialization/compressed_packet.hpp"
#include "tests/serialization/idltest.hpp"
#include "tests/serialization/packet_bytes.hpp"
#include "tests/support/log_capture.hpp"

using ::testing::ElementsAre;
using Vorel::Packet;
using Vorel::PacketBuffer;

namespace {

// Announces the chunk's true length. MissingBytesOfAChunkAreAppendedAsZero calls addBuffer
// directly because it needs the announced length to differ.
void Add(PacketBuffer& stream, const std::vector<uint8_t>& bytes) {
    stream.addBuffer(bytes, static_cast<int32_t>(bytes.size()));
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Tests rely on the packet length not depending on the year: the size of the first packet also
// tells where the second and third end.
std::vector<uint8_t> DateTimePacket(int16_t year) {
    IDL::SystemDateTime time;
    time.wYear = year;
    return ObjectPacket(time);
}

// Returns -1 when the broker makes no object, so -1 must not be used as a test year. An object of
// another type makes the reference cast throw std::bad_cast instead.
int16_t YearOf(Packet& packet) {
    const auto object = Vorel::ProtocolBroker::createProtocol(packet);
    return object ? dynamic_cast<IDL::SystemDateTime&>(*object).wYear : int16_t{-1};
}

// GoogleTest builds a new fixture for each test, so no bytes carry over from one test's stream to
// the next.
class PacketBufferTest : public ::testing::Test {
protected:
    void SetUp() override { idlbase_Init::Init(); }
    PacketBuffer stream;
    Packet packet;
};

}  // namespace

TEST_F(PacketBufferTest, OneByteAtATimeYieldsEachPacketAfterItsLastByte) {
    const auto first = DateTimePacket(2001);
    const auto all = Concat({first, DateTimePacket(2002), DateTimePacket(2003)});
    std::vector<std::pair<std::size_t, int16_t>> yielded;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Add(stream, {all[i]});
        // Reading after every single byte shows that a packet comes out neither early nor late;
        // the index i stored with it is that of the byte that completed it.
        while (stream.readPacket(packet)) {
            yielded.emplace_back(i, YearOf(packet));
        }
    }
    const std::size_t n = first.size();
    EXPECT_THAT(yielded,
                ElementsAre(std::pair{n - 1, int16_t{2001}}, std::pair{2 * n - 1, int16_t{2002}},
                            std::pair{3 * n - 1, int16_t{2003}}));
    EXPECT_EQ(stream.BufferedSize(), 0u);
}

TEST_F(PacketBufferTest, GarbageInFrontIsRemovedWithThePacket) {
    const auto body = DateTimePacket(1999);
    // The garbage ends in 0xFF, the byte a header starts with. The search meets FF FF FE and has
    // to take the second FF as the start.
    Add(stream, {0x00, 0xFF});
    Add(stream, std::vector<uint8_t>(body.begin(), body.end() - 1));
    EXPECT_FALSE(stream.readPacket(packet));
    // Two garbage bytes plus all but one of the body's bytes make body.size() + 1.
    EXPECT_EQ(stream.BufferedSize(), body.size() + 1) << "nothing removed while incomplete";
    Add(stream, {body.back()});
    ASSERT_TRUE(stream.readPacket(packet));
    EXPECT_EQ(YearOf(packet), 1999);
    EXPECT_EQ(stream.BufferedSize(), 0u);
}

TEST_F(PacketBufferTest, GarbageAloneStaysBuffered) {
    // The last two bytes are the start of a header, so they cannot be discarded before more bytes
    // arrive.
    Add(stream, {1, 2, 3, 0xFF, 0xFE});
    EXPECT_FALSE(stream.readPacket(packet));
    EXPECT_EQ(stream.BufferedSize(), 5u);
    // The 0x01 completes the header start FF FE 01, the eight zeros are the two size fields, and
    // 01 FE FF closes the packet. The reader accepts this packet with an empty payload.
    Add(stream, Concat({{0x01}, std::vector<uint8_t>(8, 0), {0x01, 0xFE, 0xFF}}));
    EXPECT_TRUE(stream.readPacket(packet)) << "a header split across chunks is still found";
    EXPECT_EQ(packet.getDataSize(), 0);
}

// One call drops the garbage and the damaged packet and returns false, although a good packet
// follows. A false result therefore does not prove that the buffer holds no complete packet.
TEST_F(PacketBufferTest, WrongEndMarkerDropsThePacketAndItsGarbage) {
    auto damaged = DateTimePacket(1);
    damaged.back() = 0x00;
    Add(stream, Concat({{7, 7}, damaged, DateTimePacket(2)}));
    EXPECT_FALSE(stream.readPacket(packet));
    EXPECT_EQ(stream.BufferedSize(), DateTimePacket(2).size());
    ASSERT_TRUE(stream.readPacket(packet));
    EXPECT_EQ(YearOf(packet), 2);
}

// Unlike a wrong end marker, an implausible size does not cost a call: the same readPacket goes on
// searching and returns the good packet behind it.
TEST_F(PacketBufferTest, ImplausibleSizesAreSkippedAsGarbage) {
    struct Case {
        const char* name;
        std::size_t offset;
        std::vector<uint8_t> size;
    };
    // Offset 3 is the compressed size and offset 7 the data size, both little-endian. The bytes 01
    // 00 00 01 give 0x01000001 = 16777217, one more than the default limit of 16 * 1024 * 1024 =
    // 16777216.
    const std::vector<Case> cases = {
        {"negative data size", 7, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"data size over the limit", 7, {0x01, 0x00, 0x00, 0x01}},
        {"compressed size over the limit", 3, {0x01, 0x00, 0x00, 0x01}},
    };
    for (const auto& c : cases) {
        PacketBuffer buffer;
        std::vector<uint8_t> bad = {0xFF, 0xFE, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
        std::copy(c.size.begin(), c.size.end(),
                  bad.begin() + static_cast<std::ptrdiff_t>(c.offset));
        Add(buffer, Concat({bad, DateTimePacket(5)}));
        ASSERT_TRUE(buffer.readPacket(packet)) << c.name;
        EXPECT_EQ(YearOf(packet), 5) << c.name;
        EXPECT_EQ(buffer.BufferedSize(), 0u) << c.name;
    }
}

TEST_F(PacketBufferTest, NegativeCompressedSizeIsAPlainPacket) {
    // Four bytes of 0xFF make -1, four of 0x80 make another negative int32, so the rule is not
    // tested on -1 alone. A compressed size that is positive and over the limit is garbage
    // instead.
    for (const int top : {0xFF, 0x80}) {
        auto stored = DateTimePacket(2024);
        std::fill(stored.begin() + 3, stored.begin() + 7, static_cast<uint8_t>(top));
        PacketBuffer buffer;
        Add(buffer, Concat({{9}, stored, DateTimePacket(2025)}));
        ASSERT_TRUE(buffer.readPacket(packet)) << top;
        EXPECT_EQ(YearOf(packet), 2024) << top;
        ASSERT_TRUE(buffer.readPacket(packet)) << top;
        EXPECT_EQ(YearOf(packet), 2025) << top;
        EXPECT_EQ(buffer.BufferedSize(), 0u) << top;
    }
}

// A packet reads its bytes in place from the stream's buffer; whatever happens to the
// stream next, the packet it handed out still holds its object.
TEST_F(PacketBufferTest, PacketHandedOutSurvivesWhatTheStreamDoesNext) {
    // The callback gets the owning pointer itself, so that a case can destroy the stream, and a
    // second packet to read into.
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<PacketBuffer>&, Packet& first, Packet& other)> next;
    };
    const auto manyMoreBytes = [](PacketBuffer& buffer) {
        for (int i = 0; i < 200; ++i) {
            Add(buffer, DateTimePacket(1));
        }
    };
    // A failed ASSERT_ macro leaves just the lambda it stands in, so the loop below still goes on
    // to check the first packet.
    const std::vector<Case> cases = {
        {"many more bytes arrive", [&](auto& buffer, Packet&, Packet&) { manyMoreBytes(*buffer); }},
        {"many more bytes arrive, then it copies its bytes",
         [&](auto& buffer, Packet& first, Packet&) {
             manyMoreBytes(*buffer);
             EXPECT_EQ(first.getPacketBuffer()[0], Packet::PACKET_START1);
         }},
        {"garbage keeps arriving while another packet looks for a header",
         [](auto& buffer, Packet&, Packet& other) {
             for (int i = 0; i < 100; ++i) {
                 Add(*buffer, std::vector<uint8_t>(3000, 7));
                 ASSERT_FALSE(buffer->readPacket(other));
             }
         }},
        {"the stream is reset", [](auto& buffer, Packet&, Packet&) { buffer->Init(); }},
        {"the stream is destroyed", [](auto& buffer, Packet&, Packet&) { buffer.reset(); }},
        {"another packet takes the next one",
         [](auto& buffer, Packet&, Packet& other) {
             Add(*buffer, DateTimePacket(2));
             ASSERT_TRUE(buffer->readPacket(other));
         }},
    };
    for (const auto& c : cases) {
        auto buffer = std::make_unique<PacketBuffer>();
        Packet first;
        Packet other;
        Add(*buffer, DateTimePacket(1984));
        ASSERT_TRUE(buffer->readPacket(first)) << c.name;
        c.next(buffer, first, other);
        EXPECT_EQ(YearOf(first), 1984) << c.name;
    }
}

TEST_F(PacketBufferTest, MovedPacketKeepsItsObject) {
    Add(stream, DateTimePacket(1970));
    ASSERT_TRUE(stream.readPacket(packet));
    // The moved-from packet becomes the target of the next read, which must not disturb the bytes
    // that moved took over.
    Packet moved = std::move(packet);
    Add(stream, DateTimePacket(1971));
    ASSERT_TRUE(stream.readPacket(packet));
    EXPECT_EQ(YearOf(moved), 1970);
    EXPECT_EQ(YearOf(packet), 1971);
}

TEST_F(PacketBufferTest, LimitIsASettingOfTheReader) {
    EXPECT_EQ(stream.MaxDataSize(), 16 * 1024 * 1024);
    stream.SetMaxDataSize(10);
    // The limit counts payload bytes, not the whole packet: the second packet is 16 bytes long
    // with its framing, yet passes a limit of 10 because its payload is 2 bytes. The first, with
    // 11, is skipped.
    Add(stream, Concat({PlainPacket(std::vector<uint8_t>(11, 1)), PlainPacket({1, 2})}));
    ASSERT_TRUE(stream.readPacket(packet));
    EXPECT_EQ(packet.getDataSize(), 2);
}

TEST_F(PacketBufferTest, MissingBytesOfAChunkAreAppendedAsZero) {
    const std::vector<uint8_t> chunk = {0xFF, 0xFE, 0x01};
    // Three bytes are given and 11 announced, so eight zeros follow. They fill both size fields
    // and complete the header of an empty packet.
    stream.addBuffer(chunk, 11);
    EXPECT_EQ(stream.BufferedSize(), 11u);
    Add(stream, {0x01, 0xFE, 0xFF});
    ASSERT_TRUE(stream.readPacket(packet));
    EXPECT_EQ(packet.getDataSize(), 0);
}

TEST_F(PacketBufferTest, CompressedObjectReadsBackThroughTheStream) {
    idltest_Init::Init();
    Sample::Everything sent;
    sent.text = "compressed \xC3\xA9";
    sent.numbers.elementVector = {1, 2, 3};
    sent.block.elementVector[40000] = 0x5A;
    const auto plain = ObjectPacket(sent);
    // Cuts off the 11 header bytes and the 3 closing bytes, because the payload gets new framing
    // in its compressed form.
    const auto bytes = CompressedPacket(std::vector<uint8_t>(plain.begin() + 11, plain.end() - 3));
    // Guards the test itself: without real shrinking it would say little about decompression.
    ASSERT_LT(bytes.size(), plain.size() / 10);
    for (std::size_t at = 0; at < bytes.size(); at += 16) {
        const std::size_t size = std::min<std::size_t>(16, bytes.size() - at);
        stream.addBuffer(std::span(bytes.data() + at, size), static_cast<int32_t>(size));
    }
    ASSERT_TRUE(stream.readPacket(packet));
    const auto object = Vorel::ProtocolBroker::createProtocol(packet);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(dynamic_cast<Sample::Everything&>(*object).Compare(sent));
    EXPECT_EQ(stream.BufferedSize(), 0u);
}

// The exception leaves the buffer as it was, so a caller that simply reads again gets the same
// exception again.
TEST_F(PacketBufferTest, DecompressionFailureLeavesTheBytesBuffered) {
    const std::vector<uint8_t> payload(200, 'q');
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Byte 7 is the low byte of the data size. The true size of 200 fits in it, so writing 201
    // promises one byte more than the payload expands to. Byte 11 is the first byte of the
    // compressed data.
    const std::vector<Case> cases = {
        {"announced size one too many", [](auto& b) { b[7] = 201; }},
        {"back reference before the start", [](auto& b) { b[11] = 0xE0; }},
    };
    for (const auto& c : cases) {
        auto bytes = CompressedPacket(payload);
        c.damage(bytes);
        PacketBuffer buffer;
        Add(buffer, bytes);
        Engine::Testing::LogCapture log;
        EXPECT_THROW(buffer.readPacket(packet), Vorel::PacketError) << c.name;
        // Checked before the second read, so that the list covers the first failure alone.
        EXPECT_THAT(log.Lines(), ElementsAre("decompress Failure")) << c.name;
        EXPECT_EQ(buffer.BufferedSize(), bytes.size()) << c.name;
        EXPECT_THROW(buffer.readPacket(packet), Vorel::PacketError) << "still there: " << c.name;
    }
}

TEST_F(PacketBufferTest, OneThreadAppendsWhileAnotherReads) {
    constexpr int kPackets = 300;
    std::vector<uint8_t> all;
    for (int i = 0; i < kPackets; ++i) {
        const auto bytes = DateTimePacket(static_cast<int16_t>(i));
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    std::thread writer([&] {
        // Chunks of 7 bytes are shorter than the 11-byte header, so the reader keeps meeting split
        // headers.
        for (std::size_t at = 0; at < all.size(); at += 7) {
            const std::size_t size = std::min<std::size_t>(7, all.size() - at);
            stream.addBuffer(std::span(all.data() + at, size), static_cast<int32_t>(size));
        }
    });
    std::vector<int16_t> years;
    // While the writer is still running, false just means that the next packet is not complete
    // yet. The loop therefore ends on the number of packets, not on the first false.
    while (years.size() < kPackets) {
        while (stream.readPacket(packet)) {
            years.push_back(YearOf(packet));
        }
        std::this_thread::yield();
    }
    // The writer uses all and stream by reference, so it has to finish before they go away.
    writer.join();
    for (int i = 0; i < kPackets; ++i) {
        ASSERT_EQ(years[static_cast<std::size_t>(i)], i);
    }
}

// Enough bytes for the appender to move to new blocks many times while the reader reads
// in place, in chunks of every size. Two packets take turns, so each one copies its bytes
// out when the other takes the next packet; some copy them out before they are read.
TEST_F(PacketBufferTest, ReaderKeepsUpWhileTheAppenderMovesOn) {
    // Stays below 32767, so each packet's index fits the int16_t year.
    constexpr int kPackets = 20000;
    // The year is the first field of the object's body and so directly follows the packet header
    // and the object header.
    constexpr std::size_t kYearAt = Packet::kHeaderSize + Vorel::Protocol::kObjectHeaderSize;
    std::vector<uint8_t> all;
    for (int i = 0; i < kPackets; ++i) {
        const auto bytes = DateTimePacket(static_cast<int16_t>(i));
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    std::thread writer([&] {
        uint32_t seed = 12345;
        for (std::size_t at = 0; at < all.size();) {
            // The fixed seed repeats the same chunk sizes on each run. The unsigned arithmetic
            // wraps around on overflow, and the sizes range from 1 to 3000 bytes.
            seed = seed * 1103515245u + 12345u;
            const std::size_t size =
                std::min<std::size_t>(1 + (seed >> 16) % 3000, all.size() - at);
            stream.addBuffer(std::span(all.data() + at, size), static_cast<int32_t>(size));
            at += size;
        }
    });
    Packet packets[2];
    std::vector<int16_t> years;
    while (years.size() < kPackets) {
        while (stream.readPacket(packets[years.size() % 2])) {
            if (!years.empty()) {
                const auto& earlier = packets[(years.size() - 1) % 2].getPacketBuffer();
                // The slot for the new packet is years.size() % 2, so the other one must still
                // hold index years.size() - 1. Its year is put together from two bytes: for index
                // 300 they are 2C 01, and 0x2C | 0x01 << 8 gives 300.
                ASSERT_EQ(earlier[kYearAt] | earlier[kYearAt + 1] << 8, years.size() - 1);
            }
            Packet& current = packets[years.size() % 2];
            // Since 7 is odd, the indices 0, 7, 14, 21 fall on the two packets in turn, so both of
            // them get their bytes copied out before the object is read.
            if (years.size() % 7 == 0) {
                ASSERT_EQ(current.getPacketBuffer()[0], Packet::PACKET_START1);
            }
            years.push_back(YearOf(current));
        }
        std::this_thread::yield();
    }
    writer.join();
    for (int i = 0; i < kPackets; ++i) {
        ASSERT_EQ(years[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(stream.BufferedSize(), 0u);
}

// One packet object reading on through a stream that mixes every case after a packet
// read in place: the next packet right behind it, a damaged one, garbage, a packet of
// wrong size, a compressed one, and one that the object's own bytes hold.
TEST_F(PacketBufferTest, SamePacketReadsOnThroughAMixedStream) {
    Engine::Testing::LogCapture log;
    auto damaged = DateTimePacket(3);
    // Clears the first of the two end markers; WrongEndMarkerDropsThePacketAndItsGarbage clears
    // the second.
    damaged[damaged.size() - 2] = 0x00;
    const std::vector<uint8_t> oversized = {0xFF, 0xFE, 0x01, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto plain = DateTimePacket(6);
    const auto compressed = CompressedPacket({plain.begin() + 11, plain.end() - 3});
    Add(stream, Concat({DateTimePacket(1),
                        DateTimePacket(2),
                        damaged,
                        DateTimePacket(4),
                        {5, 5},
                        oversized,
                        DateTimePacket(5),
                        compressed,
                        DateTimePacket(7)}));
    std::vector<int16_t> years;
    // Seven calls use up the stream: 1, 2, false for the damaged packet, 4, then 5 from behind the
    // garbage and the oversized header, 6 and 7. The remaining five return false. Counting calls
    // is needed because the false in the middle is not the end.
    for (int call = 0; call < 12; ++call) {
        if (stream.readPacket(packet)) {
            years.push_back(YearOf(packet));
        }
        // True after the second call and again after the third, where the damaged packet adds no
        // year. Packet 4 is then read into an object that already holds bytes of its own.
        if (years.size() == 2) {
            packet.getPacketBuffer();  // the packet takes its bytes for itself
        }
    }
    EXPECT_THAT(years, ElementsAre(1, 2, 4, 5, 6, 7));
    EXPECT_EQ(stream.BufferedSize(), 0u);
}
