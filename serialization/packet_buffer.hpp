#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "serialization/packet.hpp"
#include "serialization/wire.hpp"

namespace Vorel {

// Reassembles packets from a byte stream that arrives in arbitrary chunks. One thread
// may append while another extracts; Init, the settings and destruction belong to the
// extracting thread. Neither side takes a lock: bytes go into blocks that only the
// appender writes, at their end, and a block is never moved or freed while the reader
// may still look at it (the reader frees the blocks the appender has moved on from).
// The cost is linear in the bytes passing through: each byte is copied in once and
// scanned for a header once, a plain packet is read in place (until the next
// readPacket), and nothing is scanned until enough bytes have arrived to complete what
// is waiting.
class PacketBuffer {
public:
    // Headers announcing more payload than this (or a negative data size) are not packets.
    static constexpr int32_t kDefaultMaxDataSize = 16 * 1024 * 1024;

    PacketBuffer() = default;
    PacketBuffer(const PacketBuffer&) = delete;
    PacketBuffer& operator=(const PacketBuffer&) = delete;
    ~PacketBuffer();

    void Init();
    // Appends the first `size` bytes of pBuff; bytes past its end are appended as 0.
    bool addBuffer(std::span<const uint8_t> pBuff, int32_t size);
    // When a complete packet is at the front of the stream (after any garbage), leaves
    // it in `packet` ready for createProtocol, consumes it and the garbage, returns true.
    // A complete packet with wrong end markers is dropped, and false is returned.
    // A decompression failure raises PacketError and leaves the bytes buffered.
    bool readPacket(Packet& packet) {
        const uint64_t tail = tail_.load(std::memory_order_acquire);
        if (tail < wanted_.load(std::memory_order_relaxed)) {
            return false;
        }
        return LendNextInPlace(packet, tail) || ReadNext(packet);
    }

    void SetMaxDataSize(int32_t limit);
    int32_t MaxDataSize() const;
    // Bytes received and not yet consumed.
    std::size_t BufferedSize() const;

private:
    friend class Packet;

    // Stream bytes from position `base` on; the appender fills it from the front.
    struct Block {
        uint64_t base = 0;
        std::size_t capacity = 0;
        // The block written before this one, until the reader frees it.
        Block* previous = nullptr;
        std::unique_ptr<uint8_t[]> bytes;
    };

    bool ReadNext(Packet& packet);
    // The common case, inline: the packet that reads in place moves on to the plain packet
    // right at the head of the block it reads, and its loan carries over. False, with
    // nothing changed, in every other case.
    bool LendNextInPlace(Packet& packet, uint64_t tail);
    // Appender: a block that holds the unconsumed bytes and room for `count` more.
    Block* StartBlock(uint64_t tail, std::size_t count);
    // Reader: takes `current` as the block to read, freeing the ones written before it.
    void Adopt(Block* current);
    // Reader: keeps a block that nothing reads any more for the appender's next one.
    void Recycle(Block* block);
    // Offset of the first packet header at or after `from` in `size` bytes, or where
    // scanning resumes when there is none yet; `needed` is the byte count at which
    // scanning can get further.
    std::size_t FindHeader(const uint8_t* data, std::size_t size, std::size_t from, bool& complete,
                           std::size_t& needed) const;
    bool SaneSizes(const uint8_t* header) const;
    // True when a whole, sane header starts at `data`.
    bool HeaderAt(const uint8_t* data) const;
    void Consume(uint64_t head, std::size_t count);
    // Called by a packet that reads in place from this buffer: it is cleared or destroyed
    // (Release), or it needs its bytes for itself (GiveBack).
    void Release(const Packet& packet);
    void GiveBack(const Packet& packet);
    // Ends the in-place reading of the packet last handed out; it keeps its bytes.
    void EndLoan();
    // Frees the lent packet's block once the appender has moved on from it.
    void EndBlockLoan();
    // Stream position that must be reached for readPacket to get further.
    void WaitFor(uint64_t position);

    // Stream positions: bytes ever appended, and bytes ever consumed.
    std::atomic<uint64_t> tail_{0};
    std::atomic<uint64_t> head_{0};
    // The block being written, published for the reader; a block the reader gave back.
    std::atomic<Block*> current_{nullptr};
    std::atomic<Block*> spare_{nullptr};
    std::atomic<uint64_t> wanted_{0};
    std::atomic<int32_t> maxDataSize_{kDefaultMaxDataSize};
    // Appender only.
    Block* writing_ = nullptr;
    // Reader only: the block read last; how many unconsumed bytes hold no header; the
    // packet that reads in place, the block it reads, and whether the appender has left it.
    Block* reading_ = nullptr;
    std::size_t scanned_ = 0;
    const Packet* lent_ = nullptr;
    Block* lentBlock_ = nullptr;
    bool lentBlockLeft_ = false;
};

inline bool PacketBuffer::LendNextInPlace(Packet& packet, uint64_t tail) {
    const Block* block = reading_;
    if (lent_ != &packet || lentBlock_ != block || scanned_ != 0 ||
        current_.load(std::memory_order_acquire) != block) {
        return false;
    }
    const uint64_t head = head_.load(std::memory_order_relaxed);
    const uint8_t* bytes = block->bytes.get() + (head - block->base);
    if (tail - head < static_cast<uint64_t>(Packet::kHeaderSize) || !HeaderAt(bytes) ||
        Wire::Load<int32_t>(bytes + 3) > 0) {
        return false;
    }
    const int32_t dataBytes = Wire::Load<int32_t>(bytes + 7);
    const auto length =
        static_cast<std::size_t>(dataBytes) + Packet::kHeaderSize + Packet::kTailSize;
    if (tail - head < length || bytes[length - 2] != Packet::PACKET_END1 ||
        bytes[length - 1] != Packet::PACKET_END2) {
        return false;
    }
    packet.LendNext(bytes, static_cast<int32_t>(length), dataBytes);
    Consume(head, length);
    return true;
}

// A compressed size of 0 or less means the payload is stored plain; a negative data
// size, or either size above the limit, cannot be a packet.
inline bool PacketBuffer::SaneSizes(const uint8_t* header) const {
    const int32_t limit = maxDataSize_.load(std::memory_order_relaxed);
    const int32_t stored = Wire::Load<int32_t>(header + 3);
    const int32_t data = Wire::Load<int32_t>(header + 7);
    return stored <= limit && data >= 0 && data <= limit;
}

inline bool PacketBuffer::HeaderAt(const uint8_t* data) const {
    return data[0] == Packet::PACKET_START1 && data[1] == Packet::PACKET_START2 &&
           data[2] == Packet::PROTOCOL_VER && SaneSizes(data);
}

// Nothing can be found before a whole header has arrived behind the consumed bytes.
inline void PacketBuffer::Consume(uint64_t head, std::size_t count) {
    head_.store(head + count, std::memory_order_release);
    scanned_ = 0;
    WaitFor(head + count + Packet::kHeaderSize);
}

inline void PacketBuffer::WaitFor(uint64_t position) {
    wanted_.store(position, std::memory_order_relaxed);
}

}  // namespace Vorel
