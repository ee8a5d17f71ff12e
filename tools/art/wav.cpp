/*
 * Turns float samples into a mono 16-bit PCM WAV file. EncodeWav builds the whole file in memory,
 * a 44-byte header followed by the samples, and WriteWav saves those bytes in one go. The sizes in
 * the header are worked out from the sample count before any sample is written.
 */
#include "tools/art/wav.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace Art {
namespace {

void Put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Writes the low byte first whatever the host's byte order: 44100, or 0xAC44, in 4 bytes becomes
// 44 AC 00 00.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // Counts the bytes after this field: the 44-byte header less the first 8, plus the samples.
    PutLittle(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    PutLittle(out, 16, 4);  // format chunk size
    PutLittle(out, 1, 2);   // PCM
    PutLittle(out, 1, 2);   // mono
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    PutLittle(out, 2, 2);                                           // bytes per frame
    PutLittle(out, 16, 2);                                          // bits per sample
    Put(out, "data");
    PutLittle(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps the product within 16 bits: 1.5 becomes 32767, and -0.5 rounds to
        // -16384.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        PutLittle(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples,
              int sampleRate) {
    const std::vector<std::uint8_t> bytes = EncodeWav(samples, sampleRate);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one check after the write catches
    // it too.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string() +
                                 "; check that the folder exists and is writable");
    }
}

}  // namespace Art
