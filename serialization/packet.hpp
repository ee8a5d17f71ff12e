#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "serialization/resizable_byte_array.hpp"

namespace Vorel {

enum EncryptType : int32_t { Encrypt_None = 0, Encrypt_XOR = 1, Encrypt_AES128 = 2 };

// The framing unit of the format: an 11-byte header (FF FE 01, compressed size, data
// size), the payload and a 3-byte tail (01 FE FF). One object serves as writer
// (setValidPacketHeader, writeData..., setValidPacket) and as reader (copyToBuffer,
// isValidPacket, readData...). Errors are raised as PacketError.
class Packet {
public:
    static constexpr int32_t nMaxBufferSize = 8192;
    static constexpr uint8_t PACKET_START1 = 0xFF;
    static constexpr uint8_t PACKET_START2 = 0xFE;
    static constexpr uint8_t PROTOCOL_VER = 0x01;
    static constexpr uint8_t PACKET_END1 = 0xFE;
    static constexpr uint8_t PACKET_END2 = 0xFF;
    static constexpr uint8_t PACKET_TAIL = 0x01;
    static constexpr int32_t kHeaderSize = 11;
    static constexpr int32_t kTailSize = 3;

    // Process-wide payload transform settings; set them before any packet is used.
    static inline bool mEnableEncrypt = false;
    static inline EncryptType mEncryptType = Encrypt_None;
    static inline std::string mEncryptKey;
    static inline std::vector<uint8_t> XORKeys;

    Packet();
    // Packets are reused, moved, never copied.
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;
    Packet(Packet&&) = default;
    Packet& operator=(Packet&&) = default;

    void clear();

    // Writing.
    void setValidPacketHeader();
    void writeData(std::span<const uint8_t> bytes, int32_t size);
    bool setValidPacket(bool bCompress);
    const std::vector<uint8_t>& getPacketBuffer() const { return buffer.ToArray(); }
    int32_t getPacketSize() const { return packetEndPosition - packetStartPosition + kTailSize; }

    // Reading.
    void copyToBuffer(std::span<const uint8_t> bytes);
    int32_t isValidPacket();
    bool isValidPacketHeader() const;
    int32_t isValidPacketTail();
    void readData(std::vector<uint8_t>& bytes, int32_t size);
    // Reads exactly out.size() payload bytes into `out`.
    void readData(std::span<uint8_t> out);
    int32_t getReadRemindSize() const { return endOfDataField - readPosition; }
    bool isReadPosition() const;

    int32_t GetCompressSize() const { return ReadInt32(compressSize); }
    int32_t GetDataSize() const { return ReadInt32(dataSize); }
    int32_t getDataSize() const { return GetDataSize(); }
    void SetCompressSize(int32_t value) { WriteInt32(compressSize, value); }
    void SetDataSize(int32_t value) { WriteInt32(dataSize, value); }
    int32_t getReceivedSize() const { return receivedSize; }

    static void SetEnableEncrypt(bool enable);
    static void SetEncrypt(EncryptType kind, const std::string& key);
    static void DoEncrypt(std::span<uint8_t> bytes);
    static void DoDecrypt(std::span<uint8_t> bytes);

private:
    int32_t ReadInt32(int32_t position) const;
    void WriteInt32(int32_t position, int32_t value);
    void CheckRead(int32_t size) const;
    void Decompress(int32_t storedSize, int32_t dataBytes);

    int32_t packetStartPosition = 0;
    int32_t packetEndPosition = 0;
    ResizableByteArray buffer;
    int32_t compressSize = 3;
    int32_t dataSize = 7;
    int32_t dataField = kHeaderSize;
    int32_t readPosition = kHeaderSize;
    int32_t writePosition = kHeaderSize;
    int32_t endOfDataField = kHeaderSize;
    int32_t receivedSize = 0;
};

}  // namespace Vorel
