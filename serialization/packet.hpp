#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "serialization/resizable_byte_array.hpp"

namespace Vorel {

class PacketBuffer;

enum EncryptType : int32_t { Encrypt_None = 0, Encrypt_XOR = 1, Encrypt_AES128 = 2 };

// The framing unit of the format: an 11-byte header (FF FE 01, compressed size, data
// size), the payload and a 3-byte tail (01 FE FF). One object serves as writer
// (setValidPacketHeader, writeData..., setValidPacket) and as reader (copyToBuffer,
// isValidPacket, readData...). Errors are raised as PacketError.
//
// A packet that PacketBuffer::readPacket fills may read its bytes in place from the
// stream's own buffer. It copies them into its own array before anything changes them: when
// it is written to, moved, or its buffer is asked for, and when the stream is reset,
// destroyed, or hands its next packet to another Packet object.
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
    // An empty packet made beside another, which it ignores: `Packet fresh(Packet::Empty, other)`.
    struct EmptyTag {};
    static constexpr EmptyTag Empty{};
    Packet(EmptyTag, const Packet& ignored);
    // Packets are reused, moved, never copied.
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;
    // A move takes a copy of the bytes the packet views, so it may throw; containers move a
    // move-only type all the same.
    // NOLINTNEXTLINE(performance-noexcept-move-constructor)
    Packet(Packet&& other);
    // NOLINTNEXTLINE(performance-noexcept-move-constructor)
    Packet& operator=(Packet&& other);
    ~Packet();

    void clear();

    // Writing.
    void setValidPacketHeader();
    void writeData(std::span<const uint8_t> bytes, int32_t size);
    bool setValidPacket(bool bCompress);
    const std::vector<uint8_t>& getPacketBuffer() const {
        OwnBytes();
        return buffer.ToArray();
    }
    int32_t getPacketSize() const { return packetEndPosition - packetStartPosition + kTailSize; }

    // Reading.
    void copyToBuffer(std::span<const uint8_t> bytes);
    int32_t isValidPacket();
    bool isValidPacketHeader() const;
    int32_t isValidPacketTail();
    void readData(std::vector<uint8_t>& bytes, int32_t size);
    // Reads exactly out.size() payload bytes into `out`.
    void readData(std::span<uint8_t> out);
    // Reads in place: the next `size` payload bytes, with the checks and errors of readData.
    const uint8_t* Take(int32_t size) {
        if (size < 0 || size > readLimit_ - readPosition) {
            ReadFailed(size);
        }
        const uint8_t* at = Bytes() + readPosition;
        readPosition += size;
        return at;
    }
    // The next `size` payload bytes when that many are left; otherwise null, and nothing
    // is read (so the caller can read field by field and fail at the right one).
    const uint8_t* TryTake(int32_t size) {
        if (size > readLimit_ - readPosition) {
            return nullptr;
        }
        const uint8_t* at = Bytes() + readPosition;
        readPosition += size;
        return at;
    }
    int32_t getReadRemindSize() const { return endOfDataField - readPosition; }
    bool isReadPosition() const;

    int32_t GetCompressSize() const { return ReadInt32(compressSize); }
    int32_t GetDataSize() const { return ReadInt32(dataSize); }
    int32_t getDataSize() const { return GetDataSize(); }
    void SetCompressSize(int32_t value) { WriteInt32(compressSize, value); }
    void SetDataSize(int32_t value) {
        WriteInt32(dataSize, value);
        UpdateReadLimit();
    }
    int32_t getReceivedSize() const { return receivedSize; }

    static void SetEnableEncrypt(bool enable);
    static void SetEncrypt(EncryptType kind, const std::string& key);
    static void DoEncrypt(std::span<uint8_t> bytes);
    static void DoDecrypt(std::span<uint8_t> bytes);

private:
    friend class PacketBuffer;

    const uint8_t* Bytes() const { return view_ != nullptr ? view_ : buffer.Data(); }
    // Copies viewed bytes into the packet's own array, before they are changed.
    void OwnBytes() const;
    // For PacketBuffer: read `size` bytes in place from its buffer.
    void ViewReceived(PacketBuffer* lender, const uint8_t* bytes, int32_t size);
    // For PacketBuffer: read in place a plain packet of `size` bytes whose header and end
    // markers it has checked, as isValidPacket would leave it. The own array is not
    // touched: it is cleared whenever the packet takes its bytes back.
    void LendPlain(PacketBuffer* lender, const uint8_t* bytes, int32_t size, int32_t dataBytes) {
        view_ = bytes;
        lender_ = lender;
        StartPositions(size, kHeaderSize + dataBytes);
        packetEndPosition = kHeaderSize + dataBytes;
    }
    // For PacketBuffer: LendPlain for a packet that reads in place from the same buffer
    // already. Reading in place changes no other position.
    void LendNext(const uint8_t* bytes, int32_t size, int32_t dataBytes) {
        view_ = bytes;
        readPosition = kHeaderSize;
        receivedSize = size;
        packetEndPosition = kHeaderSize + dataBytes;
        endOfDataField = packetEndPosition;
        readLimit_ = packetEndPosition;
    }
    // For PacketBuffer: a compressed packet of `size` bytes whose header and end markers
    // it has checked, decompressed from there into the own array as isValidPacket would
    // (the stored bytes need no decryption). Raises PacketError when it does not decompress.
    void TakeCompressed(const uint8_t* bytes, int32_t size, int32_t storedSize, int32_t dataBytes);
    // For PacketBuffer: keep the viewed bytes (copied), or let them go.
    void KeepViewedBytes() const;
    void ForgetView() const {
        view_ = nullptr;
        lender_ = nullptr;
    }
    void Reset();
    // The positions of a cleared packet, with `received` bytes present and the readable
    // payload ending at `readEnd`.
    void StartPositions(int32_t received, int32_t readEnd) {
        packetStartPosition = 0;
        compressSize = 3;
        dataSize = 7;
        dataField = kHeaderSize;
        readPosition = kHeaderSize;
        writePosition = kHeaderSize;
        receivedSize = received;
        endOfDataField = readEnd;
        readLimit_ = readEnd;
    }

    int32_t ReadInt32(int32_t position) const;
    void WriteInt32(int32_t position, int32_t value);
    [[noreturn]] void ReadFailed(int32_t size) const;
    // Reads end at the end of the received payload and within the announced data size.
    void UpdateReadLimit();
    void Decompress(int32_t storedSize, int32_t dataBytes);
    // Decompresses `storedSize` bytes at `source` into the array behind the header: the
    // one at `header` (the array then holds just the header and the payload, and reads 0
    // past them), or when that is null the one already there. False when the payload
    // does not decompress to exactly `dataBytes` bytes.
    bool DecompressBehind(const uint8_t* header, const uint8_t* source, int32_t storedSize,
                          int32_t dataBytes);
    [[noreturn]] static void DecompressFailed(int32_t storedSize, int32_t dataBytes);

    int32_t packetStartPosition = 0;
    int32_t packetEndPosition = 0;
    mutable ResizableByteArray buffer;
    int32_t compressSize = 3;
    int32_t dataSize = 7;
    int32_t dataField = kHeaderSize;
    int32_t readPosition = kHeaderSize;
    int32_t writePosition = kHeaderSize;
    int32_t endOfDataField = kHeaderSize;
    int32_t receivedSize = 0;
    int32_t readLimit_ = kHeaderSize;
    // Received bytes read in place, and the stream they belong to; null when the packet
    // holds its bytes itself.
    mutable const uint8_t* view_ = nullptr;
    mutable PacketBuffer* lender_ = nullptr;
};

}  // namespace Vorel
