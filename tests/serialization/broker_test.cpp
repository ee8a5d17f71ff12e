/*
 * Follows a received packet through the broker: the hash selects a registered object set, the
 * index a factory in it, the tag is put on the new object, and the object reads its own fields.
 * Packets are built by hand so that one part at a time can be wrong. An unknown set, an index
 * outside the set or leftover bytes give a null result, whereas missing bytes raise an error. The
 * sets have to be registered before any lookup, which the fixture does.
 */
#include "serialization/protocol_broker.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "serialization/errors.hpp"
#include "serialization/idlbase.hpp"
#include "tests/serialization/idltest.hpp"
#include "tests/serialization/packet_bytes.hpp"
#include "tests/support/log_capture.hpp"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Vorel::Packet;
using Vorel::Protocol;
using Vorel::ProtocolBroker;

namespace {

// Must equal the `idl_hash` of the registered idlbase factories; otherwise the packets built here
// would count as belonging to an unregistered set.
constexpr uint64_t kIdlbaseHash = 202437681;

// A received packet whose payload is an object header and then `body`.
class Received {
public:
    // The object header takes 18 bytes in a fixed order: index 2, tag 8, hash 8. The body follows,
    // and the packet is finished last, once its payload is complete. The bytes then go into a
    // second packet, which is validated like incoming data before the broker sees it.
    Received(int16_t index, int64_t tag, uint64_t hash, const std::vector<uint8_t>& body) {
        Packet writer;
        writer.setValidPacketHeader();
        Protocol::Write(writer, index);
        Protocol::Write(writer, tag);
        Protocol::Write(writer, hash);
        writer.writeData(body, static_cast<int32_t>(body.size()));
        writer.setValidPacket(true);
        packet.copyToBuffer(StreamBytes(writer));
        EXPECT_GT(packet.isValidPacket(), 0);
    }
    Packet packet;
};

class ProtocolBrokerTest : public ::testing::Test {
protected:
    // Runs before each test in the fixture, so the registration calls are repeated; they keep the
    // existing factories.
    void SetUp() override {
        idlbase_Init::Init();
        idltest_Init::Init();
    }
};

}  // namespace

TEST_F(ProtocolBrokerTest, RegistrationFillsTheFactoryFields) {
    const auto factory = IDL::SystemDateTime::Factory::Instance();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->protocolIndex, 1);
    EXPECT_EQ(factory->fileName, "idlbase");
    EXPECT_EQ(factory->idl_hash, kIdlbaseHash);
    EXPECT_EQ(ProtocolBroker::getProtocolFactory(1, kIdlbaseHash), factory);
    idlbase_Init::Init();
    EXPECT_EQ(IDL::SystemDateTime::Factory::Instance(), factory) << "registers only once";
}

TEST_F(ProtocolBrokerTest, CreatesTheObjectAndAppliesTheTag) {
    // Index 0 in this set is the dirty flag, whose whole body is one byte; 2 reads as
    // `eDIRTY_UPDATE`.
    Received in(0, -7, kIdlbaseHash, {2});
    const auto object = ProtocolBroker::createProtocol(in.packet);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_nTag, -7);
    EXPECT_EQ(dynamic_cast<IDL::DirtyFlag&>(*object).m_Flag, IDL::eDIRTY_UPDATE);
}

TEST_F(ProtocolBrokerTest, UnregisteredSetYieldsNoneQuietly) {
    Engine::Testing::LogCapture log;
    // Index and body would suit the dirty flag, so the null result comes from the hash alone.
    Received in(0, 0, 12345, {2});
    EXPECT_EQ(ProtocolBroker::createProtocol(in.packet), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ProtocolBrokerTest, IndexOutsideTheSetYieldsNoneAfterAConsoleLine) {
    // The set holds indexes 0 and 1, so these are the nearest values past either end. The index is
    // signed, hence the negative case.
    for (const int16_t index : {int16_t{2}, int16_t{-1}}) {
        Engine::Testing::LogCapture log;
        Received in(index, 0, kIdlbaseHash, {2});
        EXPECT_EQ(ProtocolBroker::createProtocol(in.packet), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u) << index;
    }
}

TEST_F(ProtocolBrokerTest, BodyLongerThanTheFieldsYieldsNone) {
    Engine::Testing::LogCapture log;
    // The flag consumes the 3 and leaves the 9, which is the one remaining byte reported below.
    Received in(0, 5, kIdlbaseHash, {3, 9});
    EXPECT_EQ(ProtocolBroker::createProtocol(in.packet), nullptr);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].line, "Packet RemainSize is => 1");
    EXPECT_EQ(entries[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(entries[1].line, "Packet Error => ObjIndex[0] nTag[5] Hash[202437681]");
    EXPECT_EQ(entries[1].level, Engine::LogLevel::Error);
    // The 20 is the payload size: 18 bytes of object header plus 2 of body. Index 0 follows in two
    // bytes, then the low byte of tag 5.
    EXPECT_THAT(entries[2].line, StartsWith("Packet RawData => 255,254,1,0,0,0,0,20,0,0,0,0,0,5,"));
    EXPECT_EQ(std::count(entries[2].line.begin(), entries[2].line.end(), ','),
              static_cast<std::ptrdiff_t>(in.packet.getPacketBuffer().size()))
        << "every byte of the buffer, each followed by a comma";
    EXPECT_EQ(entries[2].level, Engine::LogLevel::Error);
}

TEST_F(ProtocolBrokerTest, BodyShorterThanTheFieldsRaises) {
    // Index 1 is the date and time, which needs 16 bytes, so 15 is one too few.
    Received in(1, 0, kIdlbaseHash, std::vector<uint8_t>(15, 0));
    EXPECT_THROW(ProtocolBroker::createProtocol(in.packet), Vorel::PacketError);
}

TEST_F(ProtocolBrokerTest, PayloadShorterThanAHeaderRaises) {
    Packet packet;
    // Three bytes cover the 2-byte index but not the 8-byte tag, so reading fails inside the
    // object header although the packet itself is valid.
    packet.copyToBuffer(PlainPacket({0, 0, 1}));
    ASSERT_GT(packet.isValidPacket(), 0);
    EXPECT_THROW(ProtocolBroker::createProtocol(packet), Vorel::PacketError);
}

TEST_F(ProtocolBrokerTest, CreatesAFreshObjectOfTheSameType) {
    Sample::Point point;
    point.x = 4;
    // This overload takes only the type from its argument: `x` is 0 in the result, not 4.
    const auto copy = ProtocolBroker::createProtocol(point);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->repository_id(), "Sample.Point");
    EXPECT_EQ(dynamic_cast<Sample::Point&>(*copy).x, 0);
}

TEST(ProtocolBrokerUnregistered, WritingAnObjectWithoutAFactoryRaises) {
    // Nothing registers the factory of this local type.
    class Orphan : public Protocol {
    public:
        std::shared_ptr<Protocol> Create() const override { return std::make_shared<Orphan>(); }
        std::string repository_id() const override { return "Test.Orphan"; }
        void Init() override {}
        // A null factory leaves the object header without a source for its index and hash, so
        // writing has to fail.
        std::shared_ptr<Vorel::ProtocolFactory> factoryObject() const override { return nullptr; }
        void WritePacket(Packet& packet) const override { Protocol::Write(packet, *this); }
        void ReadPacket(Packet&) override {}
    };
    Packet packet;
    try {
        Orphan().WritePacket(packet);
        FAIL() << "expected a ProtocolError";
    } catch (const Vorel::ProtocolError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Test.Orphan has no registered factory"));
    }
}
