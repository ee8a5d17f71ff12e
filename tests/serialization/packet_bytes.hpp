#pragma once

#include <cstdint>
#include <vector>

#include "serialization/packet.hpp"
#include "serialization/protocol.hpp"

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
    packet.setValidPacket(true);
    return StreamBytes(packet);
}

// The stream bytes of one protocol object.
inline std::vector<uint8_t> ObjectPacket(const Vorel::Protocol& object) {
    Vorel::Packet packet;
    object.WritePacket(packet);
    packet.setValidPacket(true);
    return StreamBytes(packet);
}
