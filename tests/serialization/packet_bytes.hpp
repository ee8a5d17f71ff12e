#pragma once

#include <gtest/gtest.h>
#include <lzf.h>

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

// A packet whose payload is stored LZF-compressed, made with liblzf's own compressor.
inline std::vector<uint8_t> CompressedPacket(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> stored(payload.size() + 64);
    const unsigned int n = lzf_compress(payload.data(), static_cast<unsigned int>(payload.size()),
                                        stored.data(), static_cast<unsigned int>(stored.size()));
    EXPECT_GT(n, 0u);
    stored.resize(n);
    std::vector<uint8_t> bytes = {0xFF, 0xFE, 0x01};
    for (const uint32_t size : {n, static_cast<uint32_t>(payload.size())}) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(size >> (8 * i)));
        }
    }
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    bytes.insert(bytes.end(), {0x01, 0xFE, 0xFF});
    return bytes;
}
