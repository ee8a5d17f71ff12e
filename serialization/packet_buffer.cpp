#include "serialization/packet_buffer.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "serialization/wire.hpp"

namespace Vorel {
namespace {

// Consumed bytes are dropped from the front once they are at least this many and at
// least half the buffer, so every byte is moved at most once on average.
constexpr std::size_t kCompactThreshold = 4096;

}  // namespace

PacketBuffer::~PacketBuffer() {
    std::lock_guard lock(mutex_);
    EndLoan();
}

void PacketBuffer::Init() {
    std::lock_guard lock(mutex_);
    EndLoan();
    _Buffer.clear();
    head_ = 0;
    scanned_ = 0;
    dropped_ = 0;
    appended_.store(0, std::memory_order_release);
    wanted_.store(0, std::memory_order_relaxed);
}

bool PacketBuffer::addBuffer(std::span<const uint8_t> pBuff, int32_t size) {
    const auto wanted = static_cast<std::size_t>(std::max(size, 0));
    const std::size_t present = std::min(wanted, pBuff.size());
    std::lock_guard lock(mutex_);
    if (lent_ == nullptr) {
        if (head_ == _Buffer.size() ||
            (head_ >= kCompactThreshold && head_ * 2 >= _Buffer.size())) {
            Compact();
        }
    } else if (_Buffer.size() + wanted > _Buffer.capacity()) {
        // A packet still reads the old bytes in place: move the unconsumed ones to a new
        // buffer and keep the old one until that packet is done.
        std::vector<uint8_t> moved;
        moved.reserve(std::max<std::size_t>(2 * (_Buffer.size() - head_ + wanted), 1024));
        moved.assign(_Buffer.begin() + static_cast<std::ptrdiff_t>(head_), _Buffer.end());
        retired_.push_back(std::move(_Buffer));
        _Buffer = std::move(moved);
        dropped_ += head_;
        head_ = 0;
    }
    if (present == 1) {
        _Buffer.push_back(pBuff[0]);
    } else {
        _Buffer.insert(_Buffer.end(), pBuff.begin(),
                       pBuff.begin() + static_cast<std::ptrdiff_t>(present));
    }
    _Buffer.resize(_Buffer.size() + (wanted - present), 0);
    appended_.store(dropped_ + _Buffer.size(), std::memory_order_release);
    return true;
}

bool PacketBuffer::readPacket(Packet& packet) {
    if (appended_.load(std::memory_order_acquire) < wanted_.load(std::memory_order_relaxed)) {
        return false;
    }
    if (packet.lender_ != nullptr && packet.lender_ != this) {
        packet.clear();
    }
    std::lock_guard lock(mutex_);
    if (head_ == _Buffer.size()) {
        return false;
    }
    bool complete = false;
    std::size_t needed = 0;
    std::size_t at = FindHeader(head_ + scanned_, complete, needed);
    scanned_ = at - head_;
    if (!complete) {
        WaitFor(needed);
        return false;
    }
    const int32_t stored = Wire::Load<int32_t>(_Buffer.data() + at + 3);
    const int64_t payload = stored > 0 ? stored : Wire::Load<int32_t>(_Buffer.data() + at + 7);
    const auto length = static_cast<std::size_t>(payload + Packet::kHeaderSize + Packet::kTailSize);
    if (_Buffer.size() - at < length) {
        WaitFor(at + length);
        return false;
    }
    // The packet is overwritten now, so nothing reads this buffer in place any more.
    if (lent_ == &packet) {
        packet.ForgetView();
        lent_ = nullptr;
    }
    EndLoan();
    if (head_ >= kCompactThreshold && head_ * 2 >= _Buffer.size()) {
        at -= head_;
        Compact();
    }
    const uint8_t* bytes = _Buffer.data() + at;
    int32_t used = 0;
    if (stored > 0) {
        // Checked in place and decompressed into the packet's own array, under the lock.
        packet.ViewReceived(nullptr, bytes, static_cast<int32_t>(length));
        used = packet.isValidPacket();
        if (packet.view_ != nullptr) {
            packet.KeepViewedBytes();
        }
    } else {
        packet.ViewReceived(this, bytes, static_cast<int32_t>(length));
        lent_ = &packet;
        used = packet.isValidPacket();
    }
    if (used > 0) {
        Consume(scanned_ + static_cast<std::size_t>(used));
        return true;
    }
    // Complete but with wrong end markers: drop it and the garbage before it.
    Consume(scanned_ + static_cast<std::size_t>(packet.getPacketSize()));
    return false;
}

std::size_t PacketBuffer::FindHeader(std::size_t from, bool& complete, std::size_t& needed) const {
    complete = false;
    const std::size_t end = _Buffer.size();
    const uint8_t* data = _Buffer.data();
    std::size_t pos = from;
    while (pos + 3 <= end) {
        if (data[pos] != Packet::PACKET_START1) {
            const void* hit = std::memchr(data + pos, Packet::PACKET_START1, end - 2 - pos);
            if (hit == nullptr) {
                break;
            }
            pos = static_cast<std::size_t>(static_cast<const uint8_t*>(hit) - data);
        }
        if (data[pos + 1] == Packet::PACKET_START2 && data[pos + 2] == Packet::PROTOCOL_VER) {
            if (pos + Packet::kHeaderSize > end) {
                needed = pos + Packet::kHeaderSize;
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
    needed = end + 1;
    return std::max(from, end >= 2 ? end - 2 : 0);
}

// A compressed size of 0 or less means the payload is stored plain; a negative data
// size, or either size above the limit, cannot be a packet.
bool PacketBuffer::SaneHeader(std::size_t at) const {
    const int32_t stored = Wire::Load<int32_t>(_Buffer.data() + at + 3);
    const int32_t data = Wire::Load<int32_t>(_Buffer.data() + at + 7);
    return stored <= maxDataSize_ && data >= 0 && data <= maxDataSize_;
}

void PacketBuffer::Consume(std::size_t count) {
    head_ += count;
    scanned_ = 0;
    wanted_.store(0, std::memory_order_relaxed);
}

void PacketBuffer::Compact() {
    _Buffer.erase(_Buffer.begin(), _Buffer.begin() + static_cast<std::ptrdiff_t>(head_));
    dropped_ += head_;
    head_ = 0;
}

void PacketBuffer::WaitFor(std::size_t bufferSize) {
    wanted_.store(dropped_ + bufferSize, std::memory_order_relaxed);
}

void PacketBuffer::EndLoan() {
    if (lent_ != nullptr) {
        lent_->KeepViewedBytes();
        lent_ = nullptr;
    }
    retired_.clear();
}

void PacketBuffer::Release(const Packet& packet) {
    std::lock_guard lock(mutex_);
    packet.ForgetView();
    if (lent_ == &packet) {
        lent_ = nullptr;
        retired_.clear();
    }
}

void PacketBuffer::GiveBack(const Packet& packet) {
    std::lock_guard lock(mutex_);
    if (lent_ == &packet) {
        lent_ = nullptr;
        retired_.clear();
    }
    packet.KeepViewedBytes();
}

void PacketBuffer::SetMaxDataSize(int32_t limit) {
    if (limit < 0) {
        throw std::invalid_argument("the largest packet payload cannot be negative");
    }
    std::lock_guard lock(mutex_);
    maxDataSize_ = limit;
    wanted_.store(0, std::memory_order_relaxed);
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
