/*
 * Pins down the wire format and comparison rules of the gi messages. Encode writes an object into
 * a finished packet, Decode reads the bytes back through the stream buffer and lets the broker
 * create the object, and RoundTrip joins the two. The tests build on these helpers to check
 * registration, exact bytes, lists and defaults, and finish with parser dispatch. Decoding depends
 * on factories held by the broker, so the fixture registers them before its first test.
 */
#include "net/gi.hpp"

#include "platform/log/log.hpp"
#include "serialization/idlbase.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Vorel::Packet;
using Vorel::Protocol;
using Vorel::ProtocolBroker;

class GiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gi_Init::Init(); }
};

std::vector<uint8_t> Encode(const Protocol& object) {
    Packet packet;
    object.WritePacket(packet);
    // The packet is completed after the body is written, because its header holds the payload
    // length.
    EXPECT_TRUE(packet.setValidPacket(true));
    const auto& buffer = packet.getPacketBuffer();
    // Cuts the buffer at the packet's size, so bytes beyond it cannot disturb an exact comparison.
    return {buffer.begin(), buffer.begin() + packet.getPacketSize()};
}

std::shared_ptr<Protocol> Decode(const std::vector<uint8_t>& bytes) {
    Vorel::PacketBuffer stream;
    stream.addBuffer(bytes, static_cast<int32_t>(bytes.size()));
    Packet packet;
    // Null here means the bytes did not form a complete packet.
    if (!stream.readPacket(packet)) {
        return nullptr;
    }
    return ProtocolBroker::createProtocol(packet);
}

template <class T>
std::shared_ptr<T> RoundTrip(const T& object) {
    // The result is null both when decoding fails and when another type comes back, so callers
    // need a single null check.
    return std::dynamic_pointer_cast<T>(Decode(Encode(object)));
}

GI::Property MakeProperty(std::string section, std::string key, std::string value) {
    GI::Property property;
    property.m_section = std::move(section);
    property.m_key = std::move(key);
    property.m_value = std::move(value);
    return property;
}

// Hello: a login request travels as one packet and comes back equal, tag included.
TEST_F(GiTest, HelloLoginRequestRoundTrip) {
    GI::GIAuthReq request;
    request.m_ServerType = "game";
    request.m_ServerServiceName = "roadside";
    request.m_ServerLocal = "ko-KR";
    request.m_nTag = 42;

    auto back = RoundTrip(request);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Compare(request));
    // The tag is checked separately, so the test does not depend on Compare covering it.
    EXPECT_EQ(back->m_nTag, 42);
    EXPECT_EQ(back->repository_id(), "GI.GIAuthReq");
}

TEST_F(GiTest, FactoriesAreRegisteredInIndexOrderUnderTheSetHash) {
    EXPECT_EQ(ProtocolBroker::PJWHash("gi"), 22789u);
    // A position in this list is the object index sent on the wire; SWServerCommandAck at position
    // 4 appears as 0x04 0x00 in the byte test below. Inserting a message in the middle would
    // renumber the ones after it.
    const std::vector<std::string> ids = {
        "ServerStatusInfo",   "WSServerStatusReq",  "SWServerStatusAck",
        "WSServerCommandReq", "SWServerCommandAck", "GI.Property",
        "GI.GIAuthReq",       "GI.IGAuthedAck",     "GI.GIRegistNameNotify"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto factory = ProtocolBroker::getProtocolFactory(static_cast<int16_t>(i), 22789);
        ASSERT_NE(factory, nullptr) << i;
        EXPECT_EQ(factory->repository_id(), ids[i]);
        EXPECT_EQ(factory->protocolIndex, static_cast<int32_t>(i));
        EXPECT_EQ(factory->idl_hash, 22789u);
    }
    gi_Init::Init();  // a second registration changes nothing
    EXPECT_EQ(ProtocolBroker::getProtocolFactory(0, 22789)->repository_id(), "ServerStatusInfo");
}

TEST_F(GiTest, CommandAnswerMatchesTheWorkedEncodingByteForByte) {
    SWServerCommandAck ack;
    ack.m_Name = "srv";
    ack.m_eCommand = eSERVER_COMMAND_STOP;
    ack.m_eResult = eSERVER_COMMAND_RESULT_STOPPED;
    ack.m_nTag = 5;

    // Numbers are stored low byte first: 0x05 0x59 is 5 + 89 * 256 = 22789. The payload starts at
    // the object index with 2 + 8 + 8 = 18 bytes. The name adds a 4-byte length, which counts
    // bytes and not characters, and 3 * 2 bytes of text. The start and tail are not part of the
    // payload, so the whole packet is 11 + 30 + 3 = 44 bytes.
    const std::vector<uint8_t> expected = {
        0xFF, 0xFE, 0x01,                                           // start markers, version
        0x00, 0x00, 0x00, 0x00,                                     // stored plain
        30,   0x00, 0x00, 0x00,                                     // payload: 18 + 10 + 1 + 1
        0x04, 0x00,                                                 // object index 4
        0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             // tag 5
        0x05, 0x59, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             // set hash 22789
        0x06, 0x00, 0x00, 0x00, 's',  0x00, 'r',  0x00, 'v', 0x00,  // "srv"
        0x01,                                                       // eSERVER_COMMAND_STOP
        0x02,              // eSERVER_COMMAND_RESULT_STOPPED
        0x01, 0xFE, 0xFF,  // tail
    };
    EXPECT_EQ(Encode(ack), expected);

    // Decodes the handwritten bytes instead of Encode's output, so a mistake shared by writer and
    // reader cannot cancel out.
    auto back = std::dynamic_pointer_cast<SWServerCommandAck>(Decode(expected));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_eCommand, eSERVER_COMMAND_STOP);
    EXPECT_EQ(back->m_eResult, eSERVER_COMMAND_RESULT_STOPPED);
    EXPECT_EQ(back->m_Name, "srv");
}

TEST_F(GiTest, EveryMessageRoundTrips) {
    ServerStatusInfo info;
    info.m_eServerStatus = eSERVER_STATUS_STOPPED;
    info.m_Name = "zone-1";
    ServerStatusInfo second;
    second.m_eServerStatus = eSERVER_STATUS_RUNNING;
    // A non-ASCII name tests the conversion to two-byte characters and back, which ASCII text
    // would barely touch.
    second.m_Name = "서버";

    WSServerStatusReq statusReq;
    statusReq.m_Servers.elementVector = {info, second};
    SWServerStatusAck statusAck;
    statusAck.m_Servers.elementVector = {second};
    WSServerCommandReq commandReq;
    commandReq.m_Name = "zone-1";
    commandReq.m_eCommand = eSERVER_COMMAND_STOP;
    SWServerCommandAck commandAck;
    commandAck.m_Name = "zone-1";
    commandAck.m_eCommand = eSERVER_COMMAND_START;
    commandAck.m_eResult = eSERVER_COMMAND_RESULT_ALERADY_STARTED;
    const GI::Property property = MakeProperty("db", "host", "10.0.0.7");
    GI::GIAuthReq authReq;
    authReq.m_ServerType = "login";
    authReq.m_ServerServiceName = "svc";
    authReq.m_ServerLocal = "en";
    GI::IGAuthedAck authed;
    // The second element has three empty strings, so zero-length text inside a list is covered as
    // well.
    authed.m_Properties.elementVector = {property, MakeProperty("", "", "")};
    GI::GIRegistNameNotify notify;
    notify.m_Properties.elementVector = {MakeProperty("name", "zone", "north")};

    struct Case {
        std::string id;
        std::function<bool()> roundTrips;
    };
    auto check = [](const auto& object) {
        // The returned lambda refers to the caller's object, which therefore has to live until the
        // loop at the end has run.
        return [&object] {
            auto copy = object;
            // A tag other than the default shows that the value really travelled.
            copy.m_nTag = 77;
            auto back = RoundTrip(copy);
            return back && back->Compare(copy) && back->m_nTag == 77 &&
                   back->repository_id() == copy.repository_id();
        };
    };
    const Case cases[] = {
        {"ServerStatusInfo", check(info)},         {"WSServerStatusReq", check(statusReq)},
        {"SWServerStatusAck", check(statusAck)},   {"WSServerCommandReq", check(commandReq)},
        {"SWServerCommandAck", check(commandAck)}, {"GI.Property", check(property)},
        {"GI.GIAuthReq", check(authReq)},          {"GI.IGAuthedAck", check(authed)},
        {"GI.GIRegistNameNotify", check(notify)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.roundTrips()) << c.id;
    }
}

TEST_F(GiTest, AnswerWithoutPropertiesIsTheHeaderAndACountOfZero) {
    GI::IGAuthedAck empty;
    const std::vector<uint8_t> bytes = Encode(empty);
    // 11 bytes up to the payload, 18 for index, tag and set hash, 4 for the element count and 3
    // for the tail make 36. The count therefore starts at offset 11 + 18 = 29.
    ASSERT_EQ(bytes.size(), 11u + 18u + 4u + 3u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 29, bytes.begin() + 33),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    auto back = std::dynamic_pointer_cast<GI::IGAuthedAck>(Decode(bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->m_Properties.elementVector.empty());
}

TEST_F(GiTest, ListsCompareByPositionAndReadReplacesOldElements) {
    GI::Properties forward;
    forward.elementVector = {MakeProperty("a", "1", "x"), MakeProperty("b", "2", "y")};
    GI::Properties backward;
    backward.elementVector = {forward.elementVector[1], forward.elementVector[0]};
    EXPECT_FALSE(forward.Compare(backward));
    GI::Properties copy;
    copy.CopyFrom(forward);
    EXPECT_TRUE(copy.Compare(forward));

    Packet packet;
    // The list is written on its own, without a message around it, so the test has to start the
    // packet itself before writing.
    packet.setValidPacketHeader();
    GI::Properties::Write(packet, forward);
    ASSERT_TRUE(packet.setValidPacket(true));
    Packet reader;
    reader.copyToBuffer(std::span(packet.getPacketBuffer().data(),
                                  static_cast<std::size_t>(packet.getPacketSize())));
    ASSERT_GT(reader.isValidPacket(), 0);
    GI::Properties target;
    // Three old elements against two new ones: a reader that appended would end with five, and one
    // that overwrote in place would leave the third behind.
    target.elementVector = {MakeProperty("old", "old", "old"), MakeProperty("o", "o", "o"),
                            MakeProperty("x", "x", "x")};
    GI::Properties::Read(reader, target);
    EXPECT_TRUE(target.Compare(forward));
}

TEST_F(GiTest, InitResetsEveryField) {
    SWServerCommandAck ack;
    ack.m_Name = "x";
    ack.m_eCommand = eSERVER_COMMAND_STOP;
    ack.m_eResult = eSERVER_COMMAND_RESULT_STOPPED;
    ack.Init();
    EXPECT_TRUE(ack.Compare(SWServerCommandAck{}));
    // Names the default result explicitly, since the comparison above would still pass if the
    // constructor and Init changed together.
    EXPECT_EQ(ack.m_eResult, eSERVER_COMMAND_RESULT_NOT_REGISTERD);
}

// Overrides a single handler and leaves the others to the base class. Adding up arg shows both
// that the handler ran and that the argument reached it.
struct AuthedOnly : gi_Parser<int> {
    int authed = 0;
    void ParseIGAuthedAck(GI::IGAuthedAck&, int arg) override { authed += arg; }
};

TEST_F(GiTest, ParserDispatchesByRepositoryId) {
    Engine::Log::SetEcho(false);
    std::vector<std::string> console;
    // Declared after console, which it writes to, so the sink is destroyed first.
    Engine::ScopedLogSink sink(
        [&](Engine::LogLevel, std::string_view line) { console.emplace_back(line); });
    AuthedOnly parser;
    GI::IGAuthedAck authed;
    GI::GIAuthReq request;
    IDL::DirtyFlag foreign;

    EXPECT_TRUE(parser.ProtocolParse(authed, 3));
    EXPECT_EQ(parser.authed, 3);
    EXPECT_TRUE(console.empty());

    // A message of this set without an overridden handler still returns true and is only logged.
    // An object from another set is logged too but returns false, so the result tells whether the
    // message belongs to the set, not whether it was handled.
    EXPECT_TRUE(parser.ProtocolParse(request, 1));
    EXPECT_FALSE(parser.ProtocolParse(foreign, 1));
    // Echo is a global setting that outlives the test, so it is switched back on.
    Engine::Log::SetEcho(true);
    EXPECT_EQ(console,
              (std::vector<std::string>{"no parser GI.GIAuthReq", "no parser IDL.DirtyFlag"}));
}

}  // namespace
