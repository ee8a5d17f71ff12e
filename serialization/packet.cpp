#include "serialization/packet.hpp"

#include <lzf.h>

#include <limits>

#include "platform/log/log.hpp"
#include "serialization/errors.hpp"

namespace Vorel {
namespace {

// One LZF back reference (at most 3 bytes) expands to at most 264 bytes, so no valid
// stream grows by more than this factor; a header claiming more cannot decompress.
constexpr int64_t kMaxLzfExpansion = 88;

}  // namespace

Packet::Packet() {
    clear();
}

void Packet::clear() {
    packetStartPosition = 0;
    compressSize = 3;
    dataSize = 7;
    dataField = kHeaderSize;
    readPosition = kHeaderSize;
    writePosition = kHeaderSize;
    endOfDataField = kHeaderSize;
    buffer.Init();
    receivedSize = 0;
}

void Packet::setValidPacketHeader() {
    clear();
    buffer.Set(0, PACKET_START1);
    buffer.Set(1, PACKET_START2);
    buffer.Set(2, PROTOCOL_VER);
    SetCompressSize(0);
    SetDataSize(0);
}

void Packet::writeData(std::span<const uint8_t> bytes, int32_t size) {
    buffer.Relpace(writePosition, bytes, size);
    writePosition += size;
    receivedSize += size;
}

bool Packet::setValidPacket(bool /*bCompress*/) {
    const int32_t size = writePosition - dataField;
    SetDataSize(size);
    if (size == 0) {
        Engine::Log::Console("No Write PacketData... ");
        throw PacketError("cannot finish a packet with an empty payload: write the object first");
    }
    // Readers transform only the stored bytes of a compressed payload, and nothing here
    // compresses, so a plain payload stays untransformed to remain readable.
    SetCompressSize(0);
    packetEndPosition = writePosition;
    if (writePosition - packetStartPosition > nMaxBufferSize - 100) {
        return false;
    }
    buffer.Set(packetEndPosition, PACKET_TAIL);
    buffer.Set(packetEndPosition + 1, PACKET_END1);
    buffer.Set(packetEndPosition + 2, PACKET_END2);
    return true;
}

void Packet::copyToBuffer(std::span<const uint8_t> bytes) {
    buffer.Relpace(0, bytes, static_cast<int32_t>(bytes.size()));
    receivedSize = static_cast<int32_t>(bytes.size());
}

int32_t Packet::isValidPacket() {
    if (!isValidPacketHeader()) {
        Engine::Log::Console("isValidPacketHeader() == false ");
        throw PacketError("packet header is not FF FE 01: the bytes are not a packet of version 1");
    }
    return isValidPacketTail();
}

bool Packet::isValidPacketHeader() const {
    return receivedSize - packetStartPosition >= 3 &&
           buffer[packetStartPosition] == PACKET_START1 &&
           buffer[packetStartPosition + 1] == PACKET_START2 &&
           buffer[packetStartPosition + 2] == PROTOCOL_VER;
}

int32_t Packet::isValidPacketTail() {
    const int32_t stored = GetCompressSize();
    const int32_t data = GetDataSize();
    const bool compressed = stored > 0;
    const int64_t n = compressed ? stored : data;
    // A negative or impossible length never completes; it must not index the buffer.
    if (n < 0 || n > std::numeric_limits<int32_t>::max() - kHeaderSize - kTailSize) {
        return 0;
    }
    packetEndPosition = dataField + static_cast<int32_t>(n);
    if (receivedSize < packetEndPosition + kTailSize) {
        return 0;
    }
    if (buffer[packetEndPosition + 1] != PACKET_END1 ||
        buffer[packetEndPosition + 2] != PACKET_END2) {
        return 0;
    }
    if (compressed) {
        Decompress(stored, data);
        packetEndPosition = dataField + data;
    }
    endOfDataField = dataField + data;
    return static_cast<int32_t>(n) + kHeaderSize + kTailSize;
}

void Packet::Decompress(int32_t storedSize, int32_t dataBytes) {
    std::vector<uint8_t> stored(buffer.ToArray().begin() + dataField,
                                buffer.ToArray().begin() + dataField + storedSize);
    DoDecrypt(stored);
    unsigned int produced = 0;
    std::vector<uint8_t> plain;
    if (dataBytes > 0 && dataBytes <= storedSize * kMaxLzfExpansion) {
        plain.resize(static_cast<std::size_t>(dataBytes));
        produced = lzf_decompress(stored.data(), static_cast<unsigned int>(storedSize),
                                  plain.data(), static_cast<unsigned int>(dataBytes));
    }
    if (produced == 0 || produced != static_cast<unsigned int>(dataBytes)) {
        Engine::Log::Console("decompress Failure");
        throw PacketError("LZF payload of " + std::to_string(storedSize) +
                          " bytes did not decompress to the announced " +
                          std::to_string(dataBytes) + " bytes: the packet is damaged");
    }
    buffer.Relpace(dataField, plain, dataBytes);
}

void Packet::CheckRead(int32_t size) const {
    const int64_t end = static_cast<int64_t>(readPosition) + size;
    if (size >= 0 && end <= static_cast<int64_t>(dataField) + GetDataSize() &&
        end <= endOfDataField) {
        return;
    }
    Engine::Log::Error(
        "error readdata In Packet::readData( readPos:" + std::to_string(readPosition) + ") ");
    Engine::Log::Error("StackTrace: ");
    Engine::Log::Error("error occured reading in buffer...");
    throw PacketError("cannot read " + std::to_string(size) + " bytes at payload position " +
                      std::to_string(readPosition - dataField) + ": only " +
                      std::to_string(getReadRemindSize()) +
                      " are left; the object does not match the packet");
}

void Packet::readData(std::vector<uint8_t>& bytes, int32_t size) {
    CheckRead(size);
    const auto& all = buffer.ToArray();
    bytes.assign(all.begin() + readPosition, all.begin() + readPosition + size);
    readPosition += size;
}

void Packet::readData(std::span<uint8_t> out) {
    const auto size = static_cast<int32_t>(out.size());
    CheckRead(size);
    const auto& all = buffer.ToArray();
    std::copy_n(all.begin() + readPosition, size, out.begin());
    readPosition += size;
}

bool Packet::isReadPosition() const {
    if (readPosition == dataField) {
        return true;
    }
    Engine::Log::Console("not read buffer position... (Packet:%x) ");
    throw PacketError("the packet has already been read from: clear it before reusing it");
}

int32_t Packet::ReadInt32(int32_t position) const {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | buffer[position + i];
    }
    return static_cast<int32_t>(value);
}

void Packet::WriteInt32(int32_t position, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        buffer.Set(position + i, static_cast<uint8_t>(bits >> (8 * i)));
    }
}

}  // namespace Vorel
