/*
 * Turns values into the payload's byte encoding and hands the bytes to the packet. Fixed-width
 * values are first converted to an unsigned type of their wire width and share one helper that
 * splits them into bytes, while text is converted to UTF-16 and preceded by its byte count.
 * Writing an object emits its header alone; the fields are written through the other overloads
 * afterwards.
 */
#include "serialization/protocol.hpp"

#include <array>
#include <bit>

#include "serialization/errors.hpp"
#include "serialization/protocol_factory.hpp"
#include "serialization/utf16.hpp"

namespace Vorel {
namespace {

template <typename U>
void WriteLittleEndian(Packet& packet, U bits) {
    std::array<uint8_t, sizeof(U)> bytes{};
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        // Shifting puts the low byte first whatever the host's byte order: 0x1234 becomes 34 12.
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    packet.writeData(bytes, static_cast<int32_t>(bytes.size()));
}

}  // namespace

void Protocol::Write(Packet& packet, bool value) {
    WriteLittleEndian<uint8_t>(packet, value ? 1 : 0);
}
void Protocol::Write(Packet& packet, char16_t value) {
    WriteLittleEndian<uint8_t>(packet, static_cast<uint8_t>(value & 0xFF));
}
void Protocol::Write(Packet& packet, uint8_t value) {
    WriteLittleEndian(packet, value);
}
void Protocol::Write(Packet& packet, int16_t value) {
    WriteLittleEndian(packet, static_cast<uint16_t>(value));
}
void Protocol::Write(Packet& packet, uint16_t value) {
    WriteLittleEndian(packet, value);
}
void Protocol::Write(Packet& packet, int32_t value) {
    WriteLittleEndian(packet, static_cast<uint32_t>(value));
}
void Protocol::Write(Packet& packet, uint32_t value) {
    WriteLittleEndian(packet, value);
}
void Protocol::Write(Packet& packet, int64_t value) {
    WriteLittleEndian(packet, static_cast<uint64_t>(value));
}
void Protocol::Write(Packet& packet, uint64_t value) {
    WriteLittleEndian(packet, value);
}
void Protocol::Write(Packet& packet, float value) {
    // The bit pattern travels, not a converted number: 1.0f is sent as 0x3F800000, bytes 00 00 80
    // 3F.
    WriteLittleEndian(packet, std::bit_cast<uint32_t>(value));
}
void Protocol::Write(Packet& packet, double value) {
    WriteLittleEndian(packet, std::bit_cast<uint64_t>(value));
}

void Protocol::Write(Packet& packet, std::string_view value) {
    const std::u16string units = Utf8ToUtf16(value);
    std::basic_string<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes += static_cast<uint8_t>(unit & 0xFF);
        bytes += static_cast<uint8_t>(unit >> 8);
    }
    // The prefix counts bytes, not characters: "Hi" gives 4, then 48 00 69 00. Empty text gives a
    // count of 0 with no bytes after it.
    Write(packet, static_cast<int32_t>(bytes.size()));
    packet.writeData(std::span(bytes.data(), bytes.size()), static_cast<int32_t>(bytes.size()));
}

void Protocol::Write(Packet& packet, const Protocol& value) {
    const auto factory = value.factoryObject();
    if (!factory) {
        throw ProtocolError(value.repository_id() +
                            " has no registered factory: run its object set's registration "
                            "routine before writing it");
    }
    // Must come first, because restarting the packet would drop header fields already written. The
    // three writes then take 2 + 8 + 8 = 18 bytes, in the order createProtocol reads them.
    packet.setValidPacketHeader();
    Write(packet, static_cast<int16_t>(factory->protocolIndex));
    Write(packet, value.m_nTag);
    Write(packet, factory->idl_hash);
}

int32_t Protocol::ReadCount(Packet& packet) {
    int32_t count = 0;
    Read(packet, count);
    // Bounds the count before a caller sizes a list by it: with 3 bytes left, 3 passes and 4
    // throws.
    if (count < 0 || count > packet.getReadRemindSize()) {
        throw ProtocolError("list count " + std::to_string(count) + " does not fit the " +
                            std::to_string(packet.getReadRemindSize()) +
                            " payload bytes left: the packet is damaged");
    }
    return count;
}

}  // namespace Vorel
