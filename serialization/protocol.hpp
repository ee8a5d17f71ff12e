#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "serialization/packet.hpp"
#include "serialization/utf16.hpp"
#include "serialization/wire.hpp"

namespace Vorel {

class ProtocolFactory;

// Base of every serializable object. A packet's payload is the 18-byte object header
// (int16 object index, int64 tag, uint64 set hash) followed by the object's fields,
// each in the fixed little-endian encodings of the typed writers below.
class Protocol {
public:
    static constexpr int32_t kObjectHeaderSize = 18;

    // The object's tag, carried in the object header (a transaction number, or 0).
    int64_t m_nTag = 0;

    Protocol() = default;
    Protocol(const Protocol&) = default;
    Protocol& operator=(const Protocol&) = default;
    virtual ~Protocol() = default;

    virtual std::shared_ptr<Protocol> Create() const = 0;
    virtual std::string repository_id() const = 0;
    virtual void Init() = 0;
    virtual std::shared_ptr<ProtocolFactory> factoryObject() const = 0;
    virtual void WritePacket(Packet& packet) const = 0;
    virtual void ReadPacket(Packet& packet) = 0;

    static std::shared_ptr<Protocol> CreateInstance() { return nullptr; }

    static void Write(Packet& packet, bool value);
    // A character travels as its low 8 bits.
    static void Write(Packet& packet, char16_t value);
    static void Write(Packet& packet, uint8_t value);
    static void Write(Packet& packet, int16_t value);
    static void Write(Packet& packet, uint16_t value);
    static void Write(Packet& packet, int32_t value);
    static void Write(Packet& packet, uint32_t value);
    static void Write(Packet& packet, int64_t value);
    static void Write(Packet& packet, uint64_t value);
    static void Write(Packet& packet, float value);
    static void Write(Packet& packet, double value);
    // int32 byte count, then the UTF-16LE code units of the (UTF-8) text.
    static void Write(Packet& packet, std::string_view value);
    static void Write(Packet& packet, const char* value) { Write(packet, std::string_view(value)); }
    // Restarts the packet and writes the object header of `value`.
    static void Write(Packet& packet, const Protocol& value);

    // Fixed-width values are read in place, inline.
    static void Read(Packet& packet, bool& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, char16_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, uint8_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, int16_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, uint16_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, int32_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, uint32_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, int64_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, uint64_t& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, float& value) { ReadFixed(packet, value); }
    static void Read(Packet& packet, double& value) { ReadFixed(packet, value); }
    // Decodes the UTF-16LE text straight into `value`, reusing its storage.
    static void Read(Packet& packet, std::string& value) {
        int32_t byteCount = 0;
        Read(packet, byteCount);
        ReadText(packet, byteCount, value);
    }
    // The text of a string whose byte count has been read already.
    static void ReadText(Packet& packet, int32_t byteCount, std::string& value) {
        const uint8_t* bytes = packet.Take(byteCount);
        Utf16LeToUtf8(std::span(bytes, static_cast<std::size_t>(byteCount)), value);
    }

    // Reads a list's int32 element count. Every element takes at least one byte, so a
    // count that is negative or larger than the unread payload is rejected.
    static int32_t ReadCount(Packet& packet);

private:
    template <typename T>
    static void ReadFixed(Packet& packet, T& value) {
        value = Wire::Load<T>(packet.Take(Wire::kSize<T>));
    }
};

}  // namespace Vorel
