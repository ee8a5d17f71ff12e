/*
 * Plays named mono clips by adding them into a stereo float buffer. Play turns a clip into a
 * voice, Mix advances the voices by the frames asked for and drops the finished ones, and one
 * mutex covers clips, voices and mute flags. A voice points at its clip inside the map instead of
 * copying samples; std::map never moves its elements, so adding other clips leaves running voices
 * valid.
 */
#include "platform/sdl/sound_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void SoundMixer::AddClip(const std::string& name, SoundClip clip) {
    std::lock_guard lock(mutex_);
    // Storing under a known name replaces the samples in place, so a voice already on that clip
    // carries on in the new ones at its old position; Mix's bounds check covers a shorter
    // replacement.
    clips_[name] = std::move(clip);
}

bool SoundMixer::HasClip(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return clips_.contains(name);
}

// True means the name is known, not that something sounds: with effects muted it starts nothing
// and still returns true.
bool SoundMixer::Play(const std::string& name, float volume, SoundChannel channel) {
    std::lock_guard lock(mutex_);
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        return false;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (channel == SoundChannel::Music) {
        music_.assign(1, Voice{&it->second, 0, volume, true});
    } else if (!effectsMuted_) {
        const SoundClip* clip = &it->second;
        const auto same = [clip](const Voice& v) { return v.clip == clip; };
        // Voices are appended, so the first match is the oldest. With three of a clip running, a
        // fourth start erases that one and the count stays at 3.
        if (std::count_if(effects_.begin(), effects_.end(), same) >= kMaxVoicesPerClip) {
            effects_.erase(std::find_if(effects_.begin(), effects_.end(), same));
        }
        effects_.push_back(Voice{clip, 0, volume, false});
    }
    return true;
}

void SoundMixer::StopMusic() {
    std::lock_guard lock(mutex_);
    music_.clear();
}

void SoundMixer::SetMuted(SoundChannel channel, bool muted) {
    std::lock_guard lock(mutex_);
    if (channel == SoundChannel::Music) {
        musicMuted_ = muted;
    } else {
        effectsMuted_ = muted;
        if (muted) {
            // Dropped rather than silenced, so unmuting does not bring back the tails of old
            // effects.
            effects_.clear();
        }
    }
}

bool SoundMixer::Muted(SoundChannel channel) const {
    std::lock_guard lock(mutex_);
    return channel == SoundChannel::Music ? musicMuted_ : effectsMuted_;
}

int SoundMixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(effects_.size() + music_.size());
}

void SoundMixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    auto mixVoices = [&](std::vector<Voice>& voices, bool silent) {
        for (auto& v : voices) {
            const auto& samples = v.clip->samples;
            for (int f = 0; f < frames && !samples.empty(); ++f) {
                if (v.position >= samples.size()) {
                    if (!v.loop) {
                        break;
                    }
                    v.position = 0;
                }
                // A silent voice still advances, which is how muted music keeps its place.
                float s = silent ? 0.0f : samples[v.position] * v.volume;
                float* frame = stereo + static_cast<std::ptrdiff_t>(f) * 2;
                frame[0] += s;
                frame[1] += s;
                ++v.position;
            }
        }
        std::erase_if(
            voices, [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
    };
    mixVoices(effects_, false);
    mixVoices(music_, musicMuted_);
    for (int i = 0; i < frames * 2; ++i) {
        // Voices add up without scaling, so two at 0.8 reach 1.6 and are cut to 1.0 here.
        stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    }
}

SoundClip MakeButtonClick(int sampleRate) {
    // A 70 ms sine blip gliding down from 1200 Hz to 700 Hz with a fast attack and an
    // exponential tail.
    const int count = sampleRate * 70 / 1000;
    SoundClip clip;
    clip.samples.resize(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double freq = 700.0 + 500.0 * std::exp(-t * 60.0);
        // The phase is summed step by step because the pitch changes with every sample; the sine
        // then stays continuous through the glide.
        phase += 2.0 * std::numbers::pi * freq / sampleRate;
        double attack = std::min(1.0, t / 0.003);
        double envelope = attack * std::exp(-t * 55.0);
        clip.samples[i] = static_cast<float>(0.5 * envelope * std::sin(phase));
    }
    return clip;
}

}  // namespace Engine
