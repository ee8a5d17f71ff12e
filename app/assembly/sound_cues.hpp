#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "game/bonus/bonus_manager.hpp"
#include "game/economy/coin_get.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

namespace Tycoon::Scene {

struct GameWorld;

struct SoundCueLinks {
    Engine::Ref<UiManager> hub;
    // The coins of a tapped parcel, when the scene has a touch control.
    Engine::Ref<CoinGet> parcelCoins;
    Engine::Ref<BonusManager> bonus;
};

// The game's sounds at the moments a player makes something happen: "open" when a closed
// station opens, "levelup" when a station's level rises, "boost" on a boost tap, and "coin"
// when a tap collects coins (free coins, a tapped parcel, a coin prize of a bonus box).
// Car payouts are too frequent for a sound. Everything goes through the sound service, so
// the sound switch mutes it.
class SoundCues : public Engine::Component, public SoundCueLinks {
public:
    static constexpr float kOpenVolume = 0.7f;
    static constexpr float kLevelUpVolume = 0.6f;
    static constexpr float kCoinVolume = 0.45f;
    static constexpr float kBoostVolume = 0.3f;
    // Boost taps closer together than this (game seconds) play one sound.
    static constexpr double kBoostGap = 0.12;

    void Wire(SoundCueLinks links);

protected:
    void OnFirstRun() override;

private:
    void WatchStations();
    void LevelChanged(std::size_t station, std::int32_t level);
    void BoostTapped();

    std::array<std::int32_t, UiManager::kStationCount> levels_{};
    double lastBoost_ = -std::numeric_limits<double>::infinity();
};

// Plays a sound each time its object is shown (an effect that marks a tap).
class SoundOnShow : public Engine::Component {
public:
    // Scene wiring
    std::string sound;
    float volume = 1.0f;

protected:
    void OnEnable() override;
};

// Gives the game its sounds: the cues above, and "coin" with the burst of a tapped drone
// (which brings a key).
void AddSoundCues(Engine::Scene& scene, const GameWorld& world);

}  // namespace Tycoon::Scene
