/*
 * Builds objects on top of a factory's Create: getProtocol adds the defaults, and ReadPacket then
 * fills the object from a packet and drops it if payload bytes remain.
 */
#include "serialization/protocol_factory.hpp"

#include "platform/log/log.hpp"

namespace Vorel {

std::shared_ptr<Protocol> ProtocolFactory::getProtocol() const {
    auto object = Create();
    // A null from Create is passed on, so ReadPacket has to check again.
    if (object) {
        object->Init();
    }
    return object;
}

std::shared_ptr<Protocol> ProtocolFactory::ReadPacket(Packet& packet) const {
    auto object = getProtocol();
    if (!object) {
        return nullptr;
    }
    object->ReadPacket(packet);
    if (!WholePayloadRead(packet)) {
        return nullptr;
    }
    return object;
}

void ProtocolFactory::LogUnreadPayload(const Packet& packet) {
    Engine::Log::Info("Packet RemainSize is => " + std::to_string(packet.getReadRemindSize()));
}

}  // namespace Vorel
