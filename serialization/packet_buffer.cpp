#include "serialization/packet_buffer.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "serialization/wire.hpp"

namespace Vorel {
namespace {

// A new block holds at least this many bytes, and at least twice what it must take in,
// so bytes are copied into a new block about once per block's worth of stream.
constexpr std::size_t kBlockSize = 4096;
// A freed block larger than this goes back to the system rather than being reused.
constexpr std::size_t kKeptBlockSize = std::size_t{1024} * 1024;

}  // namespace

// The lent packet copies its bytes before any block goes. spare_ is deleted last because EndLoan
// and Adopt may both put a block there.
PacketBuffer::~PacketBuffer() {
    EndLoan();
    if (Block* current = current_.load(std::memory_order_acquire)) {
        Adopt(current);
        delete current;
    }
    delete spare_.load(std::memory_order_acquire);
}

// Drops everything appended so far by moving head_ up to tail_; the blocks stay in use. A packet
// still reading in place keeps its contents.
void PacketBuffer::Init() {
    EndLoan();
    head_.store(tail_.load(std::memory_order_acquire), std::memory_order_release);
    scanned_ = 0;
    wanted_.store(0, std::memory_order_relaxed);
}

bool PacketBuffer::addBuffer(std::span<const uint8_t> pBuff, int32_t size) {
    // A negative size counts as 0. With size 10 and a span of 6 bytes, 6 are copied and 4 zeros
    // follow.
    const auto count = static_cast<std::size_t>(std::max(size, 0));
    const std::size_t present = std::min(count, pBuff.size());
    const uint64_t tail = tail_.load(std::memory_order_relaxed);
    Block* block = writing_;
    if (block == nullptr || tail + count > block->base + block->capacity) {
        block = StartBlock(tail, count);
    }
    uint8_t* at = block->bytes.get() + (tail - block->base);
    if (present == 1) {
        *at = pBuff[0];
    } else if (present > 0) {
        std::memcpy(at, pBuff.data(), present);
    }
    if (count > present) {
        std::memset(at + present, 0, count - present);
    }
    // The release store comes after the bytes are written, so a reader that sees the new tail also
    // sees the bytes before it.
    tail_.store(tail + count, std::memory_order_release);
    return true;
}

// Unconsumed bytes are copied from the old block, which the reader cannot free while it is still
// current_. If the reader consumes more meanwhile, the copy merely holds some bytes it will skip.
// With 3000 bytes kept and 2000 to add, a new block gets a capacity of 10000.
PacketBuffer::Block* PacketBuffer::StartBlock(uint64_t tail, std::size_t count) {
    const uint64_t head = head_.load(std::memory_order_acquire);
    const auto kept = static_cast<std::size_t>(tail - head);
    std::unique_ptr<Block> fresh(spare_.exchange(nullptr, std::memory_order_acquire));
    if (!fresh || fresh->capacity < kept + count) {
        fresh = std::make_unique<Block>();
        fresh->capacity = std::max(kBlockSize, 2 * (kept + count));
        fresh->bytes.reset(new uint8_t[fresh->capacity]);
    }
    Block* old = writing_;
    if (kept > 0) {
        std::memcpy(fresh->bytes.get(), old->bytes.get() + (head - old->base), kept);
    }
    fresh->base = head;
    // The block must be complete, link included, before current_ is stored, since the reader may
    // adopt it right away.
    fresh->previous = old;
    writing_ = fresh.release();
    current_.store(writing_, std::memory_order_release);
    return writing_;
}

// Several blocks may have been started since the last read, so the whole chain is walked. A lent
// block is only marked as left, and EndBlockLoan recycles it later.
void PacketBuffer::Adopt(Block* current) {
    for (Block* block = current->previous; block != nullptr;) {
        // Read before Recycle, which clears the link and may delete the block or pass it to the
        // appender.
        Block* older = block->previous;
        if (block == lentBlock_) {
            lentBlockLeft_ = true;
        } else {
            Recycle(block);
        }
        block = older;
    }
    current->previous = nullptr;
    reading_ = current;
}

void PacketBuffer::Recycle(Block* block) {
    block->previous = nullptr;
    if (block->capacity <= kKeptBlockSize) {
        // Only one spare is kept: the exchange returns the previous one, which is then deleted. A
        // block above the limit skips this and is deleted itself.
        block = spare_.exchange(block, std::memory_order_acq_rel);
    }
    delete block;
}

bool PacketBuffer::ReadNext(Packet& packet) {
    if (packet.lender_ != nullptr && packet.lender_ != this) {
        // Ends the loan at the other stream, which would otherwise go on tracking a packet that
        // now belongs here.
        packet.clear();
    }
    // Bytes before the tail are in the block published before it, or in a later one.
    const uint64_t tail = tail_.load(std::memory_order_acquire);
    Block* block = current_.load(std::memory_order_acquire);
    if (block != reading_) {
        Adopt(block);
    }
    const uint64_t head = head_.load(std::memory_order_relaxed);
    if (head == tail) {
        return false;
    }
    const uint8_t* data = block->bytes.get() + (head - block->base);
    const auto size = static_cast<std::size_t>(tail - head);
    std::size_t at = 0;
    // Most often the stream holds nothing but packets, and the next one starts right here.
    if (scanned_ > 0 || size < Packet::kHeaderSize || !HeaderAt(data)) {
        bool complete = false;
        std::size_t needed = 0;
        at = FindHeader(data, size, scanned_, complete, needed);
        // Kept across calls so that garbage already searched is not scanned again; the offset
        // counts from head_.
        scanned_ = at;
        if (!complete) {
            WaitFor(head + needed);
            return false;
        }
    }
    const uint8_t* bytes = data + at;
    const int32_t stored = Wire::Load<int32_t>(bytes + 3);
    const int32_t dataBytes = Wire::Load<int32_t>(bytes + 7);
    const int64_t payload = stored > 0 ? stored : dataBytes;
    // The sizes have passed SaneSizes, so payload is not negative. A plain packet of 20 data bytes
    // has length 20 + 11 + 3 = 34.
    const auto length = static_cast<std::size_t>(payload + Packet::kHeaderSize + Packet::kTailSize);
    if (size - at < length) {
        WaitFor(head + at + length);
        return false;
    }
    // The packet is overwritten now, so nothing reads a block in place any more.
    if (lent_ == &packet) {
        // Its old bytes are dropped without a copy, and EndLoan then only has the block left to
        // free. Any other packet holding the loan gets its bytes copied there.
        packet.ForgetView();
        lent_ = nullptr;
    }
    EndLoan();
    const auto packetLength = static_cast<int32_t>(length);
    if (bytes[length - 2] == Packet::PACKET_END1 && bytes[length - 1] == Packet::PACKET_END2) {
        if (stored <= 0) {
            packet.LendPlain(this, bytes, packetLength, dataBytes);
            lent_ = &packet;
            lentBlock_ = block;
            Consume(head, at + length);
            return true;
        }
        if (!Packet::mEnableEncrypt) {
            // Throws on damaged data before Consume runs, so head_ does not move.
            packet.TakeCompressed(bytes, packetLength, stored, dataBytes);
            Consume(head, at + length);
            return true;
        }
    }
    int32_t used = 0;
    if (stored > 0) {
        // Checked in place and decompressed into the packet's own array.
        packet.ViewReceived(nullptr, bytes, packetLength);
        used = packet.isValidPacket();
        // The view survives only when the end markers were wrong. No loan covers it, so the bytes
        // are copied before the block can be reused.
        if (packet.view_ != nullptr) {
            packet.KeepViewedBytes();
        }
    } else {
        packet.ViewReceived(this, bytes, packetLength);
        lent_ = &packet;
        lentBlock_ = block;
        used = packet.isValidPacket();
    }
    if (used > 0) {
        Consume(head, at + static_cast<std::size_t>(used));
        return true;
    }
    // Complete but with wrong end markers: drop it and the garbage before it.
    Consume(head, at + static_cast<std::size_t>(packet.getPacketSize()));
    return false;
}

std::size_t PacketBuffer::FindHeader(const uint8_t* data, std::size_t size, std::size_t from,
                                     bool& complete, std::size_t& needed) const {
    complete = false;
    std::size_t pos = from;
    while (pos + 3 <= size) {
        if (data[pos] != Packet::PACKET_START1) {
            // Stops two bytes early so that a hit has both following bytes present: with size 10
            // and pos 0 it searches offsets 0 to 7.
            const void* hit = std::memchr(data + pos, Packet::PACKET_START1, size - 2 - pos);
            if (hit == nullptr) {
                break;
            }
            pos = static_cast<std::size_t>(static_cast<const uint8_t*>(hit) - data);
        }
        if (data[pos + 1] == Packet::PACKET_START2 && data[pos + 2] == Packet::PROTOCOL_VER) {
            if (pos + Packet::kHeaderSize > size) {
                needed = pos + Packet::kHeaderSize;
                return pos;
            }
            if (SaneSizes(data + pos)) {
                complete = true;
                return pos;
            }
        }
        // Moves one byte, not a whole header, because a real header may start inside a rejected
        // one.
        ++pos;
    }
    // The last two bytes may still become the start of a header.
    needed = size + 1;
    // With 10 bytes and no header, scanning resumes at 8, since FF FE there may be completed by
    // the next byte.
    return std::max(from, size >= 2 ? size - 2 : 0);
}

void PacketBuffer::EndLoan() {
    if (lent_ != nullptr) {
        // The copy must come before EndBlockLoan, which may hand the block to the appender for
        // overwriting.
        lent_->KeepViewedBytes();
        lent_ = nullptr;
    }
    EndBlockLoan();
}

void PacketBuffer::EndBlockLoan() {
    // A block not yet left is still the one being read, and a later Adopt takes care of it.
    if (lentBlockLeft_) {
        Recycle(lentBlock_);
    }
    lentBlock_ = nullptr;
    lentBlockLeft_ = false;
}

// For a packet that no longer needs its bytes: nothing is copied, unlike in GiveBack.
void PacketBuffer::Release(const Packet& packet) {
    packet.ForgetView();
    if (lent_ == &packet) {
        lent_ = nullptr;
        EndBlockLoan();
    }
}

void PacketBuffer::GiveBack(const Packet& packet) {
    packet.KeepViewedBytes();
    if (lent_ == &packet) {
        lent_ = nullptr;
        EndBlockLoan();
    }
}

void PacketBuffer::SetMaxDataSize(int32_t limit) {
    if (limit < 0) {
        throw std::invalid_argument("the largest packet payload cannot be negative");
    }
    maxDataSize_.store(limit, std::memory_order_relaxed);
    // The wait may be for a packet that the new limit refuses, so the next readPacket has to judge
    // its header again.
    wanted_.store(0, std::memory_order_relaxed);
}

int32_t PacketBuffer::MaxDataSize() const {
    return maxDataSize_.load(std::memory_order_relaxed);
}

std::size_t PacketBuffer::BufferedSize() const {
    // head_ is read first: tail_ never falls below a head seen earlier, so the difference cannot
    // wrap around.
    const uint64_t head = head_.load(std::memory_order_acquire);
    return static_cast<std::size_t>(tail_.load(std::memory_order_acquire) - head);
}

}  // namespace Vorel
