/*
 * Plays named sounds by feeding a SoundMixer's output to an SDL audio device. Play and PlayMusic
 * first call Ensure, which loads and decodes a clip on its first use and remembers names that
 * failed; the mixer then starts a voice, and SDL pulls the mixed samples through MixCallback.
 * Clips are converted once to the mixer's sample rate, so the constructor settles that rate before
 * a clip is loaded. The mixer exists even without a device, so the playing methods need no check
 * for one.
 */
#include "platform/sdl/sdl_sound_player.hpp"

#ifndef __EMSCRIPTEN__
#include <alsa/asoundlib.h>
#endif

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/log/log.hpp"
#include "platform/services/resource_loader.hpp"

namespace Engine {
namespace {

// Only a wish: the constructor follows the device when it runs at another rate.
constexpr int kPreferredRate = 48000;

#ifndef __EMSCRIPTEN__
// ALSA reports every step of a failed device search on standard error; a machine without
// a sound card would start with a screen of it. Its lines go to the debug log instead.
void AlsaToDebugLog(const char* file, int line, const char* function, int error, const char* format,
                    ...) {
    // Longer messages are cut to 511 characters by vsnprintf.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string entry = std::string("sound: ALSA ") + file + ":" + std::to_string(line) + " (" +
                        function + ") " + text;
    if (error != 0) {
        entry += std::string(": ") + snd_strerror(error);
    }
    Log::Debug(entry);
}
#endif

// SDL passes the pointer given as userdata and a length in bytes. A stereo float frame takes 8
// bytes, so 8192 bytes are 1024 frames. SDL usually calls this on its own audio thread, so it must
// go through the mixer's locked methods.
void MixCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

// A WAV file of any layout SDL reads, as mono floats at `rate`; nothing when it is not one.
std::optional<SoundClip> DecodeWav(const std::vector<std::uint8_t>& bytes, int rate) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close rw, also when loading fails. From here on, data belongs to this
    // function until SDL_FreeWAV.
    if (SDL_LoadWAV_RW(rw, 1, &spec, &data, &length) == nullptr) {
        return std::nullopt;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, rate) < 0) {
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    // SDL converts in place, and the data can grow on the way: 16-bit mono doubles in size as
    // floats. len_mult is the factor the buffer needs for the largest step.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::copy(data, data + length, buffer.begin());
    SDL_FreeWAV(data);
    cvt.len = static_cast<int>(length);
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        return std::nullopt;
    }
    const auto* samples = reinterpret_cast<const float*>(buffer.data());
    // len_cvt is filled in by the conversion only; a file already in the wanted layout keeps its
    // own length. 4000 bytes become 1000 samples.
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;
    return SoundClip{{samples, samples + converted / static_cast<int>(sizeof(float))}};
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(PreferenceStore* store, const ResourceLoader& resources)
    : SoundPlayer(store), resources_(resources) {
    SDL_AudioSpec want{};
    want.freq = kPreferredRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    SDL_AudioSpec have{};
    int rate = kPreferredRate;
    // The mixer must exist before the device calls back into it.
    mixer_ = std::make_unique<SoundMixer>(rate);
    want.userdata = mixer_.get();
#ifndef __EMSCRIPTEN__
    // Set before the device is opened, since the search for one is what produces the messages.
    snd_lib_error_set_handler(AlsaToDebugLog);
#endif
    // The first attempt lets the device choose its rate, and only the rate; format and channels
    // stay as MixCallback expects them.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ != 0 && have.freq != rate) {
        // The device is closed before the mixer is replaced, because its callback holds a pointer
        // to the old one. For example, a 44100 Hz device leads to a 44100 Hz mixer and a second
        // opening that allows no changes, so SDL converts if it has to.
        SDL_CloseAudioDevice(device_);
        rate = have.freq;
        mixer_ = std::make_unique<SoundMixer>(rate);
        want.freq = rate;
        want.userdata = mixer_.get();
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    // Applies the stored mute settings before the first sound. SDL opens devices paused, so
    // nothing is pulled until the unpause below.
    OnMuteChanged();
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
        Log::Info(std::string("sound: on, ") + SDL_GetCurrentAudioDriver() + " audio at " +
                  std::to_string(rate) + " Hz");
    } else {
        Log::Info(std::string("sound: off, no audio device found (") + SDL_GetError() + ")");
    }
}

// Closing the device ends the callbacks while the mixer still exists; members are destroyed only
// after this body.
SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

// Returns whether the mixer has the clip, loading it if needed. A name that fails goes into
// missing_, so later calls neither touch the resources nor log again.
bool SdlSoundPlayer::Ensure(const std::string& name) {
    if (mixer_->HasClip(name)) {
        return true;
    }
    if (missing_.contains(name)) {
        return false;
    }
    if (auto bytes = resources_.LoadBinary("Sounds/" + name + ".wav")) {
        if (auto clip = DecodeWav(*bytes, mixer_->SampleRate())) {
            mixer_->AddClip(name, std::move(*clip));
            return true;
        }
        // A file that loads but does not decode counts as missing, even for "button": the built-in
        // click only stands in when there is no file.
        Log::Warning("sound: Sounds/" + name + ".wav is not a WAV file SDL can read");
    } else if (name == "button") {
        mixer_->AddClip(name, MakeButtonClick(mixer_->SampleRate()));
        return true;
    } else {
        Log::Debug("sound: no sound named '" + name + "' (Sounds/" + name + ".wav)");
    }
    missing_.insert(name);
    return false;
}

void SdlSoundPlayer::Play(std::string_view name, float volume) {
    const std::string key(name);
    // The mute check comes first, so muted effects are not even loaded.
    if (!EffectsMuted() && Ensure(key)) {
        mixer_->Play(key, volume, SoundChannel::Effects);
    }
}

void SdlSoundPlayer::PlayMusic(std::string_view name, float volume) {
    const std::string key(name);
    // Unlike effects, music starts while muted: the mixer advances it silently, and unmuting makes
    // it heard.
    if (Ensure(key)) {
        mixer_->Play(key, volume, SoundChannel::Music);
    }
}

void SdlSoundPlayer::OnMuteChanged() {
    mixer_->SetMuted(SoundChannel::Music, MusicMuted());
    mixer_->SetMuted(SoundChannel::Effects, EffectsMuted());
}

}  // namespace Engine
