#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Art {

// A RIFF WAVE file of 16-bit PCM mono samples: the header and the data.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);
// Writes EncodeWav to `file`; throws std::runtime_error naming the file when it cannot.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace Art
