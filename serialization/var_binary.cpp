/*
 * Clears, copies and transfers a byte block whose length does not travel, so writing and reading
 * both depend on kSize.
 */
#include "serialization/var_binary.hpp"

#include <algorithm>

namespace IDL {

void VarBinary::Init() {
    std::fill(elementVector.begin(), elementVector.end(), uint8_t{0});
}

void VarBinary::CopyFrom(const VarBinary& other) {
    elementVector = other.elementVector;
}

void VarBinary::Write(Vorel::Packet& packet, const VarBinary& value) {
    packet.writeData(value.elementVector, kSize);
}

void VarBinary::Read(Vorel::Packet& packet, VarBinary& value) {
    // The vector gets its full length before packet data is read into it.
    value.elementVector.resize(kSize);
    packet.readData(value.elementVector);
}

}  // namespace IDL
