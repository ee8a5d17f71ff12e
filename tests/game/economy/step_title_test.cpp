/*
 * Drives one station title through its record level, its buttons and its stop checker, then reads
 * the outcome from labels, widget visibility, the coin balance and the stored text. The fixture
 * wires the title by hand, and Bind feeds it levels from Step1, so a test sets its starting level
 * first and binds afterwards. A level change then reaches the labels, the segment's Open flag and
 * the checker's StopTime. CheckStart on the checker runs the progress display and leads to the
 * payout.
 */
#include "game/economy/step_title.hpp"

#include <gtest/gtest.h>

#include "game/economy/ui_manager.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

// A station title of station 1 (type 1, "Fuel Pump") with every widget, its segment,
// stop checker and payout label, and a hub whose timers do not run.
class StepTitleTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        hub = &scene.CreateObject("UiManager").AddComponent<UiManager>();
        hub->SetEnabled(false);
        auto& root = Ui("Title");
        title = &root.AddComponent<StepTitle>();
        title->_StepMode = EStepMode::STEP01;
        title->_LevelUpObject = Ui("LevelUpArea", &root);
        title->_LevelUp = MakeButton("LevelUp", title->_LevelUpObject.Get());
        title->_Open = MakeButton("Open", &root);
        title->_BlockObject = Ui("Block", &root);
        title->_Level = Label("Level", &root);
        title->_Name = Label("Name", &root);
        title->_Time = Label("Time", &root);
        title->_NextTime = Label("NextTime", &root);
        title->_Price = Label("Price", &root);
        title->_Percent = Label("Percent", &root);
        title->_ProgressRoot = Ui("Progress", &root);
        title->_ProgressBar = MakeImage("Bar", title->_ProgressRoot.Get());
        auto& road = scene.CreateObject("Road");
        segment = &road.AddComponent<TrafficSimulation::Segment>();
        checker = &road.AddComponent<TrafficSimulation::StopChecker>();
        payout = &Ui("Payout").AddComponent<ExitTitle>();
        payout->eStepType = EStepType::STEPTYPE_01;
        title->_Segment = segment;
        title->_StopChecker = checker;
        title->_exitTitle = payout;
        // Start comes last, so that the title, checker and payout label already have their
        // references when the scene starts them.
        scene.Start();
    }

    // Subscribing delivers the current level at once, which is why tests can read the labels right
    // after Bind. A level set before Bind is therefore the first one the title shows.
    void Bind() {
        Record().Step1.Subscribe([this](int level) { title->SubscribeLevel(level); }).TieTo(*title);
    }

    UiManager* hub = nullptr;
    StepTitle* title = nullptr;
    TrafficSimulation::Segment* segment = nullptr;
    TrafficSimulation::StopChecker* checker = nullptr;
    ExitTitle* payout = nullptr;
};

TEST_F(StepTitleTest, AClosedStationShowsItsOpeningPriceAndOpensWhenPaid) {
    // Level -1 is a station not opened yet. Opening moves it to 0 and costs the 2,000 shown.
    Record().Step1.SetValue(-1);
    Bind();
    EXPECT_EQ(title->_Price->text, "2,000$");
    EXPECT_TRUE(Shown(title->_Open));
    EXPECT_TRUE(Shown(title->_BlockObject));
    EXPECT_FALSE(Shown(title->_LevelUpObject));
    EXPECT_FALSE(segment->Open);

    // Exactly the price, so an equal balance must be enough and end at 0.
    Record().Coin.SetValue(2000);
    title->_Open->Click();
    EXPECT_EQ(Record().Step1.Value(), 0);
    EXPECT_EQ(Record().Coin.Value(), 0);
    EXPECT_FALSE(Shown(title->_Open));
    EXPECT_FALSE(Shown(title->_BlockObject));
    EXPECT_TRUE(Shown(title->_LevelUpObject));
    EXPECT_TRUE(segment->Open);
    EXPECT_NE(Stored().find("\"Step1\":{\"Value\":0,"), std::string::npos);
}

TEST_F(StepTitleTest, OpeningWithoutEnoughCoinsDoesNothing) {
    Record().Step1.SetValue(-1);
    Bind();
    // One coin short of the price, the other side of the boundary from the opening test.
    Record().Coin.SetValue(1999);
    title->_Open->Click();
    EXPECT_EQ(Record().Step1.Value(), -1);
    EXPECT_EQ(Record().Coin.Value(), 1999);
}

// The label shows the level plus one, and that number picks the row: level 0 takes time 10 and
// price 100$ from row 1, and the next time, 9, from row 2.
TEST_F(StepTitleTest, LevelZeroShowsRowOnesTimeAndPriceAndRowTwosTime) {
    Bind();
    EXPECT_EQ(title->_Level->text, "Lv.1");
    EXPECT_EQ(title->_Name->text, "Fuel Pump");
    EXPECT_EQ(title->_Time->text, "Time 10");
    EXPECT_EQ(title->_NextTime->text, "9");
    EXPECT_EQ(title->_Price->text, "100$");
    EXPECT_FLOAT_EQ(checker->StopTime, 10.0f);
    EXPECT_EQ(title->StepType(), 1);
}

// Level 9 uses row 10, the last one. With no row 11 for the next time, the title repeats the
// current 1. Only the button goes, while the area around it stays visible.
TEST_F(StepTitleTest, TheLastLevelRepeatsItsTimeAndLosesTheLevelUpButton) {
    Record().Step1.SetValue(9);  // Type1 has rows 0 to 10
    Bind();
    EXPECT_EQ(title->_Level->text, "Lv.10");
    EXPECT_EQ(title->_Time->text, "Time 1");
    EXPECT_EQ(title->_NextTime->text, "1");
    EXPECT_FALSE(Shown(title->_LevelUp));
    EXPECT_TRUE(Shown(title->_LevelUpObject));
}

TEST_F(StepTitleTest, ALevelUpClickBeforePlayDoesNothingEvenWithEnoughCoins) {
    Bind();
    Record().Coin.SetValue(5000);
    title->_LevelUp->Click();
    EXPECT_EQ(Record().Step1.Value(), 0);
    EXPECT_EQ(Record().Coin.Value(), 5000);

    // Button and balance are the same as for the refused click, so GameStart alone decides whether
    // it counts.
    hub->GameStart = true;
    title->_LevelUp->Click();
    EXPECT_EQ(Record().Step1.Value(), 1);
    // The price taken is the one shown before the click, 5000 - 100 = 4900. The 170$ below is for
    // the level after.
    EXPECT_EQ(Record().Coin.Value(), 4900);
    EXPECT_EQ(title->_Level->text, "Lv.2");
    EXPECT_EQ(title->_Price->text, "170$");
    EXPECT_FLOAT_EQ(checker->StopTime, 9.0f);
    EXPECT_TRUE(Haptics().Pulses().empty());
}

// The checker's initial value must not be mistaken for a finished stop, which would show progress
// or pay out. Three seconds leave room for ticks that should not happen.
TEST_F(StepTitleTest, TheFirstValueFromTheCheckerShowsNoProgressAndPaysNothing) {
    Bind();
    scene.RunFor(3.0);
    EXPECT_FALSE(Shown(title->_ProgressRoot));
    EXPECT_EQ(Record().Coin.Value(), 0);
    EXPECT_NE(checker->State(), EStepState::END);
}

TEST_F(StepTitleTest, AFiveSecondCarFillsTheBarInFifthsAndIsDoneOnTheFifthTick) {
    Bind();
    // Set after Bind, because binding writes the row's time, 10, into StopTime and would overwrite
    // it. With 5 seconds, each one-second tick adds a fifth.
    checker->StopTime = 5.0f;
    checker->CheckStart.SetValue(true);
    EXPECT_TRUE(Shown(title->_ProgressRoot));
    EXPECT_EQ(title->_Percent->text, "0%");
    EXPECT_FLOAT_EQ(title->_ProgressBar->FillAmount(), 0.0f);

    const char* percents[] = {"20%", "40%", "60%", "80%", "100%"};
    for (int tick = 0; tick < 5; ++tick) {
        // Looked at before every tick, so that reaching END early, for example on the fourth, is
        // caught.
        EXPECT_NE(checker->State(), EStepState::END) << "done before tick " << tick + 1;
        scene.RunFor(1.0);
        EXPECT_EQ(title->_Percent->text, percents[tick]);
        EXPECT_NEAR(title->_ProgressBar->FillAmount(), 0.2f * (tick + 1), 1e-6f);
    }
    EXPECT_EQ(checker->State(), EStepState::END);

    checker->CheckStart.SetValue(false);
    EXPECT_FALSE(Shown(title->_ProgressRoot));
    // The balance is read only after CheckStart is cleared, so the test fixes the amount of 130
    // but not the moment it arrives.
    EXPECT_EQ(Record().Coin.Value(), 130);
}

// Level 40 lies far beyond the last row, so the time falls back to 0. A stop of zero length must
// still finish, at 100% after one tick.
TEST_F(StepTitleTest, AMissingLevelRowGivesTimeZeroAndTheNextTickIsDone) {
    Record().Step1.SetValue(40);
    Bind();
    EXPECT_EQ(title->_Time->text, "Time 0");
    EXPECT_FLOAT_EQ(checker->StopTime, 0.0f);
    checker->CheckStart.SetValue(true);
    scene.RunFor(1.0);
    EXPECT_EQ(checker->State(), EStepState::END);
    EXPECT_EQ(title->_Percent->text, "100%");
}

TEST_F(StepTitleTest, TheTitleFollowsItsStationOnScreenAfterEachFrame) {
    Engine::RectTransform& panel = MakeScreenPanel();
    auto& station = scene.CreateObject("Station").GetTransform();
    // The station's x of -3 and the offset of 3 cancel out, leaving {0, 0, 10}, so the title has
    // to land at local 0, 0.
    station.SetPosition({-3, 0, 10});
    title->GetTransform().SetParent(&panel.GetTransform());
    title->rectParent = panel;
    title->target = station;
    title->offset = {3, 0, 0};
    scene.RunFrame();
    EXPECT_NEAR(title->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(title->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Tycoon::Testing
