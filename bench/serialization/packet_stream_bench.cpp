// Throughput of PacketBuffer + createProtocol over a stream of table-like packets, in
// chunks of 1 B, 1 KiB and 64 KiB, at 8 MiB and 64 MiB (the cost must be linear), with
// the time of a memcpy of the same bytes in the same chunks as the yardstick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "bench/serialization/bench_rows.hpp"
#include "platform/log/log.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"

namespace {

std::vector<uint8_t> MakeStream(std::size_t bytes) {
    std::vector<uint8_t> stream;
    stream.reserve(bytes + 64);
    Vorel::Packet packet;
    Bench::StationRow station;
    Bench::LevelRow level;
    for (int32_t i = 0; stream.size() < bytes; ++i) {
        if (i % 2 == 0) {
            station.Index = i;
            station.type = static_cast<int16_t>(i % 3 + 1);
            station.Name = "Station " + std::to_string(i % 9 + 1);
            station.WritePacket(packet);
        } else {
            level.Index = i;
            level.Coin = i * 10;
            level.Time = static_cast<int16_t>(i % 60);
            level.WritePacket(packet);
        }
        packet.setValidPacket(true);
        const auto& buffer = packet.getPacketBuffer();
        stream.insert(stream.end(), buffer.begin(), buffer.begin() + packet.getPacketSize());
    }
    return stream;
}

double MemcpySeconds(const std::vector<uint8_t>& stream, std::size_t chunk) {
    std::vector<uint8_t> copy(stream.size());
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        std::memcpy(copy.data() + at, stream.data() + at, std::min(chunk, stream.size() - at));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(copy.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PacketStream(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    benchrows_Init::Init();
    const auto chunk = static_cast<std::size_t>(state.range(0));
    const auto stream = MakeStream(static_cast<std::size_t>(state.range(1)) << 20);
    double seconds = 0;
    std::size_t objects = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Vorel::PacketBuffer buffer;
        Vorel::Packet packet;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            const std::size_t size = std::min(chunk, stream.size() - at);
            buffer.addBuffer(std::span(stream.data() + at, size), static_cast<int32_t>(size));
            while (buffer.readPacket(packet)) {
                objects += Vorel::ProtocolBroker::createProtocol(packet) != nullptr;
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double iterations = static_cast<double>(state.iterations());
    const double memcpySeconds = MemcpySeconds(stream, chunk);
    state.SetBytesProcessed(static_cast<int64_t>(stream.size()) * state.iterations());
    state.counters["MB/s"] = static_cast<double>(stream.size()) * iterations / seconds / 1e6;
    state.counters["x_memcpy"] = seconds / iterations / memcpySeconds;
    state.counters["ns/byte"] = seconds / iterations / static_cast<double>(stream.size()) * 1e9;
    state.counters["objects"] = static_cast<double>(objects) / iterations;
}

}  // namespace

BENCHMARK(BM_PacketStream)
    ->ArgNames({"chunk", "MiB"})
    ->ArgsProduct({{1, 1024, 65536}, {8, 64}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
