// A tour of the packet framework: write an object, send its bytes, read it back.
#include <gtest/gtest.h>

#include "serialization/idlbase.hpp"
#include "serialization/packet.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"

TEST(HelloSerialization, ObjectTravelsThroughAByteStream) {
    // Each object set registers its factories once, before its first packet is read.
    idlbase_Init::Init();

    // Writing: the object header and fields go into a packet, which is then finished.
    IDL::SystemDateTime sent;
    sent.wYear = 2020;
    sent.wMonth = 6;
    sent.m_nTag = 42;
    Vorel::Packet out;
    sent.WritePacket(out);
    ASSERT_TRUE(out.setValidPacket(true));
    const auto& bytes = out.getPacketBuffer();

    // Reading: bytes arrive in any chunks; complete packets come out of the buffer.
    Vorel::PacketBuffer stream;
    stream.addBuffer(std::span(bytes.data(), 10), 10);
    Vorel::Packet in;
    EXPECT_FALSE(stream.readPacket(in));
    stream.addBuffer(std::span(bytes.data() + 10, out.getPacketSize() - 10),
                     out.getPacketSize() - 10);
    ASSERT_TRUE(stream.readPacket(in));

    // The broker recognises the object from its header and lets it read its fields.
    const auto received = Vorel::ProtocolBroker::createProtocol(in);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->repository_id(), "IDL.SystemDateTime");
    EXPECT_EQ(received->m_nTag, 42);
    const auto& time = dynamic_cast<const IDL::SystemDateTime&>(*received);
    EXPECT_TRUE(time.Compare(sent));
}
