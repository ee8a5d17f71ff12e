/*
 * Listens to the save record and to the links' click and coin streams, and turns what arrives into
 * calls to the sound service. AddSoundCues creates the component and wires it; OnFirstRun reads
 * the links once, so they have to be set by then. The last level seen at a station stays in
 * levels_, which lets LevelChanged tell an opening from a level-up.
 */
#include "app/assembly/sound_cues.hpp"

#include <utility>

#include "app/assembly/game_world.hpp"
#include "game/economy/save_access.hpp"
#include "input/scroll_and_pinch.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/services.hpp"

namespace Tycoon::Scene {
namespace {

void Play(const std::string& sound, float volume) {
    Engine::Services::Sound().Play(sound, volume);
}

}  // namespace

void SoundCues::Wire(SoundCueLinks links) {
    static_cast<SoundCueLinks&>(*this) = std::move(links);
}

void SoundCues::OnFirstRun() {
    WatchStations();
    if (auto* boost = hub ? hub->_Boost.Get() : nullptr) {
        boost->OnClickAsStream().Subscribe([this] { BoostTapped(); }).TieTo(*this);
    }
    const auto coin = [](const std::int32_t&) { Play("coin", kCoinVolume); };
    if (SaveData* record = LiveRecord()) {
        // Each free-coin payment counts one more reward taken.
        record->AdCount.AsStream().Skip(1).Subscribe(coin).TieTo(*this);
    }
    if (parcelCoins) {
        parcelCoins->OnCoinsAsStream().Subscribe(coin).TieTo(*this);
    }
    if (bonus) {
        bonus->OnCoinPrizeAsStream().Subscribe(coin).TieTo(*this);
    }
}

void SoundCues::WatchStations() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    for (std::size_t station = 0; station < levels_.size(); ++station) {
        SaveData::Field* level = StepLevel(*record, static_cast<std::int32_t>(station));
        // The baseline is stored by hand because the stream's first value is skipped and so does
        // not reach LevelChanged.
        levels_[station] = level->Value();
        level->AsStream()
            .Skip(1)
            .Subscribe([this, station](std::int32_t value) { LevelChanged(station, value); })
            .TieTo(*this);
    }
}

// A station's level only rises by one step bought at a time: from closed (-1) that opens it.
void SoundCues::LevelChanged(std::size_t station, std::int32_t level) {
    const std::int32_t before = levels_[station];
    levels_[station] = level;
    // Other changes only move the baseline: 3 to 4 plays "levelup", while a drop from 4 to -1 is
    // silent and lets the next step to 0 play "open".
    if (level != before + 1) {
        return;
    }
    if (before < 0) {
        Play("open", kOpenVolume);
    } else {
        Play("levelup", kLevelUpVolume);
    }
}

void SoundCues::BoostTapped() {
    const double now = Time().TimeSinceStart();
    // A dropped tap leaves lastBoost_ alone, so steady tapping still sounds: of taps at 0.00, 0.08
    // and 0.16 the first and third play.
    if (now - lastBoost_ < kBoostGap) {
        return;
    }
    lastBoost_ = now;
    Play("boost", kBoostVolume);
}

void SoundOnShow::OnEnable() {
    if (!sound.empty()) {
        Engine::Services::Sound().Play(sound, volume);
    }
}

void AddSoundCues(Engine::Scene& scene, const GameWorld& world) {
    scene.CreateObject("Sound cues")
        .AddComponent<SoundCues>()
        .Wire({.hub = world.hub,
               .parcelCoins = world.touch != nullptr ? world.touch->_coinGet : nullptr,
               .bonus = world.bonus});
    if (world.drones.tapEffect != nullptr) {
        auto& droneTap = world.drones.tapEffect->AddComponent<SoundOnShow>();
        droneTap.sound = "coin";
        droneTap.volume = SoundCues::kCoinVolume;
    }
}

}  // namespace Tycoon::Scene
