#pragma once

#include <string>
#include <string_view>

namespace Engine {

class PreferenceStore;

// Plays named sounds. The player keeps its music and effects mute switches itself,
// in the preference store when it has one, so they last across runs. A backend
// implements Play and may react to mute changes.
class SoundPlayer {
public:
    static constexpr const char* kMusicMutedKey = "Engine.Sound.MusicMuted";
    static constexpr const char* kEffectsMutedKey = "Engine.Sound.EffectsMuted";

    virtual ~SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays `name` at `volume` (0 to 1); silent while effects are muted.
    virtual void Play(std::string_view name, float volume) = 0;

    void SetMusicMuted(bool muted);
    void SetEffectsMuted(bool muted);
    bool MusicMuted() const { return musicMuted_; }
    bool EffectsMuted() const { return effectsMuted_; }

protected:
    // Restores the mute switches from `store` (may be null: then they start unmuted).
    explicit SoundPlayer(PreferenceStore* store);
    virtual void OnMuteChanged() {}

private:
    void Store(const char* key, bool muted);

    PreferenceStore* store_;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
};

}  // namespace Engine
