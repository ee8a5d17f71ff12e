#pragma once

#include <SDL.h>

#include <memory>
#include <set>
#include <string>

#include "platform/sdl/sound_mixer.hpp"
#include "platform/services/resource_loader.hpp"
#include "platform/services/sound_player.hpp"

namespace Engine {

// Sounds through SDL audio: "name" plays the resource "Sounds/name.wav" (loaded on first
// use), or, for "button" without such a file, a built-in soft click. Without an audio
// device (a server, a CI machine) everything works and nothing is heard. Needs SDL's
// audio subsystem for its whole life.
class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer(PreferenceStore* store, const ResourceLoader& resources);
    ~SdlSoundPlayer() override;

    void Play(std::string_view name, float volume) override;
    // Loops `name` on the music channel, replacing the music playing.
    void PlayMusic(std::string_view name, float volume);
    bool HasDevice() const { return device_ != 0; }
    const SoundMixer& Mixer() const { return *mixer_; }

protected:
    void OnMuteChanged() override;

private:
    bool Ensure(const std::string& name);

    ResourceLoader resources_;
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<SoundMixer> mixer_;
    std::set<std::string> missing_;
};

}  // namespace Engine
