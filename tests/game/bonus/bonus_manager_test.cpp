#include "game/bonus/bonus_manager.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/bonus/bonus_panel.hpp"
#include "tests/tables/rows.hpp"

namespace Tycoon::Testing {
namespace {

using Engine::HapticPulse;

// Hello: the third key shows the panel with three box keys; three boxes spend them
// (3, 2, 1, 0) and then offer more keys and the close button.
TEST_F(BonusPanelTest, HelloThreeBoxesSpendTheThreeKeysOfAShowing) {
    std::vector<std::int32_t> keys;
    ShowPanel();
    bonus->KeyCount().Subscribe([&](std::int32_t k) { keys.push_back(k); }).TieTo(*bonus);
    EXPECT_TRUE(Shown(*panel));

    OpenBox(0);
    OpenBox(1);
    EXPECT_FALSE(Shown(bonus->_KeyAdd));
    EXPECT_FALSE(Shown(bonus->_Close));
    OpenBox(2);

    EXPECT_EQ(keys, (std::vector<std::int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(bonus->OpenCount(), 3);
    EXPECT_TRUE(Shown(bonus->_KeyAdd));
    EXPECT_TRUE(Shown(bonus->_Close));
    EXPECT_EQ(KeysLit(), 0);
}

TEST_F(BonusPanelTest, EachShowingResetsTheBoxesButtonsImagesAndButtons) {
    ShowPanel();
    EXPECT_EQ(bonus->KeyCount().Value(), 3);
    EXPECT_EQ(KeysLit(), 3);
    for (int i = 0; i < kBoxes; ++i) {
        EXPECT_TRUE(Shown(bonus->_BoxObject[i]));
        EXPECT_TRUE(bonus->_BoxAnimator[i]->IsTriggerSet("Close"));
        EXPECT_TRUE(bonus->_RewardButton[i]->Interactable());
        EXPECT_FALSE(bonus->_RewardImage[i]->Enabled());
    }
    EXPECT_FALSE(Shown(bonus->_KeyAdd));
    EXPECT_FALSE(Shown(bonus->_Close));

    OpenBox(0);
    OpenBox(1);
    OpenBox(2);
    bonus->_Close->Click();
    EXPECT_FALSE(Shown(*panel));

    ShowPanel();
    EXPECT_EQ(bonus->KeyCount().Value(), 3);
    EXPECT_EQ(bonus->OpenCount(), 0);
    EXPECT_TRUE(Shown(bonus->_BoxObject[0]));
    EXPECT_TRUE(bonus->_RewardButton[0]->Interactable());
    EXPECT_FALSE(bonus->_RewardImage[0]->Enabled());
    EXPECT_FALSE(Shown(bonus->_Close));
}

// The opening plays in steps: at once the "Open" trigger and a selection pulse; after
// 0.4 s the effect over the prize image (keeping its own depth); after 0.5 s the key is
// spent, the box gone, its button dead and its prize shown.
TEST_F(BonusPanelTest, AnOpeningRevealsThePrizeHalfASecondAfterTheTap) {
    ShowPanel();
    bonus->_BoxAnimator[4]->ResetTrigger("Close");
    bonus->_RewardButton[4]->Click();
    EXPECT_TRUE(bonus->_BoxAnimator[4]->IsTriggerSet("Open"));
    EXPECT_EQ(Haptics().Pulses(), (std::vector<HapticPulse>{HapticPulse::Selection}));
    EXPECT_TRUE(bonus->Opening());

    scene.RunFor(0.38);
    EXPECT_FALSE(Shown(bonus->_BoxEffect));
    scene.RunFor(0.02);
    ASSERT_TRUE(Shown(bonus->_BoxEffect));
    const Engine::Vector3 prize = bonus->_RewardImage[4]->GetTransform().Position();
    const Engine::Vector3 effect = bonus->_BoxEffect->GetTransform().Position();
    EXPECT_FLOAT_EQ(effect.x, prize.x);
    EXPECT_FLOAT_EQ(effect.y, prize.y);
    EXPECT_FLOAT_EQ(effect.z, kEffectZ);
    EXPECT_EQ(bonus->KeyCount().Value(), 3);

    scene.RunFor(0.1);
    EXPECT_EQ(bonus->KeyCount().Value(), 2);
    EXPECT_TRUE(bonus->_BoxAnimator[4]->IsTriggerSet("Close"));
    EXPECT_FALSE(Shown(bonus->_BoxObject[4]));
    EXPECT_FALSE(bonus->_RewardButton[4]->Interactable());
    EXPECT_TRUE(bonus->_RewardImage[4]->Enabled());
    EXPECT_NE(SpriteOf(*bonus->_RewardImage[4]), "");
    EXPECT_FALSE(bonus->Opening());
    EXPECT_TRUE(Shown(bonus->_BoxEffect));
}

TEST_F(BonusPanelTest, ASecondTapDuringAnOpeningIsIgnored) {
    ShowPanel();
    bonus->_RewardButton[0]->Click();
    scene.RunFor(0.2);
    bonus->_RewardButton[1]->Click();
    bonus->OpenBox(2);
    scene.RunFor(1.0);

    EXPECT_EQ(bonus->KeyCount().Value(), 2);
    EXPECT_EQ(bonus->OpenCount(), 1);
    EXPECT_TRUE(Shown(bonus->_BoxObject[1]));
    EXPECT_TRUE(Shown(bonus->_BoxObject[2]));
    EXPECT_FALSE(Shown(bonus->_BoxObject[0]));
}

// The panel opens by itself on the third key, under a finger tapping what it covers: for a
// moment its boxes are not pressable and a tap (or a call) opens none.
TEST_F(BonusPanelTest, ForAMomentAfterItOpensTheBoxesTakeNoTaps) {
    scene.Start();
    Hub().KeyCount().SetValue(3);
    scene.RunFrame();
    ASSERT_TRUE(Shown(*panel));
    EXPECT_FALSE(bonus->TakesTaps());
    EXPECT_FALSE(bonus->_RewardButton[0]->Interactable()) << "the widget map says not pressable";
    bonus->_RewardButton[0]->Click();
    bonus->OpenBox(1);
    scene.RunFor(BonusManager::kOpenDelay + BonusManager::kRevealDelay + 0.05);
    EXPECT_EQ(bonus->OpenCount(), 0);
    EXPECT_EQ(bonus->KeyCount().Value(), 3);
    EXPECT_TRUE(Haptics().Pulses().empty());

    scene.RunFor(BonusManager::kIgnoreTapsSeconds);
    EXPECT_TRUE(bonus->TakesTaps());
    for (int i = 0; i < kBoxes; ++i) {
        EXPECT_TRUE(bonus->_RewardButton[i]->Interactable()) << "box " << i;
    }
    OpenBox(0);
    EXPECT_EQ(bonus->OpenCount(), 1);
}

// Closed during its pause and shown again later, the panel pauses anew from that showing.
TEST_F(BonusPanelTest, EachShowingHasItsOwnPause) {
    scene.Start();
    Hub().KeyCount().SetValue(3);
    scene.RunFrame();
    bonus->OnClick_Close();
    scene.RunFor(2.0);

    Hub().KeyCount().SetValue(3);
    scene.RunFor(BonusManager::kIgnoreTapsSeconds / 2);
    EXPECT_FALSE(bonus->_RewardButton[2]->Interactable());
    scene.RunFor(BonusManager::kIgnoreTapsSeconds / 2 + 0.05);
    EXPECT_TRUE(bonus->_RewardButton[2]->Interactable());
}

TEST_F(BonusPanelTest, WithoutKeysABoxDoesNotOpen) {
    ShowPanel();
    OpenBox(0);
    OpenBox(1);
    OpenBox(2);
    bonus->OpenBox(3);
    scene.RunFor(1.0);
    EXPECT_EQ(bonus->OpenCount(), 3);
    EXPECT_TRUE(Shown(bonus->_BoxObject[3]));
}

// More keys: the reward is granted at once, the keys come 0.5 s later and both buttons
// go; after the sixth box only the close button is offered.
TEST_F(BonusPanelTest, KeyAddGivesThreeMoreKeysAfterHalfASecondAndSixBoxesEndTheShowing) {
    ShowPanel();
    OpenBox(0);
    OpenBox(1);
    OpenBox(2);
    bonus->_KeyAdd->Click();
    scene.RunFor(0.45);
    EXPECT_EQ(bonus->KeyCount().Value(), 0);
    EXPECT_TRUE(Shown(bonus->_KeyAdd));

    scene.RunFor(0.1);
    EXPECT_EQ(bonus->KeyCount().Value(), 3);
    EXPECT_EQ(KeysLit(), 3);
    EXPECT_FALSE(Shown(bonus->_KeyAdd));
    EXPECT_FALSE(Shown(bonus->_Close));

    OpenBox(3);
    OpenBox(4);
    OpenBox(5);
    EXPECT_EQ(bonus->OpenCount(), 6);
    EXPECT_FALSE(Shown(bonus->_KeyAdd));
    EXPECT_TRUE(Shown(bonus->_Close));
}

TEST_F(BonusPanelTest, WithoutTheRewardFacadeKeyAddGivesNoKeys) {
    ShowPanel();
    RemoveRewards();
    OpenBox(0);
    OpenBox(1);
    OpenBox(2);
    bonus->_KeyAdd->Click();
    scene.RunFor(1.0);
    EXPECT_EQ(bonus->KeyCount().Value(), 0);
    EXPECT_TRUE(Shown(bonus->_KeyAdd));
}

TEST_F(BonusPanelTest, TheKeyIconsShowTheKeysLeft) {
    ShowPanel();
    for (std::int32_t keys : {3, 2, 1, 0, 5}) {
        bonus->ChangeKey(keys);
        EXPECT_EQ(KeysLit(), std::min(keys, 3)) << keys << " keys";
    }
    bonus->ChangeKey(1);
    EXPECT_TRUE(bonus->_Keys[0]->Enabled());
    EXPECT_FALSE(bonus->_Keys[1]->Enabled());
}

// The first box of a showing draws against Bonus row 1 (45, 75, 90, 97): each draw pays
// the prize of the first threshold it does not pass.
TEST_F(BonusPanelTest, TheDrawPicksTheCoinPrizeByTheBoxRowsThresholds) {
    struct Case {
        int draw;
        std::int32_t coins;
        const char* picture;
    };
    for (const Case& c :
         {Case{1, 50, "50coin"}, Case{45, 50, "50coin"}, Case{46, 100, "100coin"},
          Case{75, 100, "100coin"}, Case{76, 500, "500coin"}, Case{90, 500, "500coin"},
          Case{91, 1000, "1000coin"}, Case{97, 1000, "1000coin"}}) {
        ShowPanel();
        Record().Coin.SetValue(0);
        SeedDraws(1, 100, {c.draw});
        OpenBox(0);
        EXPECT_EQ(Record().Coin.Value(), c.coins) << "draw " << c.draw;
        EXPECT_EQ(SpriteOf(*bonus->_RewardImage[0]), c.picture) << "draw " << c.draw;
        bonus->OnClick_Close();
    }
}

TEST_F(BonusPanelTest, LaterBoxesOfAShowingUseLaterRows) {
    ShowPanel();
    SeedDraws(1, 100, {46, 46});  // row 1: 100 coins; row 2 (coin01 42): 100 coins too
    OpenBox(0);
    OpenBox(1);
    SeedDraws(1, 100, {39});  // row 3 (coin01 40): 50 coins
    Record().Coin.SetValue(0);
    OpenBox(2);
    EXPECT_EQ(Record().Coin.Value(), 50);
}

TEST_F(BonusPanelTest, ACoinPrizeIsSaved) {
    ShowPanel();
    SeedDraws(1, 100, {80});
    OpenBox(0);
    EXPECT_EQ(StoredRecord().Coin.Value(), 500);
}

TEST_F(BonusPanelTest, ACoinPrizeStopsAtTheLargestBalance) {
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    Record().Coin.SetValue(most - 10);
    ShowPanel();
    SeedDraws(1, 100, {93});
    OpenBox(0);
    EXPECT_EQ(Record().Coin.Value(), most);
}

// A draw above coin04 finds the next best price: row BestPrice + 1 raises its office's
// unlock level and is counted; one find per showing, later ones pay 1000 coins; once all
// 17 are found, such a draw pays 100000 coins in every later showing.
TEST_F(BonusPanelTest, BestPriceSixteenToSeventeenThenThousandThenHundredThousand) {
    Record().BestPrice.SetValue(16);
    ShowPanel();
    SeedDraws(1, 100, {99, 100});
    OpenBox(0);
    EXPECT_EQ(Record().BestPrice.Value(), 17);
    EXPECT_EQ(Record().Step2Up.Value(), 1);  // row 17 is office 2's
    EXPECT_EQ(SpriteOf(*bonus->_RewardImage[0]), "office2-6");
    EXPECT_TRUE(bonus->FoundBestPrice());
    EXPECT_EQ(Record().Coin.Value(), 0);

    OpenBox(1);  // row 2: coin04 96
    EXPECT_EQ(Record().Coin.Value(), 1000);
    EXPECT_EQ(SpriteOf(*bonus->_RewardImage[1]), "1000coin");
    EXPECT_EQ(Record().BestPrice.Value(), 17);
    bonus->OnClick_Close();

    ShowPanel();
    SeedDraws(1, 100, {100, 100});
    OpenBox(0);
    OpenBox(1);
    EXPECT_EQ(Record().Coin.Value(), 1000 + 2 * 100000);
    EXPECT_EQ(SpriteOf(*bonus->_RewardImage[1]), "100000coin");
    EXPECT_FALSE(bonus->FoundBestPrice());
    EXPECT_EQ(StoredRecord().BestPrice.Value(), 17);
}

TEST_F(BonusPanelTest, AFindIsSavedWithItsUnlockLevel) {
    ShowPanel();
    SeedDraws(1, 100, {99});
    OpenBox(0);
    EXPECT_EQ(SpriteOf(*bonus->_RewardImage[0]), "office1-2");
    EXPECT_EQ(Record().Step1Up.Value(), 1);
    EXPECT_EQ(StoredRecord().Step1Up.Value(), 1);
    EXPECT_EQ(StoredRecord().BestPrice.Value(), 1);
}

// Step 1 and 2 name offices 1 and 2; 3, 0 or anything else office 3.
TEST_F(BonusPanelTest, AFindsStepNamesTheOfficeItUnlocks) {
    struct Case {
        std::int16_t step;
        std::int32_t up1, up2, up3;
    };
    for (const Case& c : {Case{1, 1, 0, 0}, Case{2, 0, 1, 0}, Case{3, 0, 0, 1}, Case{0, 0, 0, 1},
                          Case{7, 0, 0, 1}}) {
        Record().BestPrice.SetValue(2);
        Record().Step1Up.SetValue(0);
        Record().Step2Up.SetValue(0);
        Record().Step3Up.SetValue(0);
        TBL::DriveUnit::BestPrice::Add(TBL::Testing::PrizeRow(3, "office3-2", c.step));
        EXPECT_EQ(bonus->CheckBestPrice(), "office3-2");
        EXPECT_EQ(Record().Step1Up.Value(), c.up1) << "Step " << c.step;
        EXPECT_EQ(Record().Step2Up.Value(), c.up2) << "Step " << c.step;
        EXPECT_EQ(Record().Step3Up.Value(), c.up3) << "Step " << c.step;
        EXPECT_EQ(Record().BestPrice.Value(), 3);
    }
}

TEST_F(BonusPanelTest, AMissingBestPriceRowPaysNothing) {
    TBL::DriveUnit::BestPrice::map.erase(5);
    Record().BestPrice.SetValue(4);
    EXPECT_EQ(bonus->CheckBestPrice(), "");
    EXPECT_EQ(Record().BestPrice.Value(), 4);
    EXPECT_EQ(Record().Step2Up.Value(), 0);
    EXPECT_EQ(Stored(), "");  // nothing was saved
}

TEST_F(BonusPanelTest, ThePreviewShowsTheNextFindOrFiftyCoinsWhenNoneFollows) {
    Record().BestPrice.SetValue(5);
    ShowPanel();
    EXPECT_EQ(SpriteOf(*bonus->_CurrentObject), "office3-3");
    bonus->OnClick_Close();

    Record().BestPrice.SetValue(17);
    ShowPanel();
    EXPECT_EQ(SpriteOf(*bonus->_CurrentObject), "50coin");
}

// A find made in the panel moves the preview on to the find after it, in the same showing.
TEST_F(BonusPanelTest, ThePreviewMovesOnAfterAFindInTheSameShowing) {
    ShowPanel();
    EXPECT_EQ(SpriteOf(*bonus->_CurrentObject), "office1-2");
    SeedDraws(1, 100, {99});
    OpenBox(0);
    ASSERT_EQ(Record().BestPrice.Value(), 1);
    const auto next = TBL::TableManager::GetBestPrice(2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(SpriteOf(*bonus->_CurrentObject), next->Image);
}

TEST_F(BonusPanelTest, WithoutAnAtlasThePrizeShowsNoPicture) {
    Atlas()._RewardAtlas = nullptr;
    ShowPanel();
    SeedDraws(1, 100, {10});
    OpenBox(0);
    EXPECT_TRUE(bonus->_RewardImage[0]->Enabled());
    EXPECT_EQ(bonus->_RewardImage[0]->sprite, nullptr);
    EXPECT_EQ(Record().Coin.Value(), 50);
}

// Hiding the panel ends an opening on the way; the next showing can open boxes again.
TEST_F(BonusPanelTest, APanelHiddenDuringAnOpeningOpensBoxesAtItsNextShowing) {
    ShowPanel();
    bonus->_RewardButton[0]->Click();
    scene.RunFor(0.2);
    panel->SetActive(false);
    scene.RunFor(1.0);

    ShowPanel();
    OpenBox(1);
    EXPECT_EQ(bonus->KeyCount().Value(), 2);
    EXPECT_FALSE(Shown(bonus->_BoxObject[1]));
}

}  // namespace
}  // namespace Tycoon::Testing
