// Throughput of PacketBuffer + createProtocol over an 8 MiB stream of table-like rows,
// each against a yardstick timed in the same process: memcpy of the same bytes in the
// same chunks, and lzf_decompress of the same payloads. Each side is timed several times,
// alternately, and the medians are compared.
#include <benchmark/benchmark.h>
#include <lzf.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/serialization/bench_rows.hpp"
#include "bench/support/median.hpp"
#include "platform/log/log.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"

namespace {

using Tycoon::Bench::Median;
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

constexpr std::size_t kStreamBytes = 8u << 20;
constexpr int kRounds = 5;

// The payloads of alternating station and level rows, as a writer produces them.
std::vector<std::vector<uint8_t>> MakePayloads(std::size_t streamBytes) {
    std::vector<std::vector<uint8_t>> payloads;
    Vorel::Packet packet;
    Bench::StationRow station;
    Bench::LevelRow level;
    std::size_t total = 0;
    for (int32_t i = 0; total < streamBytes; ++i) {
        if (i % 2 == 0) {
            station.Index = i;
            station.type = static_cast<int16_t>(i % 3 + 1);
            station.Name = "Station " + std::to_string(i % 9 + 1);
            station.Price = static_cast<int16_t>(i % 500);
            station.WritePacket(packet);
        } else {
            level.Index = i;
            level.Coin = i * 10;
            level.Ad = static_cast<int16_t>(i % 7);
            level.Time = static_cast<int16_t>(i % 60);
            level.WritePacket(packet);
        }
        packet.setValidPacket(true);
        const auto& buffer = packet.getPacketBuffer();
        const auto end = buffer.begin() + packet.getPacketSize() - Vorel::Packet::kTailSize;
        payloads.emplace_back(buffer.begin() + Vorel::Packet::kHeaderSize, end);
        total += payloads.back().size() + Vorel::Packet::kHeaderSize + Vorel::Packet::kTailSize;
    }
    return payloads;
}

void AppendInt32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// One packet around `stored`: plain when compressedSize is 0.
void AppendPacket(std::vector<uint8_t>& stream, const std::vector<uint8_t>& stored,
                  uint32_t compressedSize, uint32_t dataSize) {
    stream.insert(stream.end(), {0xFF, 0xFE, 0x01});
    AppendInt32(stream, compressedSize);
    AppendInt32(stream, dataSize);
    stream.insert(stream.end(), stored.begin(), stored.end());
    stream.insert(stream.end(), {0x01, 0xFE, 0xFF});
}

std::vector<uint8_t> PlainStream(const std::vector<std::vector<uint8_t>>& payloads) {
    std::vector<uint8_t> stream;
    for (const auto& payload : payloads) {
        AppendPacket(stream, payload, 0, static_cast<uint32_t>(payload.size()));
    }
    return stream;
}

std::vector<uint8_t> Compress(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> stored(payload.size() + 64);
    const unsigned int n = lzf_compress(payload.data(), static_cast<unsigned int>(payload.size()),
                                        stored.data(), static_cast<unsigned int>(stored.size()));
    stored.resize(n);
    return stored;
}

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Feeds the stream in chunks and turns every packet into its object; returns the objects.
std::size_t Decode(const std::vector<uint8_t>& stream, std::size_t chunk) {
    Vorel::PacketBuffer buffer;
    Vorel::Packet packet;
    std::size_t objects = 0;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        const std::size_t size = std::min(chunk, stream.size() - at);
        buffer.addBuffer(std::span(stream.data() + at, size), static_cast<int32_t>(size));
        while (buffer.readPacket(packet)) {
            objects += Vorel::ProtocolBroker::createProtocol(packet) != nullptr;
        }
    }
    return objects;
}

void CopyInChunks(const std::vector<uint8_t>& stream, std::vector<uint8_t>& copy,
                  std::size_t chunk) {
    benchmark::DoNotOptimize(chunk);  // one real memcpy call per chunk, even of one byte
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        std::memcpy(copy.data() + at, stream.data() + at, std::min(chunk, stream.size() - at));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(copy.data());
}

// Times the decoder and the yardstick alternately; reports both and their ratio.
void Compare(benchmark::State& state, const std::vector<uint8_t>& stream, std::size_t chunk,
             const std::function<void()>& yardstick, const char* ratioName) {
    Engine::Log::SetEcho(false);
    std::vector<double> decodeRuns, referenceRuns;
    std::size_t objects = 0;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            referenceRuns.push_back(Seconds(yardstick));
            decodeRuns.push_back(Seconds([&] { objects = Decode(stream, chunk); }));
        }
    }
    const double decode = Median(decodeRuns), reference = Median(referenceRuns);
    const auto bytes = static_cast<double>(stream.size());
    state.SetBytesProcessed(static_cast<int64_t>(stream.size()) * state.iterations());
    state.counters["MB/s"] = bytes / decode / 1e6;
    state.counters["ref_MB/s"] = bytes / reference / 1e6;
    state.counters[ratioName] = reference / decode * 100.0;
    state.counters["objects"] = static_cast<double>(objects);
}

const std::vector<std::vector<uint8_t>>& Payloads() {
    static const auto payloads = [] {
        benchrows_Init::Init();
        return MakePayloads(kStreamBytes);
    }();
    return payloads;
}

// Plain rows, 64 KiB chunks, against memcpy of the stream in the same chunks.
void BM_PlainRows64KiB(benchmark::State& state) {
    const auto stream = PlainStream(Payloads());
    std::vector<uint8_t> copy(stream.size());
    Compare(
        state, stream, kChunkBytes, [&] { CopyInChunks(stream, copy, kChunkBytes); },
        "pct_of_memcpy");
}

// The same rows LZF-compressed, against lzf_decompress of the same payloads.
void BM_CompressedRows64KiB(benchmark::State& state) {
    std::vector<std::vector<uint8_t>> stored;
    std::vector<uint8_t> stream;
    for (const auto& payload : Payloads()) {
        stored.push_back(Compress(payload));
        AppendPacket(stream, stored.back(), static_cast<uint32_t>(stored.back().size()),
                     static_cast<uint32_t>(payload.size()));
    }
    std::vector<uint8_t> out(Vorel::Packet::nMaxBufferSize);
    const auto decompressAll = [&] {
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const unsigned int n =
                lzf_decompress(stored[i].data(), static_cast<unsigned int>(stored[i].size()),
                               out.data(), static_cast<unsigned int>(Payloads()[i].size()));
            benchmark::DoNotOptimize(n);
            benchmark::ClobberMemory();
        }
    };
    Compare(state, stream, kChunkBytes, decompressAll, "pct_of_lzf");
}

// Plain rows one byte at a time, against one memcpy call per byte.
void BM_PlainRows1Byte(benchmark::State& state) {
    const auto stream = PlainStream(Payloads());
    std::vector<uint8_t> copy(stream.size());
    Compare(
        state, stream, 1, [&] { CopyInChunks(stream, copy, 1); }, "pct_of_memcpy");
}

}  // namespace

BENCHMARK(BM_PlainRows64KiB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompressedRows64KiB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRows1Byte)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
