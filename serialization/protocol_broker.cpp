/*
 * Finds the factory for a set hash and object index, and uses it to turn a received packet into an
 * object. Registration works under a mutex on the owning container, then publishes a complete
 * read-only copy of it as a table behind an atomic pointer. The packet path reads that table
 * without locking, while getProtocolFactory takes the mutex and searches the container itself.
 * Registration has to come before the packets that need it, since an unknown set yields no object.
 */
#include "serialization/protocol_broker.hpp"

#include "platform/log/log.hpp"
#include "serialization/errors.hpp"
#include "serialization/utf16.hpp"

namespace Vorel {
namespace {

[[gnu::cold, gnu::noinline]] void LogOutsideTheSet(int16_t index, std::size_t count,
                                                   uint64_t hash) {
    Engine::Log::Console("object index " + std::to_string(index) + " is outside the " +
                         std::to_string(count) + " factories of set hash " + std::to_string(hash));
}

// Out of line and cold, so that the per-packet path keeps a small frame.
[[gnu::cold, gnu::noinline]] void LogUnreadPacket(const Packet& packet, int16_t objectIndex,
                                                  int64_t tag, uint64_t hash) {
    Engine::Log::Error("Packet Error => ObjIndex[" + std::to_string(objectIndex) + "] nTag[" +
                       std::to_string(tag) + "] Hash[" + std::to_string(hash) + "]");
    std::string raw = "Packet RawData => ";
    for (const uint8_t byte : packet.getPacketBuffer()) {
        raw += std::to_string(byte);
        raw += ',';
    }
    Engine::Log::Error(raw);
}

}  // namespace

ProtocolBroker& ProtocolBroker::Instance() {
    // Constructed on first use, once, even when several threads arrive together.
    static ProtocolBroker selfInstance;
    return selfInstance;
}

std::shared_ptr<ProtocolFactory> ProtocolBroker::registProtocolFactory(
    const std::string& filename, int32_t index, std::shared_ptr<ProtocolFactory> factory) {
    if (!factory) {
        throw ProtocolError("cannot register a missing factory for set " + filename);
    }
    auto& broker = Instance();
    std::lock_guard lock(broker.mutex_);
    const uint64_t hash = PJWHash(filename);
    // The position in this list is what lookups use, not the index argument: the third factory of
    // a set is found at position 2. The two agree only if the set is registered in order from 0.
    broker.m_NamedContainer[hash].push_back(factory);
    factory->protocolIndex = index;
    factory->fileName = filename;
    factory->idl_hash = hash;
    auto table = std::make_unique<FactoryTable>();
    // The whole table is rebuilt each time, so a published one is never modified. Its raw pointers
    // stay valid because m_NamedContainer holds the owning shared_ptrs.
    for (const auto& [setHash, factories] : broker.m_NamedContainer) {
        auto& set = table->sets.emplace_back(setHash, std::vector<const ProtocolFactory*>());
        for (const auto& each : factories) {
            set.second.push_back(each.get());
        }
    }
    // The release store pairs with the acquire load in FindFactory: a reader that sees this
    // pointer also sees the filled table and the factory fields set above.
    current_.store(table.get(), std::memory_order_release);
    broker.tables_.push_back(std::move(table));
    return factory;
}

uint32_t ProtocolBroker::PJWHash(std::string_view str) {
    uint32_t h = 0;
    for (const char16_t c : Utf8ToUtf16(str)) {
        // For "ab", 'a' gives 97 * 13 = 1261, then 'b' gives 1261 * 16 + 98 * 13 = 21450.
        h = (h << 4) + static_cast<uint32_t>(c) * 13u;
        const uint32_t g = h & 0xF0000000u;
        if (g != 0) {
            // Folds the top four bits into bits 4 to 7 and clears them, so the hash stays below
            // 2^28: 0x12345678 becomes 0x02345668.
            h = (h & 0x0FFFFFFFu) ^ (g >> 24);
        }
    }
    return h;
}

// The locked counterpart of FindFactory, for callers that need shared ownership of the factory. An
// unknown set returns null silently; a bad index is logged as well.
std::shared_ptr<ProtocolFactory> ProtocolBroker::getProtocolFactory(int16_t nObjectIndex,
                                                                    uint64_t hash_value) {
    auto& broker = Instance();
    std::lock_guard lock(broker.mutex_);
    const auto it = broker.m_NamedContainer.find(hash_value);
    if (it == broker.m_NamedContainer.end()) {
        return nullptr;
    }
    const auto& factories = it->second;
    if (nObjectIndex < 0 || static_cast<std::size_t>(nObjectIndex) >= factories.size()) {
        LogOutsideTheSet(nObjectIndex, factories.size(), hash_value);
        return nullptr;
    }
    return factories[static_cast<std::size_t>(nObjectIndex)];
}

inline const ProtocolFactory* ProtocolBroker::FindFactory(int16_t nObjectIndex,
                                                          uint64_t hash_value) {
    const FactoryTable* table = current_.load(std::memory_order_acquire);
    if (table == nullptr) {
        return nullptr;
    }
    // A linear scan over the sets; hashes are unique here because the table is built from a map
    // keyed by them.
    for (const auto& [hash, factories] : table->sets) {
        if (hash != hash_value) {
            continue;
        }
        // The sign is tested first, since a negative index cast to size_t would become a huge
        // value.
        if (nObjectIndex < 0 || static_cast<std::size_t>(nObjectIndex) >= factories.size()) {
            LogOutsideTheSet(nObjectIndex, factories.size(), hash_value);
            return nullptr;
        }
        return factories[static_cast<std::size_t>(nObjectIndex)];
    }
    return nullptr;
}

std::shared_ptr<Protocol> ProtocolBroker::createProtocol(Packet& packet) {
    int16_t objectIndex = 0;
    int64_t tag = 0;
    uint64_t hash = 0;
    // Takes the header in one step when possible, with the fields at offsets 0, 2 and 10 (2 + 8).
    // The other branch reads the same fields in the same order, one by one.
    if (const uint8_t* header = packet.TryTake(Protocol::kObjectHeaderSize)) {
        objectIndex = Wire::Load<int16_t>(header);
        tag = Wire::Load<int64_t>(header + 2);
        hash = Wire::Load<uint64_t>(header + 10);
    } else {
        Protocol::Read(packet, objectIndex);
        Protocol::Read(packet, tag);
        Protocol::Read(packet, hash);
    }

    const ProtocolFactory* factory = FindFactory(objectIndex, hash);
    if (!factory) {
        return nullptr;
    }
    auto object = factory->ReadPacket(packet);
    if (!object) {
        LogUnreadPacket(packet, objectIndex, tag, hash);
        return nullptr;
    }
    // Set last, so that neither Init nor the field reads can overwrite the header's tag.
    object->m_nTag = tag;
    return object;
}

std::shared_ptr<Protocol> ProtocolBroker::createProtocol(const Protocol& protocol) {
    const auto factory = protocol.factoryObject();
    if (!factory) {
        throw ProtocolError(protocol.repository_id() +
                            " has no registered factory: run its object set's registration "
                            "routine first");
    }
    // The argument serves only to find the factory; none of its field values are copied.
    return factory->getProtocol();
}

}  // namespace Vorel
