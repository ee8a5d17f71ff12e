/*
 * Synthesizes the short effect clips as float samples. Each clip function starts from a silent
 * buffer of fixed length, mixes tones, filtered noise or a swept wave into it, and hands it to a
 * finishing step that sets the loudness and fades the end. Levels inside a clip therefore matter
 * only relative to each other. The noise starts from a fixed seed in each clip, so its sequence
 * repeats from run to run.
 */
#include "tools/art/sounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSoundRate), 0.0f);
}

float Time(size_t i) {
    return static_cast<float>(i) / kSoundRate;
}

// A bell-like tone: a sine with a soft octave and fifth, a quick attack and an
// exponential decay, added into `out` from `start` seconds.
void AddTone(std::vector<float>& out, float start, float frequency, float length, float volume,
             float decay) {
    const size_t first = static_cast<size_t>(start * kSoundRate);
    const size_t count = static_cast<size_t>(length * kSoundRate);
    // Stops at the end of the buffer, so a tone longer than the clip is cut rather than extending
    // it.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = Time(i);
        // Ramps up over 4 ms, since starting at full level would click.
        const float attack = std::min(1.0f, t / 0.004f);
        const float envelope = attack * std::exp(-t * decay);
        const float wave = std::sin(kTau * frequency * t) +
                           0.3f * std::sin(kTau * 2 * frequency * t) +
                           0.12f * std::sin(kTau * 3 * frequency * t);
        out[first + i] += volume * envelope * wave;
    }
}

// Deterministic white noise.
class Noise {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in this kind of generator. The 24 left fit a
        // float exactly and map to -1 up to just below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state_ = 0x2545f491u;
};

// Scales the clip so its loudest sample is `peak`, and fades its last milliseconds.
std::vector<float> Finish(std::vector<float> samples, float peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent clip gets gain 0 instead of a division by zero.
    const float gain = loudest > 0 ? peak / loudest : 0.0f;
    // Limited to the clip's length, so a very short clip fades over all its samples.
    const size_t fade = std::min(samples.size(), static_cast<size_t>(0.005f * kSoundRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t left = samples.size() - i;
        const float tail = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
        samples[i] *= gain * tail;
    }
    return samples;
}

std::vector<float> Button() {
    std::vector<float> out = Silence(0.07f);
    Noise noise;
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        // A simple low-pass filter: each step moves 35% of the way to the new noise sample, which
        // dulls the hiss.
        low += 0.35f * (noise.Next() - low);
        const float tick = low * std::exp(-t * 400);
        // The pitch falls as the phase is (1400 - 5000t)t, whose rate of change is 1400 - 10000t:
        // 1400 Hz at the start and about 700 at 0.07 s.
        const float body = std::sin(kTau * (1400 - 5000 * t) * t) * std::exp(-t * 70);
        out[i] = 0.35f * tick + body * std::min(1.0f, t / 0.001f);
    }
    return Finish(std::move(out), 0.6f);
}

std::vector<float> Coin() {
    std::vector<float> out = Silence(0.45f);
    AddTone(out, 0.0f, 987.77f, 0.12f, 0.6f, 18);  // B5
    AddTone(out, 0.07f, 1318.5f, 0.38f, 0.8f, 9);  // E6
    return Finish(std::move(out), 0.7f);
}

std::vector<float> LevelUp() {
    std::vector<float> out = Silence(0.8f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.08 s apart and overlap. The last one rings longest, from 0.24 to 0.74 s,
        // within the 0.8 s clip.
        AddTone(out, 0.08f * static_cast<float>(i), notes[i], i == 3 ? 0.5f : 0.25f, 0.7f,
                i == 3 ? 6.0f : 12.0f);
    }
    AddTone(out, 0.32f, 1318.5f, 0.45f, 0.3f, 7);
    return Finish(std::move(out), 0.7f);
}

std::vector<float> Open() {
    std::vector<float> out = Silence(0.7f);
    Noise noise;
    float band = 0, low = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.3f * kSoundRate); ++i) {
        const float t = Time(i);
        // A whoosh: noise through a filter that opens while the lid flies up.
        const float cut = 0.05f + 0.5f * (t / 0.3f);
        low += cut * (noise.Next() - low);
        // Follows the filtered noise more slowly, so low - band removes the deep part and leaves a
        // middle band.
        band += cut * (low - band);
        // Half a sine wave, zero at both ends, so the noise swells and dies away without a step.
        const float envelope = std::sin(std::numbers::pi_v<float> * t / 0.3f);
        out[i] += 0.6f * (low - band) * envelope;
    }
    const float sparkle[] = {1567.98f, 2093.0f, 2637.02f, 3135.96f};  // G6 C7 E7 G7
    for (int i = 0; i < 4; ++i) {
        // The last two tones run past 0.7 s and are cut there; the closing fade smooths the cut.
        AddTone(out, 0.18f + 0.05f * static_cast<float>(i), sparkle[i], 0.45f, 0.25f, 10);
    }
    return Finish(std::move(out), 0.7f);
}

std::vector<float> Boost() {
    std::vector<float> out = Silence(0.45f);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Time(i);
        // Sweeps two octaves, from 220 Hz up to 880 Hz at the end.
        const float frequency = 220 * std::pow(4.0f, t / 0.45f);
        // Phase is summed in cycles because the frequency keeps changing; multiplying the current
        // frequency by t would push the pitch higher than intended.
        phase += frequency / kSoundRate;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        // Doubling the phase puts the square wave an octave above the saw.
        const float square = std::sin(kTau * phase * 2) > 0 ? 0.4f : -0.4f;
        const float envelope = std::min(1.0f, t / 0.02f) * (1 - t / 0.45f);
        out[i] = (0.5f * saw + 0.3f * square + 0.4f * std::sin(kTau * phase)) * envelope;
    }
    float smooth = 0;
    for (float& s : out) {
        // Low-pass over the finished mix, softening the sharp jumps of the saw and square waves.
        smooth += 0.25f * (s - smooth);
        s = smooth;
    }
    return Finish(std::move(out), 0.6f);
}

}  // namespace

std::vector<SoundArt> SynthesizeSounds() {
    return {{"button", Button()},
            {"coin", Coin()},
            {"levelup", LevelUp()},
            {"open", Open()},
            {"boost", Boost()}};
}

}  // namespace Art
