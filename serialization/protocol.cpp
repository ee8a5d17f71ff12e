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
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    packet.writeData(bytes, static_cast<int32_t>(bytes.size()));
}

template <typename U>
U ReadLittleEndian(Packet& packet) {
    std::array<uint8_t, sizeof(U)> bytes{};
    packet.readData(bytes);
    U bits = 0;
    for (std::size_t i = sizeof(U); i-- > 0;) {
        bits = static_cast<U>((bits << 8) | bytes[i]);
    }
    return bits;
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
    packet.setValidPacketHeader();
    Write(packet, static_cast<int16_t>(factory->protocolIndex));
    Write(packet, value.m_nTag);
    Write(packet, factory->idl_hash);
}

void Protocol::Read(Packet& packet, bool& value) {
    value = ReadLittleEndian<uint8_t>(packet) != 0;
}
void Protocol::Read(Packet& packet, char16_t& value) {
    value = ReadLittleEndian<uint8_t>(packet);
}
void Protocol::Read(Packet& packet, uint8_t& value) {
    value = ReadLittleEndian<uint8_t>(packet);
}
void Protocol::Read(Packet& packet, int16_t& value) {
    value = static_cast<int16_t>(ReadLittleEndian<uint16_t>(packet));
}
void Protocol::Read(Packet& packet, uint16_t& value) {
    value = ReadLittleEndian<uint16_t>(packet);
}
void Protocol::Read(Packet& packet, int32_t& value) {
    value = static_cast<int32_t>(ReadLittleEndian<uint32_t>(packet));
}
void Protocol::Read(Packet& packet, uint32_t& value) {
    value = ReadLittleEndian<uint32_t>(packet);
}
void Protocol::Read(Packet& packet, int64_t& value) {
    value = static_cast<int64_t>(ReadLittleEndian<uint64_t>(packet));
}
void Protocol::Read(Packet& packet, uint64_t& value) {
    value = ReadLittleEndian<uint64_t>(packet);
}
void Protocol::Read(Packet& packet, float& value) {
    value = std::bit_cast<float>(ReadLittleEndian<uint32_t>(packet));
}
void Protocol::Read(Packet& packet, double& value) {
    value = std::bit_cast<double>(ReadLittleEndian<uint64_t>(packet));
}

void Protocol::Read(Packet& packet, std::string& value) {
    int32_t byteCount = 0;
    Read(packet, byteCount);
    std::vector<uint8_t> bytes;
    packet.readData(bytes, byteCount);
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    if (bytes.size() % 2 != 0) {
        units += u'\xFFFD';
    }
    value = Utf16ToUtf8(units);
}

int32_t Protocol::ReadCount(Packet& packet) {
    int32_t count = 0;
    Read(packet, count);
    if (count < 0 || count > packet.getReadRemindSize()) {
        throw ProtocolError("list count " + std::to_string(count) + " does not fit the " +
                            std::to_string(packet.getReadRemindSize()) +
                            " payload bytes left: the packet is damaged");
    }
    return count;
}

}  // namespace Vorel
