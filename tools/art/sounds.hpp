#pragma once

#include <string>
#include <vector>

namespace Art {

inline constexpr int kSoundRate = 44100;

struct SoundArt {
    std::string name;
    std::vector<float> samples;  // mono, -1..1, at kSoundRate
};

// The game's sounds, synthesised: "button" (a short soft click), "coin" (a two-note
// chime), "levelup" (a rising arpeggio), "open" (a box lid's whoosh and sparkle) and
// "boost" (a rising sweep).
std::vector<SoundArt> SynthesizeSounds();

}  // namespace Art
