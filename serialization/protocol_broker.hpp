#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "serialization/packet.hpp"
#include "serialization/protocol.hpp"
#include "serialization/protocol_factory.hpp"

namespace Vorel {

// The process-wide registry of factories, by object set (its name's hash) and object
// index. A set's factories are registered once each, in ascending index order from 0:
// the index in a header is looked up as a position in the set's list.
class ProtocolBroker {
public:
    static ProtocolBroker& Instance();

    static std::shared_ptr<ProtocolFactory> registProtocolFactory(
        const std::string& filename, int32_t index, std::shared_ptr<ProtocolFactory> factory);
    // P. J. Weinberger's hash over the UTF-16 code units, each multiplied by 13.
    static uint32_t PJWHash(std::string_view str);
    // Reads the object header and the object from a packet that passed isValidPacket.
    // None when the set or index is unknown or the payload is longer than the object.
    static std::shared_ptr<Protocol> createProtocol(Packet& packet);
    // A new, initialised object of the same type as `protocol`.
    static std::shared_ptr<Protocol> createProtocol(const Protocol& protocol);
    static std::shared_ptr<ProtocolFactory> getProtocolFactory(int16_t nObjectIndex,
                                                               uint64_t hash_value);

private:
    ProtocolBroker() = default;

    std::mutex mutex_;
    std::unordered_map<uint64_t, std::vector<std::shared_ptr<ProtocolFactory>>> m_NamedContainer;
};

}  // namespace Vorel
