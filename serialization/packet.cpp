#include "serialization/packet.hpp"

#include <lzf.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/log/log.hpp"
#include "serialization/errors.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/wire.hpp"

namespace Vorel {
namespace {

// One LZF back reference (at most 3 bytes) expands to at most 264 bytes, so no valid
// stream grows by more than this factor; a header claiming more cannot decompress.
constexpr int64_t kMaxLzfExpansion = 88;

// Stored bytes copied out before decompression (and decryption), kept for the thread's
// next packet unless they were many.
thread_local std::vector<uint8_t> tStoredCopy;

// The returned pointer lasts until the next call on the same thread or until
// ReleaseDecompressionCopy, so use it at once.
const uint8_t* CopyForDecompression(const uint8_t* stored, int32_t size) {
    tStoredCopy.assign(stored, stored + size);
    Packet::DoDecrypt(tStoredCopy);
    return tStoredCopy.data();
}

void ReleaseDecompressionCopy() {
    constexpr std::size_t kKept = std::size_t{64} * 1024;
    if (tStoredCopy.capacity() > kKept) {
        std::vector<uint8_t>().swap(tStoredCopy);
    }
}

}  // namespace

Packet::Packet() {
    Reset();
}

// NOLINTNEXTLINE(performance-noexcept-move-constructor): may copy the viewed bytes (see packet.hpp)
Packet::Packet(Packet&& other) {
    *this = std::move(other);
}

// NOLINTNEXTLINE(performance-noexcept-move-constructor): may copy the viewed bytes (see packet.hpp)
Packet& Packet::operator=(Packet&& other) {
    if (this != &other) {
        clear();
        other.OwnBytes();
        packetStartPosition = other.packetStartPosition;
        packetEndPosition = other.packetEndPosition;
        buffer = std::move(other.buffer);
        compressSize = other.compressSize;
        dataSize = other.dataSize;
        dataField = other.dataField;
        readPosition = other.readPosition;
        writePosition = other.writePosition;
        endOfDataField = other.endOfDataField;
        receivedSize = other.receivedSize;
        readLimit_ = other.readLimit_;
    }
    return *this;
}

Packet::~Packet() {
    // Without this the stream would keep a pointer to a destroyed packet and later try to copy
    // bytes into it.
    if (lender_ != nullptr) {
        lender_->Release(*this);
    }
}

Packet::Packet(EmptyTag, const Packet& /*ignored*/) : Packet() {}

void Packet::clear() {
    // Release must come before Reset: it ends the loan and nulls lender_, which Reset leaves
    // alone.
    if (lender_ != nullptr) {
        lender_->Release(*this);
    }
    Reset();
}

void Packet::Reset() {
    view_ = nullptr;
    StartPositions(0, kHeaderSize);
    buffer.Init();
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
    OwnBytes();
    buffer.Relpace(writePosition, bytes, size);
    writePosition += size;
    receivedSize += size;
}

// Completes the header and appends the tail. With 5 payload bytes writePosition is 16, the data
// size becomes 5, the tail goes to 16..18 and getPacketSize gives 19. An empty payload throws.
// Past position 8092 (8192 - 100) it returns false with the sizes set but no tail written.
bool Packet::setValidPacket(bool /*bCompress*/) {
    OwnBytes();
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

// The read limit stays at the end of the header here, since endOfDataField moves only once
// isValidPacket has accepted the packet.
void Packet::copyToBuffer(std::span<const uint8_t> bytes) {
    OwnBytes();
    buffer.Relpace(0, bytes, static_cast<int32_t>(bytes.size()));
    receivedSize = static_cast<int32_t>(bytes.size());
    UpdateReadLimit();
}

// Returns the packet's length as received, or 0 when it is incomplete or its end markers are
// wrong. A bad header throws instead.
int32_t Packet::isValidPacket() {
    if (!isValidPacketHeader()) {
        Engine::Log::Console("isValidPacketHeader() == false ");
        throw PacketError("packet header is not FF FE 01: the bytes are not a packet of version 1");
    }
    return isValidPacketTail();
}

bool Packet::isValidPacketHeader() const {
    const uint8_t* start = Bytes() + packetStartPosition;
    return receivedSize - packetStartPosition >= 3 && start[0] == PACKET_START1 &&
           start[1] == PACKET_START2 && start[2] == PROTOCOL_VER;
}

int32_t Packet::isValidPacketTail() {
    const int32_t stored = GetCompressSize();
    const int32_t data = GetDataSize();
    const bool compressed = stored > 0;
    // This is the payload length as received. With stored 100 and data 400, 114 bytes must be
    // present and 114 is returned, although the payload afterwards ends at 411. The bound below
    // keeps the 11 + n + 3 additions within int32_t.
    const int64_t n = compressed ? stored : data;
    // A negative or impossible length never completes; it must not index the buffer.
    if (n < 0 || n > std::numeric_limits<int32_t>::max() - kHeaderSize - kTailSize) {
        return 0;
    }
    packetEndPosition = dataField + static_cast<int32_t>(n);
    if (receivedSize < packetEndPosition + kTailSize) {
        return 0;
    }
    if (Bytes()[packetEndPosition + 1] != PACKET_END1 ||
        Bytes()[packetEndPosition + 2] != PACKET_END2) {
        return 0;
    }
    if (compressed) {
        if (lender_ != nullptr) {
            // Decompress drops the view without telling the lender, so the loan has to end here
            // first.
            OwnBytes();
        }
        Decompress(stored, data);
        packetEndPosition = dataField + data;
    }
    // This must precede UpdateReadLimit, which never lets reads go beyond endOfDataField.
    endOfDataField = dataField + data;
    UpdateReadLimit();
    return static_cast<int32_t>(n) + kHeaderSize + kTailSize;
}

// The packet's own array receives the header and the decompressed payload. Bytes that
// PacketBuffer lets it check in place are decompressed straight from the stream; its own
// stored bytes (which the payload overwrites) and bytes to decrypt are copied out first.
void Packet::Decompress(int32_t storedSize, int32_t dataBytes) {
    const uint8_t* source = Bytes() + dataField;
    const bool copied = view_ == nullptr || mEnableEncrypt;
    if (copied) {
        source = CopyForDecompression(source, storedSize);
    }
    // Remembered before view_ is cleared: a non-null header tells DecompressBehind that the own
    // array still lacks the header bytes.
    const uint8_t* header = view_;
    view_ = nullptr;
    const bool done = DecompressBehind(header, source, storedSize, dataBytes);
    // Done before a failure is raised, so a large scratch copy is not kept after a damaged packet
    // either.
    if (copied) {
        ReleaseDecompressionCopy();
    }
    if (!done) {
        DecompressFailed(storedSize, dataBytes);
    }
}

// Drops view and lender without notifying anyone, so the caller must have ended the packet's loan.
// Until decompression succeeds the read limit stays at the header, leaving nothing readable after
// a failure.
void Packet::TakeCompressed(const uint8_t* bytes, int32_t size, int32_t storedSize,
                            int32_t dataBytes) {
    view_ = nullptr;
    lender_ = nullptr;
    StartPositions(size, kHeaderSize);
    packetEndPosition = kHeaderSize + storedSize;
    if (!DecompressBehind(bytes, bytes + kHeaderSize, storedSize, dataBytes)) {
        DecompressFailed(storedSize, dataBytes);
    }
    packetEndPosition = kHeaderSize + dataBytes;
    endOfDataField = packetEndPosition;
    readLimit_ = packetEndPosition;
}

bool Packet::DecompressBehind(const uint8_t* header, const uint8_t* source, int32_t storedSize,
                              int32_t dataBytes) {
    // Checked before the array grows, so a false header cannot force a huge allocation: 10 stored
    // bytes allow at most 880 data bytes. The product is computed in 64 bits.
    const bool fits = dataBytes > 0 && dataBytes <= storedSize * kMaxLzfExpansion &&
                      dataBytes <= std::numeric_limits<int32_t>::max() - dataField;
    uint8_t* out = nullptr;
    if (header != nullptr) {
        // The header is copied even when the sizes are refused, so the packet's size fields can
        // still be read after the failure.
        uint8_t* own = buffer.Rewrite(kHeaderSize + (fits ? dataBytes : 0));
        std::memcpy(own, header, kHeaderSize);
        out = own + kHeaderSize;
    } else if (fits) {
        out = buffer.WritableRange(dataField, dataBytes);
    }
    if (!fits) {
        return false;
    }
    const unsigned int produced = lzf_decompress(source, static_cast<unsigned int>(storedSize), out,
                                                 static_cast<unsigned int>(dataBytes));
    // lzf_decompress returns 0 on an error; output shorter than announced is refused as well.
    if (produced != 0 && produced == static_cast<unsigned int>(dataBytes)) {
        return true;
    }
    if (header != nullptr) {
        // Clears whatever a failed decompression left behind the header.
        std::memset(out, 0, static_cast<std::size_t>(dataBytes));
    }
    return false;
}

void Packet::DecompressFailed(int32_t storedSize, int32_t dataBytes) {
    Engine::Log::Console("decompress Failure");
    throw PacketError("LZF payload of " + std::to_string(storedSize) +
                      " bytes did not decompress to the announced " + std::to_string(dataBytes) +
                      " bytes: the packet is damaged");
}

// The sum is taken in 64 bits because an announced size near the int32_t maximum would overflow. A
// size of -20 gives 11 - 20 = -9, clamped to 0; that lies before readPosition, so even a zero-byte
// Take fails.
void Packet::UpdateReadLimit() {
    const int64_t announced = static_cast<int64_t>(dataField) + GetDataSize();
    readLimit_ = static_cast<int32_t>(std::clamp<int64_t>(
        std::min<int64_t>(announced, endOfDataField), 0, std::numeric_limits<int32_t>::max()));
}

void Packet::OwnBytes() const {
    if (view_ == nullptr) {
        return;
    }
    // A lender has to do the copying itself, so that it also forgets the loan and can free the
    // block.
    if (lender_ != nullptr) {
        lender_->GiveBack(*this);
    } else {
        KeepViewedBytes();
    }
}

// Any earlier loan must be over, as lender_ is simply overwritten. The header must be present,
// because UpdateReadLimit reads the data size through the new view.
void Packet::ViewReceived(PacketBuffer* lender, const uint8_t* bytes, int32_t size) {
    Reset();
    view_ = bytes;
    lender_ = lender;
    receivedSize = size;
    UpdateReadLimit();
}

// Copies header and tail along with the payload, so every stored position stays valid. Pointers
// obtained from Take before this still point into the old memory.
void Packet::KeepViewedBytes() const {
    const uint8_t* viewed = view_;
    view_ = nullptr;
    lender_ = nullptr;
    buffer.Init();
    buffer.Relpace(0, std::span(viewed, static_cast<std::size_t>(receivedSize)), receivedSize);
}

void Packet::ReadFailed(int32_t size) const {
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
    // Take throws before anything is assigned, so a failed read leaves both the output and
    // readPosition unchanged.
    const uint8_t* at = Take(size);
    bytes.assign(at, at + size);
}

void Packet::readData(std::span<uint8_t> out) {
    const auto size = static_cast<int32_t>(out.size());
    const uint8_t* at = Take(size);
    std::copy_n(at, size, out.begin());
}

// Returns true or throws; it never returns false.
bool Packet::isReadPosition() const {
    if (readPosition == dataField) {
        return true;
    }
    Engine::Log::Console("not read buffer position... (Packet:%x) ");
    throw PacketError("the packet has already been read from: clear it before reusing it");
}

// Header fields lie within the first 11 bytes, which every packet holds.
int32_t Packet::ReadInt32(int32_t position) const {
    return Wire::Load<int32_t>(Bytes() + position);
}

// Stores the lowest byte first: 300 (0x12C) becomes 2C 01 00 00. Shifting the unsigned form keeps
// negative values well defined.
void Packet::WriteInt32(int32_t position, int32_t value) {
    OwnBytes();
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        buffer.Set(position + i, static_cast<uint8_t>(bits >> (8 * i)));
    }
}

}  // namespace Vorel
