/*
 * Exercises the hub that connects the main screen to the record: free coins, boost, keys, panels,
 * switches, upgrades and station entries. Most tests start a hub in the fixture's scene, click its
 * widgets and compare them with the record, the preference store and the logged sounds and haptic
 * pulses. Record values set before the start are there when the hub comes up, while later ones
 * must reach the widgets through its bindings. Timed effects move only when a test runs the scene,
 * so payments are checked after RunFor, not right after the click.
 */
#include "game/economy/ui_manager.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "game/economy/save_access.hpp"
#include "platform/input/input_mapper.hpp"
#include "tests/game/economy/hub_test.hpp"

namespace Tycoon::Testing {
namespace {

using Engine::HapticPulse;

class UiManagerTest : public HubTest {
protected:
    // The hub has to exist before the scene starts. A test that must change the hub in between,
    // such as giving it a free-coin image, calls the two steps itself.
    void StartHub() {
        MakeHub();
        scene.Start();
    }
    // One free-coin claim: the click, then the 0.5 s wait before the payment.
    void ClaimFreeCoins() {
        Hub()._FreeCoin->Click();
        scene.RunFor(UiManager::kRewardPaymentDelay);
    }
    // Runs one frame with the key down and one with it up, so that a second call starts from a
    // released key and counts as a new press.
    void PressBackKey() {
        auto& input = Engine::InputMapper::Of(scene);
        input.Key(Engine::KeyCode::Escape, true);
        scene.RunFrame();
        input.Key(Engine::KeyCode::Escape, false);
        scene.RunFrame();
    }
};

TEST_F(UiManagerTest, HelloTheFirstRunShowsTheRecordOnTheMainScreen) {
    Record().Coin.SetValue(1234567);
    Record().Car.SetValue(42);
    // Assigned before the start, since the free-coin button must carry this sprite once the hub is
    // running.
    MakeHub()._FreeImage = std::make_shared<Engine::Sprite>();
    scene.Start();

    EXPECT_EQ(Hub()._Coin->text, "1,234,567");
    EXPECT_EQ(Hub()._Car->text, "42");
    EXPECT_EQ(Hub()._FreeCoinValue->text, "300$");
    EXPECT_EQ(Hub()._FreeCoin->GetComponent<Engine::Image>()->sprite, Hub()._FreeImage);
    EXPECT_FALSE(Hub().GameStart);

    // No frame runs between this change and the check, so the label has to follow the record
    // immediately.
    Record().Coin.SetValue(999);
    EXPECT_EQ(Hub()._Coin->text, "999");
}

TEST_F(UiManagerTest, StartPlayHidesTheStartScreenAndSetsGameStart) {
    StartHub();
    Hub()._GameStart->Click();

    EXPECT_TRUE(Hub().GameStart);
    EXPECT_FALSE(Shown(Hub()._GameStart));
    EXPECT_FALSE(Shown(Hub()._Logo));
    EXPECT_FALSE(Shown(Hub()._StartBlock));
}

// Free coins

TEST_F(UiManagerTest, FreeCoinsPay300Then375Then450EachAfterTheCooldown) {
    StartHub();
    // Each claim pays 75 more than the one before. The label announces the coming amount, so after
    // the first 300 it already reads 375$.
    const int paid[] = {300, 375, 450};
    const char* nextLabel[] = {"375$", "450$", "525$"};
    int coins = 0;
    for (int claim = 0; claim < 3; ++claim) {
        ClaimFreeCoins();
        coins += paid[claim];
        EXPECT_EQ(Record().Coin.Value(), coins) << "claim " << claim + 1;
        EXPECT_EQ(Record().AdCount.Value(), claim + 1);
        EXPECT_EQ(Hub()._FreeCoinValue->text, nextLabel[claim]);
        EXPECT_NE(Stored().find("\"AdCount\":{\"Value\":" + std::to_string(claim + 1)),
                  std::string::npos);
        // Lets the cooldown run out, or the next click would be ignored and the balance would stay
        // behind the expected sum.
        scene.RunFor(UiManager::kFreeCoinCooldown);
    }
}

TEST_F(UiManagerTest, ThePaymentWaitsHalfASecondAfterTheGrantedReward) {
    StartHub();
    Hub()._FreeCoin->Click();
    EXPECT_FALSE(Hub()._FreeCoin->Interactable());
    // 0.4 s is still short of the 0.5 s delay. The 0.1 s further down completes it, and payment,
    // button and cooldown then change together.
    scene.RunFor(0.4);
    EXPECT_EQ(Record().Coin.Value(), 0);

    scene.RunFor(0.1);
    EXPECT_EQ(Record().Coin.Value(), 300);
    // The button can be pressed again although the cooldown has just begun. It is the running
    // countdown, not the button state, that refuses claims from here on.
    EXPECT_TRUE(Hub()._FreeCoin->Interactable());
    EXPECT_EQ(Hub().RemainTick().Value(), 60);
    EXPECT_EQ(Hub()._RemainTime->text, "60s");
    EXPECT_TRUE(Shown(Hub()._CoinDisable));
    // The whole claim gives a single pulse, not one for the click and another for the payment.
    EXPECT_EQ(Haptics().Pulses(), std::vector<HapticPulse>{HapticPulse::Medium});
}

TEST_F(UiManagerTest, TheCooldownCountsSixtyTicksAndIgnoresClicksMeanwhile) {
    StartHub();
    ClaimFreeCoins();
    const double paidAt = scene.Time().TimeSinceStart();

    std::vector<int> ticks;
    // The subscription delivers the current 60 first, so counting down to 0 records 61 values
    // although only 60 steps are taken.
    Hub().RemainTick().Subscribe([&](int tick) { ticks.push_back(tick); }).TieTo(Hub());
    // Clicks every half second throughout the countdown and leaves time for a payment, so a claim
    // that slipped through would show up in the balance.
    while (Hub().RemainTick().Value() > 0) {
        Hub()._FreeCoin->Click();
        scene.RunFor(UiManager::kRewardPaymentDelay);
        EXPECT_EQ(Record().Coin.Value(), 300) << "a click during the cooldown paid";
        // Fatal rather than a plain expectation, because a countdown that never reached 0 would
        // keep this loop going forever.
        ASSERT_LT(scene.Time().TimeSinceStart() - paidAt, 61.0);
    }
    ASSERT_EQ(ticks.size(), 61u);
    EXPECT_EQ(ticks.front(), 60);
    EXPECT_EQ(ticks.back(), 0);
    // Together with the limit of 61 in the loop, this allows one second either side of the nominal
    // 60.
    EXPECT_GE(scene.Time().TimeSinceStart() - paidAt, 59.0);
    EXPECT_FALSE(Shown(Hub()._CoinDisable));

    ClaimFreeCoins();
    // 300 + 375. The ignored clicks must not have raised the amount of the second claim.
    EXPECT_EQ(Record().Coin.Value(), 675);
}

TEST_F(UiManagerTest, FreeCoinsNearTheInt32MaximumStopAtItInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The balance is 100 below the limit, so even the smallest claim of 300 would overflow it. The
    // claim count is at the limit too, and since the amount grows with that count, the count, the
    // amount and the sum all have to stay in range.
    Record().Coin.SetValue(kMax - 100);
    Record().AdCount.SetValue(kMax);
    StartHub();
    ClaimFreeCoins();
    EXPECT_EQ(Record().Coin.Value(), kMax);
    EXPECT_EQ(Record().AdCount.Value(), kMax);
    EXPECT_NE(Stored().find("\"Coin\":{\"Value\":2147483647,"), std::string::npos);
}

// Boost

TEST_F(UiManagerTest, TenBoostTapsFillTheMeterAndAnEleventhChangesNothing) {
    StartHub();
    // No scene time passes between taps, so the boost cannot fall meanwhile, and the meter jumps
    // with the click itself: the third tap gives 3 and a fill of 0.3.
    for (int tap = 1; tap <= 10; ++tap) {
        Hub()._Boost->Click();
        EXPECT_EQ(Hub().BoostValue, tap);
        EXPECT_FLOAT_EQ(Hub()._BoostPercent->FillAmount(), tap * 0.1f);
    }
    Hub()._Boost->Click();
    EXPECT_EQ(Hub().BoostValue, 10);
    EXPECT_FLOAT_EQ(Hub()._BoostPercent->FillAmount(), 1.0f);
    // The eleventh tap still gives a pulse, although neither the value nor the meter moves.
    EXPECT_EQ(Haptics().Pulses().size(), 11u);
}

TEST_F(UiManagerTest, WithoutTapsTheBoostFallsToZeroWithinFiveSeconds) {
    StartHub();
    for (int tap = 0; tap < 10; ++tap) {
        Hub()._Boost->Click();
    }
    // Ten units are lost in five seconds, one every half second, so half the time leaves 5.
    scene.RunFor(2.5);
    EXPECT_EQ(Hub().BoostValue, 5);
    scene.RunFor(2.5);
    EXPECT_EQ(Hub().BoostValue, 0);
    // Continued falling must stop at 0 and not turn the boost negative.
    scene.RunFor(5.0);
    EXPECT_EQ(Hub().BoostValue, 0);
    // The meter eases toward the value instead of jumping down with it, hence the wider tolerance.
    EXPECT_NEAR(Hub()._BoostPercent->FillAmount(), 0.0f, 0.01f);
}

TEST_F(UiManagerTest, TheMeterEasesTowardTheBoostEachFrame) {
    StartHub();
    Hub()._Boost->Click();
    // The tap left the meter at 0.1. Writing the value directly creates a gap without waiting for
    // the fall, and a frame of 0.25 s then closes half of it, down to 0.05.
    Hub().BoostValue = 0;
    scene.RunFrame(0.25f);
    EXPECT_NEAR(Hub()._BoostPercent->FillAmount(), 0.05f, 1e-5f);
}

// Keys

TEST_F(UiManagerTest, KeyIconsLightUpOnePerKeyAndTheThirdOpensTheBonusPanel) {
    StartHub();
    // Counts the enabled icons without caring which ones they are.
    auto lit = [&] {
        int count = 0;
        for (const auto& key : Hub()._Keys) {
            count += key->Enabled() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(lit(), 0);
    Hub().KeyCount().SetValue(1);
    Hub().KeyCount().SetValue(2);
    EXPECT_EQ(lit(), 2);
    EXPECT_FALSE(Shown(Hub()._BonusObject));

    // Reaching three spends the keys at once: the panel opens and the count goes back to 0, which
    // also puts the icons out. Reading the count after setting 3 therefore gives 0.
    Hub().KeyCount().SetValue(3);
    EXPECT_TRUE(Shown(Hub()._BonusObject));
    EXPECT_EQ(Hub().KeyCount().Value(), 0);
    EXPECT_EQ(lit(), 0);
}

// The count jumps from 1 to 3 without passing 2, so the panel must depend on the count reached and
// not on keys arriving one at a time.
TEST_F(UiManagerTest, SettingThreeKeysAtOnceAsTheOfficeUnlockDoesOpensTheBonusPanel) {
    StartHub();
    Hub().KeyCount().SetValue(1);
    Hub().KeyCount().SetValue(3);
    EXPECT_TRUE(Shown(Hub()._BonusObject));
    EXPECT_EQ(Hub().KeyCount().Value(), 0);
    for (const auto& key : Hub()._Keys) {
        EXPECT_FALSE(key->Enabled());
    }
}

// Panels and the back key

TEST_F(UiManagerTest, TheOptionAndOfficeButtonsShowTheirPanels) {
    StartHub();
    Hub()._OptionOpen->Click();
    EXPECT_TRUE(Shown(Hub()._OptionRoot));
    Hub()._OptionClose->Click();
    EXPECT_FALSE(Shown(Hub()._OptionRoot));
    Hub()._Office->Click();
    EXPECT_TRUE(Shown(Hub()._OfficeUiObject));
}

// The open panel uses up the key press. If the press also reached the exit dialog, closing the
// options would bring up the question whether to quit.
TEST_F(UiManagerTest, TheBackKeyWithTheOptionPanelOpenClosesOnlyThatPanel) {
    StartHub();
    Hub()._OptionOpen->Click();
    PressBackKey();
    EXPECT_FALSE(Shown(Hub()._OptionRoot));
    EXPECT_FALSE(Shown(Hub()._ExitRoot));
}

// The same key opens the dialog and dismisses it, so a repeated press never quits.
TEST_F(UiManagerTest, TheBackKeyTwiceOpensAndClosesTheExitDialog) {
    StartHub();
    PressBackKey();
    EXPECT_TRUE(Shown(Hub()._ExitRoot));
    PressBackKey();
    EXPECT_FALSE(Shown(Hub()._ExitRoot));
}

// Declining only hides the dialog. Accepting sets a request on the app service, which the test can
// read because the process keeps running.
TEST_F(UiManagerTest, TheExitDialogCancelsOrQuits) {
    StartHub();
    PressBackKey();
    Hub()._ExitNo->Click();
    EXPECT_FALSE(Shown(Hub()._ExitRoot));
    EXPECT_FALSE(Engine::Services::App().QuitRequested());
    PressBackKey();
    Hub()._ExitOk->Click();
    EXPECT_TRUE(Engine::Services::App().QuitRequested());
}

// Sound and haptics switches

TEST_F(UiManagerTest, ThePreferenceKeysAreTheProductNameWithSoundOrHaptic) {
    // The name and the suffix are joined with nothing in between. These exact texts are the
    // storage keys, so changing one would leave a switch stored earlier unread.
    EXPECT_EQ(UiManager::SoundKey(), "Roadside TycoonSound");
    EXPECT_EQ(UiManager::HapticKey(), "Roadside TycoonHaptic");
}

// Just the exact spelling Off turns the sound off. A lower-case off or a missing entry leaves it
// on.
TEST_F(UiManagerTest, OnlyAStoredOffStartsTheSoundToggleOff) {
    const struct {
        const char* stored;
        bool on;
    } cases[] = {{"Off", false}, {"On", true}, {"off", true}, {"", true}, {nullptr, true}};
    for (const auto& c : cases) {
        // Clears what the previous case stored, otherwise the case without an entry would read its
        // neighbour's value.
        Store().DeleteAll();
        if (c.stored != nullptr) {
            Store().SetString(UiManager::SoundKey(), c.stored);
        }
        // A new scene for each case, because the switch is restored while a hub starts. This hub
        // gets only the sound toggle, so its start must cope without the other widgets.
        Engine::Scene run;
        run.CreateObject("SaveManager").AddComponent<SaveManager>();
        auto& hub = run.CreateObject("UiManager").AddComponent<UiManager>();
        hub._SoundToggle = run.CreateObject("SoundToggle").AddComponent<Engine::Toggle>();
        run.Start();
        EXPECT_EQ(hub._SoundToggle->IsOn(), c.on)
            << "stored " << (c.stored != nullptr ? c.stored : "(none)");
    }
}

// The service has to be off along with the toggle, or the switch would show off while pulses still
// came. Sound has no entry here and keeps its default, on.
TEST_F(UiManagerTest, AStoredHapticOffStartsTheToggleAndTheServiceOff) {
    Store().SetString(UiManager::HapticKey(), "Off");
    StartHub();
    EXPECT_FALSE(Hub()._HapticToggle->IsOn());
    EXPECT_FALSE(Engine::Services::Haptics().Enabled());
    EXPECT_TRUE(Hub()._SoundToggle->IsOn());
}

// Restoring the toggles must not count as the player switching them. Otherwise the first start
// would store both settings, play the click and give a pulse.
TEST_F(UiManagerTest, RestoringTheSwitchesDuringTheFirstRunWritesNothing) {
    StartHub();
    EXPECT_TRUE(Hub()._SoundToggle->IsOn());
    EXPECT_TRUE(Hub()._HapticToggle->IsOn());
    EXPECT_FALSE(Store().HasKey(UiManager::SoundKey()));
    EXPECT_FALSE(Store().HasKey(UiManager::HapticKey()));
    EXPECT_TRUE(Sound().Plays().empty());
    EXPECT_TRUE(Haptics().Pulses().empty());
}

TEST_F(UiManagerTest, SwitchingSoundOffPlaysTheClickThenMutesAndStoresOff) {
    StartHub();
    Hub()._SoundToggle->SetIsOn(false);

    ASSERT_EQ(Sound().Plays().size(), 1u);
    EXPECT_EQ(Sound().Plays()[0].name, "button");
    EXPECT_FLOAT_EQ(Sound().Plays()[0].volume, 0.5f);
    // The click must sound before the mute takes effect. With the order reversed it would be
    // played but not heard.
    EXPECT_TRUE(Sound().Plays()[0].audible);
    EXPECT_EQ(Store().GetString(UiManager::SoundKey(), ""), "Off");
    EXPECT_TRUE(Sound().MusicMuted());
    EXPECT_TRUE(Sound().EffectsMuted());

    Hub()._SoundToggle->SetIsOn(true);
    EXPECT_EQ(Store().GetString(UiManager::SoundKey(), ""), "On");
    EXPECT_FALSE(Sound().MusicMuted());
    EXPECT_FALSE(Sound().EffectsMuted());
    // Both switches together leave just this one pulse.
    EXPECT_EQ(Haptics().Pulses(), std::vector<HapticPulse>{HapticPulse::Selection});
}

TEST_F(UiManagerTest, SwitchingHapticsOffAndOnStoresAndSwitchesTheService) {
    StartHub();
    Hub()._HapticToggle->SetIsOn(false);
    EXPECT_EQ(Store().GetString(UiManager::HapticKey(), ""), "Off");
    // Storing the choice is not enough: the service has to follow at once, not at the next start.
    EXPECT_FALSE(Engine::Services::Haptics().Enabled());

    Hub()._HapticToggle->SetIsOn(true);
    EXPECT_EQ(Store().GetString(UiManager::HapticKey(), ""), "On");
    EXPECT_TRUE(Engine::Services::Haptics().Enabled());
    EXPECT_EQ(Haptics().Pulses(), std::vector<HapticPulse>{HapticPulse::Selection});
}

// Level-ups

TEST_F(UiManagerTest, StepUpgradeRaisesTheLevelTakesThePriceAndSaves) {
    StartHub();
    Record().Step1.SetValue(3);
    Record().Coin.SetValue(500);
    // The first argument is the entry, counted from 0, so entry 0 raises Step1. The price comes
    // off the balance: 500 - 120 = 380.
    Hub().StepUpgrade(0, 120);

    EXPECT_EQ(Record().Step1.Value(), 4);
    EXPECT_EQ(Record().Coin.Value(), 380);
    // The new balance and the new level must both be in the stored text, so a restart finds
    // neither the coins without the upgrade nor the reverse.
    EXPECT_NE(Stored().find("\"Coin\":{\"Value\":380,"), std::string::npos);
    EXPECT_NE(Stored().find("\"Step1\":{\"Value\":4,"), std::string::npos);
}

TEST_F(UiManagerTest, StepUpgradeOfAnUnknownStationRaisesNoLevel) {
    StartHub();
    Record().Coin.SetValue(500);
    Hub().StepUpgrade(9, 100);
    Hub().StepUpgrade(-1, 100);
    EXPECT_EQ(Record().Coin.Value(), 300);
    // An untouched record gives the levels to compare with, so the check holds whatever level each
    // station begins at. StepLevel is used on it just for reading.
    const SaveData fresh;
    for (int i = 0; i < UiManager::kStationCount; ++i) {
        EXPECT_EQ(StepLevel(Record(), i)->Value(),
                  StepLevel(const_cast<SaveData&>(fresh), i)->Value());
    }
}

// Station binding and office tabs

TEST_F(UiManagerTest, AFreshRecordOpensTheFirstStationOfEachOfficeAndShowsOffice1) {
    StartHub();
    for (int i = 0; i < UiManager::kStationCount; ++i) {
        const Station& s = stations[static_cast<std::size_t>(i)];
        // Three entries belong to each office, so entries 0 and 3 are the first of theirs and
        // start open.
        const bool open = i % 3 == 0;
        // _Open is the button that opens a closed station, so it is visible exactly when the
        // segment is not open.
        EXPECT_EQ(Shown(s.slot->_Open), !open) << "entry " << i;
        EXPECT_EQ(s.segment->Open, open) << "entry " << i;
        if (open) {
            EXPECT_EQ(s.slot->_Level->text, "LEVEL.1");
        }
        EXPECT_EQ(Shown(s.slot->BaseRoot), i < 3) << "entry " << i;
    }
}

// The record counts stations from 1 and the entries count from 0, so Step5 is entry 4. It belongs
// to office 2, which is not on show, yet its label and segment must be current by the time the tab
// is opened. Level 2 reads LEVEL.3.
TEST_F(UiManagerTest, ALevelUpOfStep5RefreshesEntry4WhileItIsHidden) {
    StartHub();
    Record().Step5.SetValue(2);
    const Station& s = stations[4];
    EXPECT_FALSE(Shown(s.slot->BaseRoot));
    EXPECT_EQ(s.slot->_Level->text, "LEVEL.3");
    EXPECT_TRUE(s.segment->Open);
}

TEST_F(UiManagerTest, TheOffice2TabShowsAndHidesEntries3To5) {
    StartHub();
    Hub()._Step02Toggle->SetIsOn(true);
    for (int i = 3; i < 6; ++i) {
        EXPECT_TRUE(Shown(stations[static_cast<std::size_t>(i)].slot->BaseRoot));
    }
    // Leaving the tab has to hide its entries again, or they would stay on screen beside those of
    // another office.
    Hub()._Step02Toggle->SetIsOn(false);
    for (int i = 3; i < 6; ++i) {
        EXPECT_FALSE(Shown(stations[static_cast<std::size_t>(i)].slot->BaseRoot));
    }
}

}  // namespace
}  // namespace Tycoon::Testing
