#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "serialization/packet.hpp"

namespace Vorel {

// Reassembles packets from a byte stream that arrives in arbitrary chunks. One thread
// may append while another extracts. The cost is linear in the bytes passing through:
// each byte is scanned for a header once, and only whole packets are copied out.
class PacketBuffer {
public:
    // Headers announcing more payload than this (or a negative size) are not packets.
    static constexpr int32_t kDefaultMaxDataSize = 16 * 1024 * 1024;

    PacketBuffer() = default;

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
    // The first packet header at or after `from`, or the end when there is none yet.
    std::size_t FindHeader(std::size_t from, bool& complete) const;
    bool SaneHeader(std::size_t at) const;
    void Consume(std::size_t count);

    mutable std::mutex mutex_;
    std::vector<uint8_t> _Buffer;
    // Unconsumed bytes start at head_; the first scanned_ of them hold no header.
    std::size_t head_ = 0;
    std::size_t scanned_ = 0;
    int32_t maxDataSize_ = kDefaultMaxDataSize;
};

}  // namespace Vorel
