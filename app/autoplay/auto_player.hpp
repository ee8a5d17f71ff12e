#pragma once

#include <array>
#include <cstdint>

#include "app/autoplay/play_profile.hpp"
#include "app/autoplay/scene_lookup.hpp"
#include "app/autoplay/world_tap.hpp"
#include "platform/core/component.hpp"

namespace Tycoon {
class BonusManager;
class DroneSystem;
class FlyScript;
class OfficeUi;
class UiManager;
class WelcomeBackReward;
}  // namespace Tycoon

namespace Tycoon::AutoPlay {

// What the scripted player did in a run.
struct AutoPlayStats {
    int openings = 0;
    int levelUps = 0;
    int boostTaps = 0;
    int freeCoins = 0;
    int droneTaps = 0;
    int boxTaps = 0;
    int boxesOpened = 0;
    int variantsChosen = 0;
};

// A scripted player. A few times a second it looks at the screen and does one thing, as a
// person would, through the buttons, tabs and toggles the screens show and through taps
// and drags on the world: it collects the welcome-back reward, presses start, closes dialogs
// it did not ask for, opens every
// box of the bonus panel (taking the extra keys), takes the free coins when they are
// ready, opens or levels the station whose step adds the most modelled income per coin
// (the cheapest when none adds any; see NextPurchase), taps the drone and delivery boxes
// when they show (dragging the view to them), picks the newest unlocked variant of each
// office, and taps boost in bursts that fill the meter. The pause between boost bursts is
// its only random choice and comes from the scene's seeded source, so a run with a seed
// repeats itself. Its profile says when it is at the game (see PlayProfile).
class AutoPlayer : public Engine::Component {
public:
    explicit AutoPlayer(PlayProfile profile = PlayProfile::Active) : profile_(profile) {}

    static constexpr double kThinkPeriod = 0.2;
    static constexpr int kMinBoostPause = 15;
    static constexpr int kMaxBoostPause = 45;

    const AutoPlayStats& Stats() const { return stats_; }
    PlayProfile Profile() const { return profile_; }

protected:
    void OnFrame() override;

private:
    void Think(UiManager& hub);
    bool CloseDialogs(UiManager& hub);
    void PlayBonusPanel(BonusManager& bonus);
    void PlayOfficeScreen(OfficeUi& offices);
    bool TakeFreeCoins(UiManager& hub);
    bool BuyStation(UiManager& hub);
    bool TapWorld();
    // Taps `target` (counted in `taps`) or drags the view toward it; false when neither.
    bool Touch(const Engine::SceneObject& target, int& taps);
    bool OpenOfficesForVariant(UiManager& hub);
    bool TapBoost(UiManager& hub);
    // The office whose chosen variant is not its newest unlocked one yet, or -1.
    int OfficeWantingVariant(const OfficeUi& offices) const;

    PlayProfile profile_;
    double sinceThink_ = 0.0;
    double nextBurst_ = 0.0;
    bool bursting_ = false;
    // Variants tried once per office, so a choice the screen refuses is not retried.
    std::array<std::int32_t, 3> triedVariant_{-1, -1, -1};
    WorldTapper tapper_;
    AutoPlayStats stats_;
    SceneLookup<UiManager> hubs_;
    SceneLookup<BonusManager> bonusPanels_;
    SceneLookup<OfficeUi> officeScreens_;
    SceneLookup<DroneSystem> droneSystems_;
    SceneLookup<FlyScript> flyScripts_;
    SceneLookup<WelcomeBackReward> welcomeBacks_;
};

// Adds the scripted player to a built scene; false (and no player) when the scene has no
// economy hub to play with.
bool AttachAutoPlayer(Engine::Scene& scene, PlayProfile profile = PlayProfile::Active);

}  // namespace Tycoon::AutoPlay
