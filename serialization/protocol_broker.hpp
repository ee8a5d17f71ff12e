#pragma once

#include <atomic>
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
    // Every set's factories in list order. A registration publishes a new table and keeps
    // the old ones, so lookups read the current table without a lock.
    struct FactoryTable {
        std::vector<std::pair<uint64_t, std::vector<const ProtocolFactory*>>> sets;
    };

    ProtocolBroker() = default;
    // The factory at that position of the set, or null (with a console line when the set
    // exists but the position is outside it).
    static const ProtocolFactory* FindFactory(int16_t nObjectIndex, uint64_t hash_value);

    std::mutex mutex_;
    std::unordered_map<uint64_t, std::vector<std::shared_ptr<ProtocolFactory>>> m_NamedContainer;
    std::vector<std::unique_ptr<const FactoryTable>> tables_;
    static inline std::atomic<const FactoryTable*> current_{nullptr};
};

}  // namespace Vorel
