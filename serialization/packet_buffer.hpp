#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "serialization/packet.hpp"

namespace Vorel {

// Reassembles packets from a byte stream that arrives in arbitrary chunks. One thread
// may append while another extracts; Init and destruction belong to the extracting
// thread. The cost is linear in the bytes passing through: each byte is scanned for a
// header once, a plain packet is read in place from this buffer (until the next
// readPacket), and nothing is scanned again until enough bytes have arrived to complete
// what is waiting.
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
    bool readPacket(Packet& packet);

    void SetMaxDataSize(int32_t limit);
    int32_t MaxDataSize() const;
    // Bytes received and not yet consumed.
    std::size_t BufferedSize() const;

private:
    friend class Packet;

    // The first packet header at or after `from`, or where scanning resumes when there is
    // none yet; `needed` is the buffer size at which scanning can get further.
    std::size_t FindHeader(std::size_t from, bool& complete, std::size_t& needed) const;
    bool SaneHeader(std::size_t at) const;
    void Consume(std::size_t count);
    // Drops consumed bytes from the front, when no packet reads them in place.
    void Compact();
    // Called by a packet that reads in place from this buffer: it is cleared or destroyed
    // (Release), or it needs its bytes for itself (GiveBack).
    void Release(const Packet& packet);
    void GiveBack(const Packet& packet);
    // Ends the in-place reading of the packet last handed out; it keeps its bytes.
    void EndLoan();
    // Stream position (bytes ever appended) as of which readPacket can get further.
    void WaitFor(std::size_t bufferSize);

    mutable std::mutex mutex_;
    std::vector<uint8_t> _Buffer;
    // Unconsumed bytes start at head_; the first scanned_ of them hold no header.
    std::size_t head_ = 0;
    std::size_t scanned_ = 0;
    int32_t maxDataSize_ = kDefaultMaxDataSize;
    // The packet that reads in place from _Buffer, and buffers replaced while it did.
    const Packet* lent_ = nullptr;
    std::vector<std::vector<uint8_t>> retired_;
    // Bytes ever appended, and how many must have been for readPacket to get further;
    // readPacket compares them without taking the lock.
    uint64_t dropped_ = 0;
    std::atomic<uint64_t> appended_{0};
    std::atomic<uint64_t> wanted_{0};
};

}  // namespace Vorel
