#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "serialization/packet.hpp"
#include "serialization/protocol.hpp"

namespace Vorel {

// Creates the objects of one protocol type. The broker fills in the three fields when
// the factory is registered.
class ProtocolFactory {
public:
    int32_t protocolIndex = 0;
    std::string fileName;
    uint64_t idl_hash = 0;

    virtual ~ProtocolFactory() = default;

    virtual std::shared_ptr<Protocol> Create() const = 0;
    virtual std::string repository_id() const = 0;

    // A new object with its defaults.
    std::shared_ptr<Protocol> getProtocol() const;
    // A new object read from the packet's payload; none when the packet holds more bytes
    // than the object's fields. A payload shorter than the fields raises PacketError.
    // Generated factories do the same without the virtual calls of getProtocol.
    virtual std::shared_ptr<Protocol> ReadPacket(Packet& packet) const;

protected:
    // True when the object read the whole payload; otherwise logs what is left.
    static bool WholePayloadRead(const Packet& packet) {
        if (packet.getReadRemindSize() > 0) {
            LogUnreadPayload(packet);
            return false;
        }
        return true;
    }

private:
    static void LogUnreadPayload(const Packet& packet);
};

}  // namespace Vorel
