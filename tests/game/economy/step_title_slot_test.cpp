/*
 * Drives a station's slot through the saved record and its buttons and checks what it shows,
 * charges and pays. A level change in the record reaches the slot through a subscription, which
 * switches its looks, labels and road segment. A car is held by setting CheckStart, gains time on
 * each one-second tick according to the hub's boost, and is let go by clearing CheckStart.
 */
#include "game/economy/step_title_slot.hpp"

#include <gtest/gtest.h>

#include "tests/game/economy/hub_test.hpp"

namespace Tycoon::Testing {
namespace {

using Engine::HapticPulse;

// Slots of stations 2 and 3 bound to the record, and a hub whose timers do not run, so
// the boost stays where a test puts it.
class StepTitleSlotTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub = &scene.CreateObject("UiManager").AddComponent<UiManager>();
        hub->SetEnabled(false);
        withBlock = MakeStation(EStepMode::STEP02);
        withoutBlock = MakeStation(EStepMode::STEP03, false);
        scene.Start();
        // Each subscription is tied to its slot, so the callback, which goes through that slot,
        // does not outlive it.
        Record()
            .Step2.Subscribe([this](int l) { withBlock.slot->SubscribeLevel(l); })
            .TieTo(*withBlock.slot);
        Record()
            .Step3.Subscribe([this](int l) { withoutBlock.slot->SubscribeLevel(l); })
            .TieTo(*withoutBlock.slot);
    }

    // The seconds counted after each of `ticks` processing ticks of a held car.
    std::vector<float> Process(const Station& s, float stopTime, const std::vector<int>& boosts) {
        // The stop time is set before the car is held, so the first tick already measures against
        // it. One boost value is used per tick, and the scene runs exactly one second for each.
        s.checker->StopTime = stopTime;
        s.checker->CheckStart.SetValue(true);
        std::vector<float> seconds;
        for (int boost : boosts) {
            hub->BoostValue = boost;
            scene.RunFor(1.0);
            seconds.push_back(s.slot->CurrentTime());
        }
        return seconds;
    }

    UiManager* hub = nullptr;
    Station withBlock{};
    Station withoutBlock{};
};

TEST_F(StepTitleSlotTest, AClosedSlotShowsTheClosedLookAndOpeningSwapsAllFour) {
    const StepTitleSlot& slot = *withBlock.slot;
    EXPECT_TRUE(Shown(slot._BlockObject));
    EXPECT_TRUE(Shown(slot._CloseObject));
    EXPECT_FALSE(Shown(slot._OpenObject));
    EXPECT_FALSE(Shown(slot._OfficeObject));
    EXPECT_FALSE(withBlock.segment->Open);

    // The click changes the level from -1 to 0 in the record, and the looks follow from that
    // change, not from the click itself.
    Record().Coin.SetValue(2000);
    slot._Open->Click();
    EXPECT_EQ(Record().Step2.Value(), 0);
    EXPECT_FALSE(Shown(slot._BlockObject));
    EXPECT_FALSE(Shown(slot._CloseObject));
    EXPECT_TRUE(Shown(slot._OpenObject));
    EXPECT_TRUE(Shown(slot._OfficeObject));
    EXPECT_TRUE(withBlock.segment->Open);
    EXPECT_EQ(Haptics().Pulses(), std::vector<HapticPulse>{HapticPulse::Selection});
}

TEST_F(StepTitleSlotTest, ASlotWithoutABlockSwitchesNoLooksButItsButtonsAndSegment) {
    const StepTitleSlot& slot = *withoutBlock.slot;
    // With no block object the three looks stay as the scene has them, shown both before and after
    // opening; just the buttons and the segment follow the level.
    for (const auto* look : {&slot._OpenObject, &slot._OfficeObject, &slot._CloseObject}) {
        EXPECT_TRUE(Shown(*look));
    }
    EXPECT_TRUE(Shown(slot._Open));
    EXPECT_FALSE(Shown(slot._LevelUpObject));
    EXPECT_FALSE(withoutBlock.segment->Open);

    Record().Step3.SetValue(0);
    for (const auto* look : {&slot._OpenObject, &slot._OfficeObject, &slot._CloseObject}) {
        EXPECT_TRUE(Shown(*look));
    }
    EXPECT_FALSE(Shown(slot._Open));
    EXPECT_TRUE(Shown(slot._LevelUpObject));
    EXPECT_TRUE(withoutBlock.segment->Open);
}

TEST_F(StepTitleSlotTest, LevelTwoShowsLevel3AndBothPriceLabelsAlikeWithoutTouchingTheName) {
    withBlock.slot->_Name->text = "from the scene";
    Record().Step2.SetValue(2);
    const StepTitleSlot& slot = *withBlock.slot;
    // Levels are stored from 0 and shown from 1, so a stored 2 reads LEVEL.3.
    EXPECT_EQ(slot._Level->text, "LEVEL.3");
    EXPECT_EQ(slot._Price->text, "290$");
    EXPECT_EQ(slot._OpenPrice->text, "290$");
    EXPECT_EQ(slot._Name->text, "from the scene");
}

TEST_F(StepTitleSlotTest, AClickWithoutEnoughCoinsGivesNoPulse) {
    // One station opens with 2000 coins in the test above, but 999 fall short: the level stays at
    // -1 and no pulse is given.
    Record().Coin.SetValue(999);
    withBlock.slot->_Open->Click();
    EXPECT_EQ(Record().Step2.Value(), -1);
    EXPECT_TRUE(Haptics().Pulses().empty());
}

TEST_F(StepTitleSlotTest, ALevelUpAfterTheStartGivesASelectionPulse) {
    Record().Step2.SetValue(0);
    // The step from level 0 costs exactly these 100 coins, so a balance equal to the price is
    // enough and ends at 0.
    Record().Coin.SetValue(100);
    hub->GameStart = true;
    withBlock.slot->_LevelUp->Click();
    EXPECT_EQ(Record().Step2.Value(), 1);
    EXPECT_EQ(Record().Coin.Value(), 0);
    EXPECT_EQ(Haptics().Pulses(), std::vector<HapticPulse>{HapticPulse::Selection});
}

TEST_F(StepTitleSlotTest, WithoutBoostEachTickAddsOneSecond) {
    Record().Step2.SetValue(0);
    // Whole seconds are exact in a float, so the vectors can be compared directly. The car ends on
    // the tick that reaches its stop time.
    EXPECT_EQ(Process(withBlock, 5.0f, {0, 0, 0, 0, 0}), (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(withBlock.checker->State(), EStepState::END);
    EXPECT_EQ(withBlock.slot->_Percent->text, "100%");
}

TEST_F(StepTitleSlotTest, WithTheBoostHeldAtTenASixSecondCarIsDoneOnTheSecondTick) {
    Record().Step2.SetValue(0);
    const std::vector<float> seconds = Process(withBlock, 6.0f, {10});
    // A tick adds 1 + boost / 5 seconds in these tests: 3 at a boost of 10, 2 at 5 and 1 at 0.
    // Half of the six seconds is therefore done after one tick.
    EXPECT_FLOAT_EQ(seconds[0], 3.0f);
    EXPECT_EQ(withBlock.slot->_Percent->text, "50%");
    EXPECT_NE(withBlock.checker->State(), EStepState::END);
    // The same car goes on: CheckStart is already true, so setting it again does not restart the
    // count, and 3 + 3 reaches 6.
    EXPECT_FLOAT_EQ(Process(withBlock, 6.0f, {10})[0], 6.0f);
    EXPECT_EQ(withBlock.checker->State(), EStepState::END);
}

TEST_F(StepTitleSlotTest, TheBoostIsReadAnewOnEachTick) {
    Record().Step2.SetValue(0);
    const std::vector<float> seconds = Process(withBlock, 6.0f, {5, 0, 0, 0, 0});
    ASSERT_EQ(seconds.size(), 5u);
    // Only the first tick is boosted, so it adds 2 and the rest add 1 each; a boost remembered
    // from the start would give 2, 4, 6.
    const float expected[] = {2, 3, 4, 5, 6};
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        EXPECT_FLOAT_EQ(seconds[i], expected[i]) << "tick " << i + 1;
    }
    EXPECT_EQ(withBlock.checker->State(), EStepState::END);
}

TEST_F(StepTitleSlotTest, AHiddenSlotStillProcessesAndPaysForItsCars) {
    Record().Step2.SetValue(0);
    // Hiding the row, as a switch to another office's tab does, must not stop the station's work.
    withBlock.slot->BaseRoot->SetActive(false);
    Process(withBlock, 3.0f, {0, 0, 0});
    EXPECT_EQ(withBlock.checker->State(), EStepState::END);

    // Letting the finished car go completes its visit; the record's coins and the payout label
    // then have to agree on 130.
    withBlock.checker->CheckStart.SetValue(false);
    EXPECT_EQ(Record().Coin.Value(), 130);
    EXPECT_EQ(withBlock.payout->textmesh->text, "130");
}

}  // namespace
}  // namespace Tycoon::Testing
