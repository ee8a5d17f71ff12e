// Feeds arbitrary bytes in arbitrary chunks through PacketBuffer and createProtocol.
// Every error must be a SerializationError; anything else, or a sanitizer report, is a bug.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "platform/log/log.hpp"
#include "serialization/errors.hpp"
#include "serialization/idlbase.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"
#include "tests/serialization/idltest.hpp"

namespace {

bool Setup() {
    Engine::Log::SetEcho(false);
    idlbase_Init::Init();
    idltest_Init::Init();
    return true;
}

void Drain(Vorel::PacketBuffer& stream, Vorel::Packet& packet) {
    try {
        while (stream.readPacket(packet)) {
            try {
                Vorel::ProtocolBroker::createProtocol(packet);
            } catch (const Vorel::SerializationError&) {
                // A body that does not match its object: the caller logs and moves on.
            }
        }
    } catch (const Vorel::SerializationError&) {
        // A payload that does not decompress stays buffered; a reader resets the stream.
        stream.Init();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    (void)ready;
    FuzzedDataProvider input(data, size);
    Vorel::PacketBuffer stream;
    stream.SetMaxDataSize(input.ConsumeIntegralInRange<int32_t>(0, 1 << 20));
    Vorel::Packet packet;
    while (input.remaining_bytes() > 0) {
        const auto chunk = input.ConsumeIntegralInRange<std::size_t>(1, 512);
        const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(chunk);
        stream.addBuffer(bytes, static_cast<int32_t>(bytes.size()));
        Drain(stream, packet);
    }
    return 0;
}
