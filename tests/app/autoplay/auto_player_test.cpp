/*
 * Lets the automatic player run the hub screen on a simulated clock and checks what it did through
 * the save record, its own statistics and which panels are still shown. Most tests prepare the
 * record or open a dialog, start the scene, run some game seconds and then compare. Changes made
 * before Start are what the player finds at launch, while those made after it appear in the middle
 * of play. The last test prints a summary of the record without starting the scene.
 */
#include "app/autoplay/auto_player.hpp"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "app/autoplay/autoplay_summary.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/welcome_back_reward.hpp"
#include "game/save_data_json.hpp"
#include "tests/app/autoplay/autoplay_hub_test.hpp"

namespace Tycoon::Testing {
namespace {

constexpr double kThirtyMinutes = 30 * 60.0;

// A negative level means the station is closed; an open one counts from 0.
std::array<std::int32_t, 9> Levels(SaveData& record) {
    std::array<std::int32_t, 9> levels{};
    for (int station = 0; station < 9; ++station) {
        levels[static_cast<std::size_t>(station)] = StepLevel(record, station)->Value();
    }
    return levels;
}

TEST_F(AutoPlayHubTest, HelloThePlayerPressesStartFirst) {
    scene.Start();
    scene.RunFor(1.0);
    EXPECT_TRUE(Hub().GameStart);
    EXPECT_FALSE(Shown(Hub()._StartBlock));
}

TEST_F(AutoPlayHubTest, ThirtyGameMinutesFromAFreshSaveOpenStationsAndRaiseLevels) {
    const auto fresh = Levels(Record());
    scene.Start();
    scene.RunFor(kThirtyMinutes);

    const auto played = Levels(Record());
    int opened = 0;
    int raised = 0;
    for (std::size_t station = 0; station < played.size(); ++station) {
        // Opening and raising are counted apart. From -1 to 0 is an opening only, from -1 to 2 is
        // both, and from 0 to 1 is a raise only, which is why the old level is clamped to 0.
        opened += fresh[station] < 0 && played[station] >= 0 ? 1 : 0;
        raised += played[station] > std::max(fresh[station], 0) ? 1 : 0;
    }
    EXPECT_GE(opened, 1);
    EXPECT_GE(raised, 1);
    EXPECT_EQ(Stats().openings, opened);
    // Every minute the free coins are ready again, and they are taken.
    EXPECT_GE(Stats().freeCoins, 29);
    EXPECT_GT(Stats().boostTaps, 0);
    // What it bought is in the record the next run loads.
    SaveData stored = SaveDataFromJson(Stored());
    EXPECT_EQ(Levels(stored), played);
    EXPECT_EQ(stored.Coin.Value(), Record().Coin.Value());
}

TEST_F(AutoPlayHubTest, ItNeverSpendsMoreThanItHas) {
    scene.Start();
    for (int step = 0; step < 600; ++step) {
        scene.RunFor(1.0);
        ASSERT_GE(Record().Coin.Value(), 0) << "at " << step << " s";
    }
}

TEST_F(AutoPlayHubTest, BoostIsTappedInBurstsThatFillTheMeterThenRests) {
    scene.Start();
    int peak = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        scene.RunFrame();
        // The meter is sampled every frame because it drains again, and its top would be missed by
        // looking only at the end.
        peak = std::max(peak, Hub().BoostValue);
    }
    const int burst = Stats().boostTaps;
    // Stays shorter than the full pause, since part of it may already have passed in the frames
    // above. The tap count must not move in this time, while the meter empties.
    scene.RunFor(AutoPlay::AutoPlayer::kMinBoostPause - 8.0);
    EXPECT_EQ(Stats().boostTaps, burst);
    EXPECT_EQ(Hub().BoostValue, 0);
    EXPECT_EQ(peak, UiManager::kBoostMax);
}

TEST_F(AutoPlayHubTest, ThreeKeysOpenEveryBoxOfThePanelAndThenItIsClosed) {
    scene.Start();
    scene.RunFor(1.0);
    Hub().KeyCount().SetValue(3);
    scene.RunFor(15.0);

    EXPECT_EQ(bonus->OpenCount(), kBoxes);
    EXPECT_EQ(Stats().boxesOpened, kBoxes);
    EXPECT_FALSE(Shown(Hub()._BonusObject));
}

TEST_F(AutoPlayHubTest, ItPicksTheNewestUnlockedVariantOfAnOffice) {
    Record().Step2Up.SetValue(3);
    scene.Start();
    scene.RunFor(5.0);

    // Unlock level 3 leads straight to variant 3 with a single choice, without stepping through 1
    // and 2, and the other office keeps its 0.
    EXPECT_EQ(Record().OfficeChange02.Value(), 3);
    EXPECT_EQ(Record().OfficeChange01.Value(), 0);
    EXPECT_EQ(Stats().variantsChosen, 1);
    EXPECT_FALSE(Shown(Hub()._OfficeUiObject));
}

TEST_F(AutoPlayHubTest, AVariantTheScreenRefusesIsNotRetriedForever) {
    Record().Step1Up.SetValue(2);
    // With its toggle inactive, the unlocked variant 2 can't be selected. The closed panel at the
    // end shows that the player gave up on it instead of staying there.
    offices->_StepPage01Toggle[2]->GetSceneObject().SetActive(false);
    scene.Start();
    scene.RunFor(10.0);

    EXPECT_EQ(Record().OfficeChange01.Value(), 0);
    EXPECT_EQ(Stats().variantsChosen, 0);
    EXPECT_FALSE(Shown(Hub()._OfficeUiObject));
}

TEST_F(AutoPlayHubTest, TheExitDialogIsAnsweredNo) {
    scene.Start();
    scene.RunFor(1.0);
    Hub()._ExitRoot->SetActive(true);
    scene.RunFor(1.0);
    EXPECT_FALSE(Shown(Hub()._ExitRoot));
}

TEST_F(AutoPlayHubTest, TheWelcomeBackRewardIsCollected) {
    auto& reward = Ui("WelcomeBack").AddComponent<WelcomeBackReward>();
    Engine::SceneObject& dialog = Ui("WelcomeBackDialog");
    reward.Wire({.dialog = &dialog,
                 .amount = &Label("Amount", &dialog),
                 .detail = &Label("Detail", &dialog),
                 .collect = &MakeButton("Collect", &dialog)});
    scene.Start();
    scene.RunFor(1.0);
    // The dialog is opened by hand once play is running, so the player has to notice it and press
    // collect to close it.
    dialog.SetActive(true);
    scene.RunFor(1.0);
    EXPECT_FALSE(dialog.ActiveSelf());
}

TEST_F(AutoPlayHubTest, TheSummaryShowsTheRecordAndWhatThePlayerDid) {
    Record().Coin.SetValue(1234567);
    Record().Step2.SetValue(4);
    Record().BestPrice.SetValue(2);
    Record().Step3Up.SetValue(1);
    std::ostringstream out;
    AutoPlay::PrintSummary(scene, 12.7, out);
    const std::string text = out.str();
    // The time is cut to whole seconds, so 12.7 prints as 12. Stations print one above the stored
    // level: Step2 at 4 becomes Lv.5, and a stored 0 becomes Lv.1.
    EXPECT_NE(text.find("game time: 12 s"), std::string::npos) << text;
    EXPECT_NE(text.find("coins: 1,234,567$"), std::string::npos) << text;
    EXPECT_NE(text.find("cars served: 0"), std::string::npos) << text;
    EXPECT_NE(text.find("stations: 1:Lv.1 2:Lv.5 3:closed | 4:Lv.1"), std::string::npos) << text;
    EXPECT_NE(text.find("unlock levels: 0 0 1"), std::string::npos) << text;
    EXPECT_NE(text.find("best prices: 2"), std::string::npos) << text;
    EXPECT_NE(text.find("player: 0 stations opened"), std::string::npos) << text;
}

}  // namespace
}  // namespace Tycoon::Testing
