/*
 * Keeps two mute switches in memory, loaded from the preference store at construction and written
 * back on each change. OnMuteChanged runs last, when the field and the store, if there is one,
 * already have the new value.
 */
#include "platform/services/sound_player.hpp"

#include "platform/services/preference_store.hpp"

namespace Engine {

SoundPlayer::SoundPlayer(PreferenceStore* store) : store_(store) {
    if (store_ != nullptr) {
        // Stored text other than "1" reads as unmuted.
        musicMuted_ = store_->GetString(kMusicMutedKey, "0") == "1";
        effectsMuted_ = store_->GetString(kEffectsMutedKey, "0") == "1";
    }
}

void SoundPlayer::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    Store(kMusicMutedKey, muted);
    OnMuteChanged();
}

void SoundPlayer::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    Store(kEffectsMutedKey, muted);
    OnMuteChanged();
}

void SoundPlayer::Store(const char* key, bool muted) {
    if (store_ != nullptr) {
        store_->SetString(key, muted ? "1" : "0");
    }
}

}  // namespace Engine
