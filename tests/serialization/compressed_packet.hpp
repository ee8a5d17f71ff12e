/*
 * Builds a complete packet by hand around an LZF-compressed payload, for tests of the reading
 * side.
 */
#pragma once

#include <gtest/gtest.h>
#include <lzf.h>

#include <cstdint>
#include <vector>

// A packet whose payload is stored LZF-compressed, made with liblzf's own compressor.
inline std::vector<uint8_t> CompressedPacket(const std::vector<uint8_t>& payload) {
    // `lzf_compress` returns 0 if its output does not fit; the spare bytes leave room for short
    // payloads that grow.
    std::vector<uint8_t> stored(payload.size() + 64);
    const unsigned int n = lzf_compress(payload.data(), static_cast<unsigned int>(payload.size()),
                                        stored.data(), static_cast<unsigned int>(stored.size()));
    EXPECT_GT(n, 0u);
    stored.resize(n);
    std::vector<uint8_t> bytes = {0xFF, 0xFE, 0x01};
    // Compressed size first, then original size, lowest byte first: 300 gives 0x2C, 0x01, 0, 0.
    for (const uint32_t size : {n, static_cast<uint32_t>(payload.size())}) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(size >> (8 * i)));
        }
    }
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    bytes.insert(bytes.end(), {0x01, 0xFE, 0xFF});
    return bytes;
}
