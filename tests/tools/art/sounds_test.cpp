/*
 * Tests the WAV encoder byte by byte and the synthesized sounds by their loudness, length and
 * ending. Little and Tag read numbers and chunk names straight from the encoded bytes, so the
 * header is checked without a second WAV parser. The sounds are judged as float samples, before
 * any encoding.
 */
#include "tools/art/sounds.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "tools/art/wav.hpp"

namespace Art {
namespace {

// Goes from the last byte to the first, since the highest comes last: 44 AC 00 00 in hex gives
// 0xAC44, or 44100. The caller makes sure that the bytes exist.
std::uint32_t Little(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    }
    return v;
}

std::string Tag(const std::vector<std::uint8_t>& b, size_t at) {
    // Chunk names have no terminating zero, so the length of 4 has to be given.
    return std::string(reinterpret_cast<const char*>(&b[at]), 4);
}

TEST(WavTest, HeaderDescribes16BitMonoPcm) {
    const std::vector<float> samples{0.0f, 1.0f, -1.0f, 0.5f, 2.0f};
    const auto wav = EncodeWav(samples, 44100);
    // A header of 44 bytes and five samples of 2 bytes. The reads below reach up to byte 53, so a
    // wrong size ends the test here.
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself: 54 - 8 = 46.
    EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Little(wav, 16, 4), 16u);
    EXPECT_EQ(Little(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(Little(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(Little(wav, 24, 4), 44100u);
    // Bytes per second: 44100 samples of 2 bytes.
    EXPECT_EQ(Little(wav, 28, 4), 88200u);
    EXPECT_EQ(Little(wav, 32, 2), 2u);
    EXPECT_EQ(Little(wav, 34, 2), 16u);
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Little(wav, 40, 4), 10u);
    // Samples, little-endian, clamped to the 16-bit range.
    EXPECT_EQ(static_cast<std::int16_t>(Little(wav, 44, 2)), 0);
    EXPECT_EQ(static_cast<std::int16_t>(Little(wav, 46, 2)), 32767);
    // The scale is 32767 both ways, so -1 doesn't become -32768. The cast restores the sign that
    // Little's unsigned result lacks. Below, 0.5 gives 16383.5, rounded to 16384, and 2.0 is cut
    // to full scale.
    EXPECT_EQ(static_cast<std::int16_t>(Little(wav, 48, 2)), -32767);
    EXPECT_EQ(static_cast<std::int16_t>(Little(wav, 50, 2)), 16384);
    EXPECT_EQ(static_cast<std::int16_t>(Little(wav, 52, 2)), 32767);
}

TEST(SoundsTest, EverySoundIsAudibleInRangeAndEndsSilently) {
    const auto sounds = SynthesizeSounds();
    std::vector<std::string> names;
    for (const SoundArt& sound : sounds) {
        SCOPED_TRACE(sound.name);
        names.push_back(sound.name);
        ASSERT_FALSE(sound.samples.empty());
        float peak = 0;
        for (float s : sound.samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.8f);
        // A sound cut off away from zero would end in an audible click.
        EXPECT_NEAR(sound.samples.back(), 0.0f, 1e-3f);
        EXPECT_LT(sound.samples.size(), static_cast<size_t>(kSoundRate));  // under a second
    }
    // The order matters too, since the check below takes the first sound as the button.
    EXPECT_EQ(names, (std::vector<std::string>{"button", "coin", "levelup", "open", "boost"}));
    // The button click is short.
    EXPECT_LT(sounds.front().samples.size(), static_cast<size_t>(kSoundRate / 10));
}

TEST(SoundsTest, SynthesisIsRepeatable) {
    const auto first = SynthesizeSounds(), second = SynthesizeSounds();
    for (size_t i = 0; i < first.size(); ++i) {
        // The samples must match exactly, so any random element has to start from the same state
        // on each run.
        EXPECT_EQ(first[i].samples, second[i].samples) << first[i].name;
    }
}

}  // namespace
}  // namespace Art
