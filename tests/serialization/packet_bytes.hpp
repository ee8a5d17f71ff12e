#pragma once

#include <cstdint>
#include <vector>

#include "serialization/packet.hpp"
#include "serialization/protocol.hpp"

// The stream bytes of a packet after setValidPacket. Reading has no size limit, so a
// packet over the writer's limit gets its tail here instead.
inline std::vector<uint8_t> Finished(Vorel::Packet& packet) {
    const bool withinLimit = packet.setValidPacket(true);
    const auto& buffer = packet.getPacketBuffer();
    const auto end = packet.getPacketSize() - (withinLimit ? 0 : 3);
    std::vector<uint8_t> bytes(buffer.begin(), buffer.begin() + end);
    if (!withinLimit) {
        bytes.insert(bytes.end(), {Vorel::Packet::PACKET_TAIL, Vorel::Packet::PACKET_END1,
                                   Vorel::Packet::PACKET_END2});
    }
    return bytes;
}

// The stream bytes of a finished packet.
inline std::vector<uint8_t> StreamBytes(const Vorel::Packet& packet) {
    const auto& buffer = packet.getPacketBuffer();
    return {buffer.begin(), buffer.begin() + packet.getPacketSize()};
}

// A plain packet around the given payload.
inline std::vector<uint8_t> PlainPacket(const std::vector<uint8_t>& payload) {
    Vorel::Packet packet;
    packet.setValidPacketHeader();
    packet.writeData(payload, static_cast<int32_t>(payload.size()));
    return Finished(packet);
}

// The stream bytes of one protocol object.
inline std::vector<uint8_t> ObjectPacket(const Vorel::Protocol& object) {
    Vorel::Packet packet;
    object.WritePacket(packet);
    return Finished(packet);
}
