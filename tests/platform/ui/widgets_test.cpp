/*
 * Plays mouse clicks on buttons and toggles laid out on a 720x1280 canvas and checks what they
 * publish. A test builds a rig, whose subscriptions record the events, then calls Click, which
 * runs a frame after the press, the move and the release. The events have therefore arrived by the
 * time Click returns and can be checked at once.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/platform/ui/ui_rig.hpp"

namespace {

using Engine::Button;
using Engine::Toggle;
using Engine::ToggleGroup;

// The button spans x 210..510 and y 150..250. Members initialise in the order declared, so the
// image must come before the button and the button before the subscription. The callback holds
// `this`, so a rig has to stay where it was built.
struct ButtonRig : UiRig {
    Engine::Image& image = Box("Start", 360, 200, 300, 100);
    Button& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    Engine::Subscription subscription = button.OnClickAsStream().Subscribe([this] { ++clicks; });
};

TEST(Button, HelloAClickOnTheButtonIsPublished) {
    ButtonRig ui;
    ui.Click({360, 200});
    EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, OnlyAPressAndReleaseOnItWithoutDraggingClicks) {
    struct Case {
        Engine::Vector2 press, release;
        int clicks;
    };
    // In the last case both points lie on the button, so only the 200 units of movement between
    // them can suppress the click.
    for (const Case& c : {Case{{360, 200}, {365, 205}, 1},     // a small wobble
                          Case{{360, 200}, {360, 600}, 0},     // released elsewhere
                          Case{{360, 600}, {360, 200}, 0},     // pressed elsewhere
                          Case{{250, 200}, {450, 200}, 0}}) {  // dragged across it
        ButtonRig ui;
        ui.Click(c.press, c.release);
        EXPECT_EQ(ui.clicks, c.clicks) << c.press << " -> " << c.release;
    }
}

TEST(Button, IgnoresClicksWhileNotInteractableOrHidden) {
    ButtonRig ui;
    ui.button.SetInteractable(false);
    ui.Click({360, 200});
    // A click made from code has to respect the interactable flag too, not just one from the
    // pointer.
    ui.button.Click();
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(ui.image.DrawColor(), ui.button.disabledColor);

    ui.button.SetInteractable(true);
    ui.image.GetSceneObject().SetActive(false);
    ui.Click({360, 200});
    EXPECT_EQ(ui.clicks, 0);
    ui.image.GetSceneObject().SetActive(true);
    ui.Click({360, 200});
    EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, AWidgetOnTopTakesTheClick) {
    ButtonRig ui;
    // The cover spans x 335..385, so the later click at 250 misses it but still hits the button.
    ui.Box("Cover", 360, 200, 50, 50);
    ui.Click({360, 200});
    EXPECT_EQ(ui.clicks, 0);
    ui.Click({250, 200});
    EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, AClickOnAChildGraphicReachesTheButton) {
    ButtonRig ui;
    // A badge sticking out past the button's right edge (the button spans x 210..510).
    ui.Box("Badge", 350, 50, 40, 40, &ui.image.GetSceneObject());
    // The button's lower-left corner is (210, 150), so the badge's centre is at (210 + 350, 150 +
    // 50) = (560, 200), outside the button itself.
    ui.Click({560, 200});
    EXPECT_EQ(ui.clicks, 1);
}

struct ToggleRig : UiRig {
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    std::vector<Engine::Subscription> subscriptions;

    ToggleRig() {
        for (int i = 0; i < 3; ++i) {
            auto& image =
                Box("Tab" + std::to_string(i), static_cast<float>(120 + 240 * i), 1200, 200, 80);
            auto& toggle = image.GetSceneObject().AddComponent<Toggle>();
            toggle.group = &group;
            toggle.graphic = &Box("Check", 0, 0, 20, 20, &image.GetSceneObject());
            subscriptions.push_back(toggle.OnValueChangedAsStream().Subscribe([this, i](bool on) {
                changes.push_back(std::to_string(i) + (on ? " on" : " off"));
            }));
            tabs.push_back(&toggle);
        }
        // Starts with tab 0 on, then drops the events of the set-up so that tests see just their
        // own.
        tabs[0]->SetIsOn(true);
        changes.clear();
    }
};

TEST(ToggleGroup, TurningOneOnTurnsTheOthersOff) {
    ToggleRig ui;
    ui.Click({360, 1200});
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"0 off", "1 on"}));
    EXPECT_FALSE(ui.tabs[0]->IsOn());
    EXPECT_TRUE(ui.tabs[1]->IsOn());
    EXPECT_EQ(ui.group.ActiveToggles(), (std::vector<Toggle*>{ui.tabs[1]}));
    EXPECT_FALSE(ui.tabs[0]->graphic->Enabled());
    EXPECT_TRUE(ui.tabs[1]->graphic->Enabled());
}

TEST(ToggleGroup, AClickCannotTurnOffTheToggleThatIsOnUnlessAllowed) {
    ToggleRig ui;
    ui.Click({120, 1200});
    EXPECT_TRUE(ui.changes.empty());
    EXPECT_TRUE(ui.tabs[0]->IsOn());

    ui.group.allowSwitchOff = true;
    ui.Click({120, 1200});
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"0 off"}));
    EXPECT_FALSE(ui.group.AnyTogglesOn());
}

TEST(Toggle, SettingTheSameValueOrWithoutNotifyPublishesNothing) {
    ToggleRig ui;
    ui.tabs[0]->SetIsOn(true);
    ui.tabs[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(ui.changes.empty());
    // Publishing "2 off" also proves that the silent call did turn the toggle on, since setting an
    // unchanged value publishes nothing.
    ui.tabs[2]->SetIsOn(false);
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"2 off"}));
}

}  // namespace
