#include "serialization/packet_buffer.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Vorel {
namespace {

// Consumed bytes are dropped from the front once they are at least this many and at
// least half the buffer, so every byte is moved at most once on average.
constexpr std::size_t kCompactThreshold = 4096;

int32_t ReadInt32(const uint8_t* bytes) {
    return static_cast<int32_t>(
        static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
        static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

}  // namespace

void PacketBuffer::Init() {
    std::lock_guard lock(mutex_);
    _Buffer.clear();
    head_ = 0;
    scanned_ = 0;
}

bool PacketBuffer::addBuffer(std::span<const uint8_t> pBuff, int32_t size) {
    const auto wanted = static_cast<std::size_t>(std::max(size, 0));
    const std::size_t present = std::min(wanted, pBuff.size());
    std::lock_guard lock(mutex_);
    _Buffer.insert(_Buffer.end(), pBuff.begin(),
                   pBuff.begin() + static_cast<std::ptrdiff_t>(present));
    _Buffer.resize(_Buffer.size() + (wanted - present), 0);
    return true;
}

bool PacketBuffer::readPacket(Packet& packet) {
    std::lock_guard lock(mutex_);
    if (head_ == _Buffer.size()) {
        return false;
    }
    bool complete = false;
    const std::size_t at = FindHeader(head_ + scanned_, complete);
    scanned_ = at - head_;
    if (!complete) {
        return false;
    }
    const uint8_t* header = _Buffer.data() + at;
    const int32_t stored = ReadInt32(header + 3);
    const int64_t payload = stored > 0 ? stored : ReadInt32(header + 7);
    const auto length = static_cast<std::size_t>(payload + Packet::kHeaderSize + Packet::kTailSize);
    if (_Buffer.size() - at < length) {
        return false;
    }
    packet.clear();
    packet.copyToBuffer(std::span(header, length));
    const int32_t used = packet.isValidPacket();
    if (used > 0) {
        Consume(scanned_ + static_cast<std::size_t>(used));
        return true;
    }
    // Complete but with wrong end markers: drop it and the garbage before it.
    Consume(scanned_ + static_cast<std::size_t>(packet.getPacketSize()));
    return false;
}

std::size_t PacketBuffer::FindHeader(std::size_t from, bool& complete) const {
    complete = false;
    const std::size_t end = _Buffer.size();
    const uint8_t* data = _Buffer.data();
    std::size_t pos = from;
    while (pos + 3 <= end) {
        const void* hit = std::memchr(data + pos, Packet::PACKET_START1, end - 2 - pos);
        if (hit == nullptr) {
            break;
        }
        pos = static_cast<std::size_t>(static_cast<const uint8_t*>(hit) - data);
        if (data[pos + 1] == Packet::PACKET_START2 && data[pos + 2] == Packet::PROTOCOL_VER) {
            if (pos + Packet::kHeaderSize > end) {
                return pos;
            }
            if (SaneHeader(pos)) {
                complete = true;
                return pos;
            }
        }
        ++pos;
    }
    // The last two bytes may still become the start of a header.
    return std::max(from, end >= 2 ? end - 2 : 0);
}

bool PacketBuffer::SaneHeader(std::size_t at) const {
    const int32_t stored = ReadInt32(_Buffer.data() + at + 3);
    const int32_t data = ReadInt32(_Buffer.data() + at + 7);
    return stored >= 0 && data >= 0 && stored <= maxDataSize_ && data <= maxDataSize_;
}

void PacketBuffer::Consume(std::size_t count) {
    head_ += count;
    scanned_ = 0;
    if (head_ >= _Buffer.size()) {
        _Buffer.clear();
        head_ = 0;
    } else if (head_ >= kCompactThreshold && head_ * 2 >= _Buffer.size()) {
        _Buffer.erase(_Buffer.begin(), _Buffer.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

void PacketBuffer::SetMaxDataSize(int32_t limit) {
    if (limit < 0) {
        throw std::invalid_argument("the largest packet payload cannot be negative");
    }
    std::lock_guard lock(mutex_);
    maxDataSize_ = limit;
}

int32_t PacketBuffer::MaxDataSize() const {
    std::lock_guard lock(mutex_);
    return maxDataSize_;
}

std::size_t PacketBuffer::BufferedSize() const {
    std::lock_guard lock(mutex_);
    return _Buffer.size() - head_;
}

}  // namespace Vorel
