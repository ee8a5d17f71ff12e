#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

enum class SoundChannel { Effects, Music };

// Mono samples in -1..1 at the mixer's rate.
struct SoundClip {
    std::vector<float> samples;
};

// Mixes named clips into interleaved stereo floats. Play is called on the frame
// thread, Mix on the audio thread; both lock.
class SoundMixer {
public:
    // Copies of one clip heard at once; a further start ends the oldest, so a burst of
    // the same sound does not pile up into one loud smear.
    static constexpr int kMaxVoicesPerClip = 3;

    explicit SoundMixer(int sampleRate) : sampleRate_(sampleRate) {}

    int SampleRate() const { return sampleRate_; }
    void AddClip(const std::string& name, SoundClip clip);
    bool HasClip(const std::string& name) const;

    // Starts a clip once on the effects channel, or as the looping music (replacing
    // the one playing). Returns false for an unknown name.
    bool Play(const std::string& name, float volume, SoundChannel channel);
    void StopMusic();
    // A muted channel is silent; muted music keeps its place, muted effects do not start.
    void SetMuted(SoundChannel channel, bool muted);
    bool Muted(SoundChannel channel) const;
    int ActiveVoices() const;

    void Mix(float* stereo, int frames);

private:
    struct Voice {
        const SoundClip* clip;
        size_t position;
        float volume;
        bool loop;
    };

    int sampleRate_;
    mutable std::mutex mutex_;
    std::map<std::string, SoundClip> clips_;
    std::vector<Voice> effects_;
    std::vector<Voice> music_;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

// The short, soft click used by UI buttons when no sound asset named "button" exists.
SoundClip MakeButtonClick(int sampleRate);

}  // namespace Engine
