#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "serialization/packet.hpp"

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
        if (tail_.load(std::memory_order_acquire) < wanted_.load(std::memory_order_relaxed)) {
            return false;
        }
        return ReadNext(packet);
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

}  // namespace Vorel
