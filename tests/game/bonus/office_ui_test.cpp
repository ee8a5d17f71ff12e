/*
 * Tests the office screen together with the record, the station looks and the bonus panel. A click
 * on a variant toggle goes through the fixture's subscription to the screen's method for that
 * office, which saves the choice and changes the picture; unlock levels in the record decide which
 * toggles can be clicked. The screen starts hidden and sets itself up at its first showing, so
 * tests put saved values into the record before showing it. Offices and variants count from 0 in
 * code and from 1 in sprite names.
 */
#include "game/bonus/office_ui.hpp"

#include <gtest/gtest.h>

#include "game/bonus/office_changer.hpp"
#include "game/bonus/office_sprites.hpp"
#include "tests/game/bonus/bonus_panel.hpp"
#include "tests/support/log_capture.hpp"

namespace Tycoon::Testing {
namespace {

// The office screen as a scene builds it: three grouped tabs with their pages, six grouped
// variant toggles per page (toggle i turning on chooses variant i), a picture per office,
// Unlock and Close; hidden until the hub's office button shows it. The bonus panel of the
// base fixture is what Unlock opens.
class OfficeUiTest : public BonusPanelTest {
protected:
    void SetUp() override {
        BonusPanelTest::SetUp();
        officePanel = &Hidden("OfficePanel");
        office = &officePanel->AddComponent<OfficeUi>();
        auto& tabs = Ui("Tabs", officePanel).AddComponent<Engine::ToggleGroup>();
        // These arrays hold the addresses of the screen's fields, so the loop below can wire all
        // three offices with the same code.
        std::array<Engine::Ref<Engine::Toggle>*, 3> tab = {&office->_Step01, &office->_Step02,
                                                           &office->_Step03};
        std::array<Engine::Ref<Engine::SceneObject>*, 3> page = {
            &office->_StepPage01, &office->_StepPage02, &office->_StepPage03};
        std::array<std::vector<Engine::Ref<Engine::Toggle>>*, 3> variants = {
            &office->_StepPage01Toggle, &office->_StepPage02Toggle, &office->_StepPage03Toggle};
        std::array<Engine::Ref<Engine::Image>*, 3> picture = {
            &office->_SelectOffice01, &office->_SelectOffice02, &office->_SelectOffice03};
        for (int o = 0; o < 3; ++o) {
            const std::string n = std::to_string(o + 1);
            auto& t = MakeToggle("Tab" + n, officePanel);
            t.group = &tabs;
            *tab[o] = &t;
            auto& p = Ui("Page" + n, officePanel);
            *page[o] = &p;
            // Each page has a group of its own, so choosing a variant turns off the previous one
            // in that office and leaves the other two offices alone.
            auto& group = p.AddComponent<Engine::ToggleGroup>();
            for (int v = 0; v < 6; ++v) {
                auto& toggle = MakeToggle("Variant" + n + "-" + std::to_string(v), &p);
                toggle.group = &group;
                // A choice within a group changes two toggles, the old one off and the new one on;
                // only the one turning on may choose. The office and variant numbers are captured
                // by value because they are loop variables, and the subscription is tied to the
                // toggle so that it ends with it.
                toggle.OnValueChangedAsStream()
                    .Subscribe([this, o, v](bool on) {
                        if (on) {
                            Choose(o, v);
                        }
                    })
                    .TieTo(toggle);
                variants[o]->push_back(&toggle);
            }
            *picture[o] = &MakeImage("Picture" + n, officePanel);
        }
        office->_Unlock = &MakeButton("Unlock", officePanel);
        office->_Close = &MakeButton("Close", officePanel);
    }

    void Choose(int o, int v) {
        if (o == 0) {
            office->OfficeChange01(v);
        } else if (o == 1) {
            office->OfficeChange02(v);
        } else {
            office->OfficeChange03(v);
        }
    }
    // Shows the office screen as the hub's office button does.
    void ShowOffice() {
        // The scene is started once, with the panel still hidden; later calls only show the panel
        // again.
        if (!scene.Started()) {
            scene.Start();
        }
        officePanel->SetActive(true);
        // One frame lets the screen, which was inactive at the scene's start, do its first set-up
        // before a test looks at it.
        scene.RunFrame();
    }
    std::vector<Engine::Ref<Engine::Toggle>>& Page(int o) {
        return o == 0   ? office->_StepPage01Toggle
               : o == 1 ? office->_StepPage02Toggle
                        : office->_StepPage03Toggle;
    }
    Engine::Image& Picture(int o) {
        return o == 0   ? *office->_SelectOffice01
               : o == 1 ? *office->_SelectOffice02
                        : *office->_SelectOffice03;
    }

    Engine::SceneObject* officePanel = nullptr;
    OfficeUi* office = nullptr;
};

// Hello: on a fresh record each page has its first variant on and only that one
// choosable, and each picture is its office's first variant.
TEST_F(OfficeUiTest, HelloAFreshRecordOffersTheFirstVariantOfEveryOffice) {
    ShowOffice();
    for (int o = 0; o < 3; ++o) {
        EXPECT_TRUE(Page(o)[0]->IsOn()) << "office " << o + 1;
        EXPECT_TRUE(Page(o)[0]->Interactable());
        for (int v = 1; v < 6; ++v) {
            EXPECT_FALSE(Page(o)[v]->IsOn());
            EXPECT_FALSE(Page(o)[v]->Interactable()) << "office " << o + 1 << " variant " << v;
        }
        EXPECT_EQ(SpriteOf(Picture(o)), "office" + std::to_string(o + 1) + "-1");
    }
}

// A level of 2 makes variants 0 to 2 choosable, so 2 is open and 3 is locked. Office 3 has no
// level set, yet its saved variant 5 still gives the picture "office3-6": the level limits
// clicking, not what was saved.
TEST_F(OfficeUiTest, TheSavedChoicesAreReadAtTheFirstShowing) {
    Record().OfficeChange01.SetValue(2);
    Record().OfficeChange03.SetValue(5);
    Record().Step1Up.SetValue(2);
    ShowOffice();
    EXPECT_EQ(office->checkoffice01, 2);
    EXPECT_EQ(office->checkoffice02, 0);
    EXPECT_EQ(office->checkoffice03, 5);
    EXPECT_TRUE(Page(0)[2]->IsOn());
    EXPECT_FALSE(Page(0)[0]->IsOn());
    EXPECT_TRUE(Page(0)[2]->Interactable());
    EXPECT_FALSE(Page(0)[3]->Interactable());
    EXPECT_EQ(SpriteOf(Picture(0)), "office1-3");
    EXPECT_EQ(SpriteOf(Picture(2)), "office3-6");
}

// Level 1 opens variant 1 and not 2. The record changes after the screen is shown, so the toggles
// must follow it without a new showing, and the other offices must not react.
TEST_F(OfficeUiTest, RaisingAnUnlockLevelWhileOpenMakesTheNextVariantChoosable) {
    ShowOffice();
    Record().Step2Up.SetValue(1);
    EXPECT_TRUE(Page(1)[1]->Interactable());
    EXPECT_FALSE(Page(1)[2]->Interactable());
    EXPECT_FALSE(Page(0)[1]->Interactable());
    EXPECT_FALSE(Page(2)[1]->Interactable());
}

TEST_F(OfficeUiTest, ChoosingAVariantSavesItShowsItsPictureAndItsStationLooks) {
    // Added before ShowOffice starts the scene, so that the changer is running and following the
    // record when the choice is made.
    auto& changer = scene.CreateObject("Stations").AddComponent<OfficeChanger>();
    std::array<std::vector<Engine::Ref<Engine::SceneObject>>*, 3> office3 = {
        &changer._Step07, &changer._Step08, &changer._Step09};
    for (auto* looks : office3) {
        for (int v = 0; v < 6; ++v) {
            looks->push_back(&scene.CreateObject("Look" + std::to_string(v)));
        }
    }
    // Variant 3 needs level 3 before the screen accepts a click on it.
    Record().Step3Up.SetValue(3);
    ShowOffice();

    Click(*Page(2)[3]);
    EXPECT_EQ(Record().OfficeChange03.Value(), 3);
    // The stored copy is checked besides the live record: the choice must be saved at once,
    // without waiting for the screen to close.
    EXPECT_EQ(StoredRecord().OfficeChange03.Value(), 3);
    EXPECT_EQ(SpriteOf(Picture(2)), "office3-4");
    for (auto* looks : office3) {
        for (int v = 0; v < 6; ++v) {
            EXPECT_EQ(Shown(*(*looks)[v]), v == 3) << "variant " << v;
        }
    }
    // The group turns off variant 0, which was on from the fresh record.
    EXPECT_FALSE(Page(2)[0]->IsOn());
}

// At level 0 variant 4 is not interactable, so the click must leave both the saved choice and the
// toggle that is on as they were.
TEST_F(OfficeUiTest, ALockedVariantCannotBeClicked) {
    ShowOffice();
    Click(*Page(0)[4]);
    EXPECT_EQ(Record().OfficeChange01.Value(), 0);
    EXPECT_TRUE(Page(0)[0]->IsOn());
}

// Unlock asks for a reward (granted at once); half a second later the hub's key counter
// is set to three, which opens the bonus panel and empties the counter; the keys held
// before are not kept, and the office screen closes.
TEST_F(OfficeUiTest, UnlockWithOneKeyOpensTheBonusPanelHalfASecondLater) {
    ShowOffice();
    // One key is held beforehand to tell setting from adding: the panel must end up with 3 keys,
    // not 4.
    Hub().KeyCount().SetValue(1);
    office->_Unlock->Click();
    // The button stays off during the wait, so a second click cannot ask for another reward.
    EXPECT_FALSE(office->_Unlock->Interactable());
    // Stops at 0.45 s and then at 0.55 s, around the half second.
    scene.RunFor(0.45);
    EXPECT_FALSE(Shown(*panel));
    EXPECT_TRUE(Shown(*officePanel));

    scene.RunFor(0.1);
    EXPECT_TRUE(Shown(*panel));
    EXPECT_EQ(Hub().KeyCount().Value(), 0);
    // The panel has 3 although the hub's counter is back at 0, so it must take the count over
    // before the counter is emptied.
    EXPECT_EQ(bonus->KeyCount().Value(), 3);
    EXPECT_FALSE(Shown(*officePanel));
    EXPECT_TRUE(office->_Unlock->Interactable());
}

// The button must be usable again as soon as the click returns. The second that follows shows that
// no delayed opening was left pending.
TEST_F(OfficeUiTest, WithoutTheRewardFacadeUnlockGivesTheButtonBack) {
    ShowOffice();
    RemoveRewards();
    office->_Unlock->Click();
    EXPECT_TRUE(office->_Unlock->Interactable());
    scene.RunFor(1.0);
    EXPECT_FALSE(Shown(*panel));
    EXPECT_TRUE(Shown(*officePanel));
}

// Pages are switched by activating their objects, pictures by enabling the image component, hence
// the two kinds of check. The second click goes from tab 2 to tab 3, which shows that the page
// just left is hidden too, not just the first one.
TEST_F(OfficeUiTest, ATabShowsItsPageAndOnlyItsOfficesPicture) {
    ShowOffice();
    Click(*office->_Step02);
    EXPECT_FALSE(Shown(office->_StepPage01));
    EXPECT_TRUE(Shown(office->_StepPage02));
    EXPECT_FALSE(Shown(office->_StepPage03));
    EXPECT_FALSE(Picture(0).Enabled());
    EXPECT_TRUE(Picture(1).Enabled());
    EXPECT_FALSE(Picture(2).Enabled());

    Click(*office->_Step03);
    EXPECT_TRUE(Shown(office->_StepPage03));
    EXPECT_FALSE(Shown(office->_StepPage02));
    EXPECT_TRUE(Picture(2).Enabled());
    EXPECT_FALSE(Picture(1).Enabled());
}

// When a tab is switched, the old one also reports a change. If turning off hid the page, the
// result would depend on which of the two reports came last.
TEST_F(OfficeUiTest, ATabTurningOffChangesNothing) {
    ShowOffice();
    office->_Step01->SetIsOn(true);
    office->_Step01->SetIsOn(false);
    EXPECT_TRUE(Shown(office->_StepPage01));
    EXPECT_FALSE(Shown(office->_StepPage02));
    EXPECT_TRUE(Picture(0).Enabled());
}

TEST_F(OfficeUiTest, CloseLogsAndHidesTheScreen) {
    ShowOffice();
    // The message is written at debug level, so the level is lowered for the click and set back to
    // Info afterwards, because it is shared by the tests that follow.
    Engine::Log::SetLevel(Engine::LogLevel::Debug);
    Engine::Testing::LogCapture log;
    office->_Close->Click();
    Engine::Log::SetLevel(Engine::LogLevel::Info);
    EXPECT_TRUE(log.Contains("OnClick_Close()"));
    EXPECT_FALSE(Shown(*officePanel));
}

// Later showings keep the toggles as the player left them.
TEST_F(OfficeUiTest, TheSetUpRunsOnlyAtTheFirstShowing) {
    Record().Step1Up.SetValue(1);
    ShowOffice();
    Click(*Page(0)[1]);
    office->_Close->Click();
    // The record now disagrees with the toggles. Another set-up at the next showing would turn
    // variant 0 on; variant 1 staying on proves that none ran.
    Record().OfficeChange01.SetValue(0);

    ShowOffice();
    EXPECT_TRUE(Page(0)[1]->IsOn());
    EXPECT_EQ(office->checkoffice01, 0);
}

// The value 9 is past the six toggles. No toggle may be turned on in its place, not even the
// first.
TEST_F(OfficeUiTest, ASavedChoiceWithoutAToggleLeavesThePageAllOff) {
    Record().OfficeChange02.SetValue(9);
    ShowOffice();
    for (int v = 0; v < 6; ++v) {
        EXPECT_FALSE(Page(1)[v]->IsOn());
    }
    EXPECT_EQ(Picture(1).sprite, nullptr);  // the atlas has no "office2-10"
}

TEST(OfficeSpriteName, IsTheOfficePrefixFollowedByTheVariantPlusOne) {
    EXPECT_EQ(OfficeSpriteName(0, 0), "office1-1");
    EXPECT_EQ(OfficeSpriteName(1, 0), "office2-1");
    EXPECT_EQ(OfficeSpriteName(2, 5), "office3-6");
    // The number is not limited to the six variants: index 9 gives a two-digit ending.
    EXPECT_EQ(OfficeSpriteName(2, 9), "office3-10");
}

}  // namespace
}  // namespace Tycoon::Testing
