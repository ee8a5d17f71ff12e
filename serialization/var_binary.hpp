#pragma once

#include <cstdint>
#include <vector>

#include "serialization/packet.hpp"

namespace IDL {

// A fixed block of 65536 bytes, written in full and without a count.
class VarBinary {
public:
    static constexpr int32_t kSize = 65536;

    std::vector<uint8_t> elementVector = std::vector<uint8_t>(kSize, 0);

    void Init();
    void CopyFrom(const VarBinary& other);
    bool Compare(const VarBinary& other) const { return elementVector == other.elementVector; }
    static void Write(Vorel::Packet& packet, const VarBinary& value);
    static void Read(Vorel::Packet& packet, VarBinary& value);
};

}  // namespace IDL
