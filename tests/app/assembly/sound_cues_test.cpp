// The sounds a player hears while playing the whole game, headless: each action its own
// sound once, nothing while the sound switch is off, and no sound for car payouts.
#include "app/assembly/sound_cues.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/assembly/game_world.hpp"
#include "app/autoplay/world_tap.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/services/headless_sound_player.hpp"
#include "platform/ui/button.hpp"
#include "tests/app/assembly/game_camera.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon::Testing {
namespace {

using Strings = std::vector<std::string>;

constexpr float kStep = 1.0f / 30.0f;

// The game on a fresh save with plenty of coins, started, its sounds recorded.
class GameSoundsTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        auto sound = std::make_unique<Engine::HeadlessSoundPlayer>(&Store());
        // The raw pointer is taken before std::move hands the player to Services, which owns it
        // from then on. The fixture only reads recorded plays through it.
        sound_ = sound.get();
        Engine::Services::Install(std::move(sound));
        scene.Random().Seed(5);
        scene.Time().SetFixedStep(kStep);
        world = Scene::BuildGame(scene, AddGameCamera(scene));
        scene.Start();
        scene.RunFrame();
        // The coins are set after the first frame has run, on the live record. Buying a station or
        // a level in the tests draws on this sum.
        LiveRecord()->Coin.SetValue(1'000'000);
    }

    void Run(double seconds) {
        // Rounds up to whole frames: Run(1.0) gives 30 frames and Run(0.2) gives 6. A time shorter
        // than one step still runs one frame.
        for (double t = 0; t < seconds; t += kStep) {
            scene.RunFrame();
        }
    }
    // The sounds heard since the last call.
    Strings Heard() {
        // Plays recorded while muted are left out of the result but still counted in seen_, so a
        // later call can't report them. Calling this and dropping the result clears what came
        // before.
        Strings heard;
        const auto& plays = sound_->Plays();
        for (std::size_t i = seen_; i < plays.size(); ++i) {
            if (plays[i].audible) {
                heard.push_back(plays[i].name);
            }
        }
        seen_ = plays.size();
        return heard;
    }
    void SwitchSound(bool on) {
        world.hub->_SoundToggle->SetIsOn(on);
        scene.RunFrame();
    }

    // What a player does, through the widgets and with taps on the world.
    void Press(const Engine::Ref<Engine::Button>& button) {
        button->Click();
        Run(1.0);
    }
    void OpenStation(int station) { Press(world.slots[static_cast<std::size_t>(station)]->_Open); }
    void LevelUpStation(int station) {
        // Start is clicked without running a frame, so both clicks fall in the same frame. The
        // start click adds nothing to the sounds expected for a level-up.
        world.hub->_GameStart->Click();
        Press(world.slots[static_cast<std::size_t>(station)]->_LevelUp);
    }
    void TapParcel() {
        world.droneSystem->ShowBox();
        // ShowBox doesn't say which box it showed, so the active one is searched for. The
        // assertion leaves this helper before the end iterator could be dereferenced.
        const auto shown =
            std::find_if(world.drones.droneBoxes.begin(), world.drones.droneBoxes.end(),
                         [](const auto* box) { return box->ActiveInHierarchy(); });
        ASSERT_NE(shown, world.drones.droneBoxes.end());
        Tap(**shown);
    }
    void TapDrone() {
        world.droneSystem->ShowDrone();
        Tap(*world.drones.loopDrone);
    }
    // Success is judged by the target turning inactive, so it must be active on entry; otherwise
    // the loop ends at once without a tap. A new reach is started only when the tapper is idle,
    // while Step runs every frame. The limit of 900 frames is 30 seconds of game time, and the
    // last half second lets the effects of the tap play out.
    void Tap(const Engine::SceneObject& target) {
        AutoPlay::WorldTapper tapper;
        for (int frame = 0; frame < 900 && target.ActiveInHierarchy(); ++frame) {
            if (!tapper.Busy()) {
                tapper.Reach(scene, target);
            }
            tapper.Step(scene);
            scene.RunFrame();
        }
        ASSERT_FALSE(target.ActiveInHierarchy()) << target.Name() << " was never tapped";
        Run(0.5);
    }
    // Every action below, in turn.
    void DoEverything() {
        OpenStation(1);
        LevelUpStation(0);
        Press(world.hub->_Boost);
        Press(world.hub->_FreeCoin);
        TapParcel();
        TapDrone();
    }

    Engine::Scene scene;
    Scene::GameWorld world;

private:
    Engine::HeadlessSoundPlayer* sound_ = nullptr;
    // Index into the player's list of plays, one past the last play that Heard has looked at.
    std::size_t seen_ = 0;
};

TEST_F(GameSoundsTest, EachActionPlaysItsSoundOnce) {
    // The rows share one game, so each starts from the state the row before left behind. The whole
    // list is compared, so a second copy of the sound or an extra one fails the row too.
    const struct {
        const char* action;
        std::function<void()> act;
        Strings heard;
    } cases[] = {
        {"open a closed station", [this] { OpenStation(1); }, {"open"}},
        {"level up an open station", [this] { LevelUpStation(0); }, {"levelup"}},
        {"tap boost", [this] { Press(world.hub->_Boost); }, {"boost"}},
        {"take the free coins", [this] { Press(world.hub->_FreeCoin); }, {"coin"}},
        {"tap a parcel", [this] { TapParcel(); }, {"coin"}},
        {"tap the drone", [this] { TapDrone(); }, {"coin"}},
    };
    for (const auto& c : cases) {
        // Drops whatever sounded before the action, so only its own sounds are compared.
        Heard();
        c.act();
        EXPECT_EQ(Heard(), c.heard) << c.action;
    }
}

TEST_F(GameSoundsTest, EachCoinPrizeOfTheBonusBoxesPlaysTheCoinSound) {
    world.hub->KeyCount().SetValue(UiManager::kKeysForBonus);
    scene.RunFrame();
    // Waits out kIgnoreTapsSeconds after the keys have been noticed, before the first box is
    // pressed.
    scene.RunFor(BonusManager::kIgnoreTapsSeconds);
    for (std::int32_t box = 0; box < BonusManager::kKeysPerShowing; ++box) {
        Press(world.bonus->_RewardButton[static_cast<std::size_t>(box)]);
    }
    // A box that raises BestPrice gives no coins, so the other boxes are the coin prizes. With
    // three keys and one best price, two "coin" entries are expected. The assertion rules out a
    // run with no coin prize, where an empty list would pass without testing anything.
    const std::int32_t bestPrices = LiveRecord()->BestPrice.Value();
    ASSERT_LT(bestPrices, BonusManager::kKeysPerShowing) << "no coin prize with this seed";
    EXPECT_EQ(Heard(), Strings(static_cast<std::size_t>(BonusManager::kKeysPerShowing - bestPrices),
                               "coin"));
}

TEST_F(GameSoundsTest, WithTheSoundSwitchOffNothingIsHeardUntilItIsOnAgain) {
    SwitchSound(false);
    // The click that turns the sound off is itself still heard, which also shows that the recorder
    // works before the silent part.
    EXPECT_EQ(Heard(), Strings{"button"});
    DoEverything();
    EXPECT_EQ(Heard(), Strings{});
    SwitchSound(true);  // its click comes before the unmute, so it is not heard either
    Press(world.hub->_Boost);
    EXPECT_EQ(Heard(), Strings{"boost"});
}

TEST_F(GameSoundsTest, CarPayoutsPlayNoSound) {
    world.hub->_GameStart->Click();
    const std::int32_t coins = LiveRecord()->Coin.Value();
    Run(120.0);
    // The car count and the higher coin total prove that payouts happened in these 3600 frames;
    // without them the silence below would mean nothing.
    EXPECT_GT(LiveRecord()->Car.Value(), 0);
    EXPECT_GT(LiveRecord()->Coin.Value(), coins);
    EXPECT_EQ(Heard(), Strings{});
}

TEST_F(GameSoundsTest, ABoostBurstPlaysFewerSoundsThanTapsAndSpacedTapsEachPlayOne) {
    constexpr int kTaps = 10;
    for (int tap = 0; tap < kTaps; ++tap) {
        world.hub->_Boost->Click();
        scene.RunFrame();
    }
    const std::size_t burst = Heard().size();
    EXPECT_GE(burst, 2u);
    // Ten taps on successive frames span a third of a second, and at most one sound fits in each
    // kBoostGap, plus the first. With a gap of 0.1 s that would be 3 + 1 = 4.
    EXPECT_LE(burst, static_cast<std::size_t>(kTaps * kStep / Scene::SoundCues::kBoostGap) + 1);
    // Lets the gap after the burst's last sound run out, so the first spaced tap is not swallowed.
    // The 0.2 s between the later taps must stay no shorter than kBoostGap for all ten to sound.
    Run(Scene::SoundCues::kBoostGap);
    for (int tap = 0; tap < kTaps; ++tap) {
        world.hub->_Boost->Click();
        Run(0.2);
    }
    EXPECT_EQ(Heard(), Strings(kTaps, "boost"));
}

}  // namespace
}  // namespace Tycoon::Testing
