/*
 * Puts the economy's main screen, a bonus-box panel and an office screen into one scene and
 * attaches the scripted player to it, so that derived tests can run the scene and compare the
 * player's counters. Setup goes from the base fixture to the hub, then the two panels, then the
 * player, and leaves it to each test to start the scene. Clicks on a reward button and switches of
 * an office variant travel through subscriptions back into the bonus and office components.
 */
#pragma once

#include <string>

#include "app/autoplay/auto_player.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/office_ui.hpp"
#include "tests/game/economy/hub_test.hpp"

namespace Tycoon::Testing {

// The main screen of the economy with the nine station slots, the bonus-box panel and the
// office screen wired as the game wires them, and the scripted player. No road: the coins
// come from the free-coin offer and the boxes.
class AutoPlayHubTest : public HubTest {
protected:
    static constexpr int kBoxes = 6;
    static constexpr int kVariants = 6;

    // Set by a derived fixture's constructor to play another profile.
    AutoPlay::PlayProfile profile = AutoPlay::PlayProfile::Active;

    // The profile is read here, after the derived constructor has run, which is why a fixture can
    // still choose it there.
    void SetUp() override {
        HubTest::SetUp();
        UiManager& hub = MakeHub();
        MakeBonusPanel(*hub._BonusObject);
        MakeOfficeScreen(*hub._OfficeUiObject);
        // A failure here is fatal, so the test body is skipped and never meets a null player.
        ASSERT_TRUE(AutoPlay::AttachAutoPlayer(scene, profile));
        player = scene.FindComponent<AutoPlay::AutoPlayer>();
    }

    void MakeBonusPanel(Engine::SceneObject& panel) {
        bonus = &panel.AddComponent<BonusManager>();
        for (int i = 0; i < kBoxes; ++i) {
            auto& box = Ui("Box" + std::to_string(i), &panel);
            // The lists run in parallel: entry i of the objects, animators, buttons and images
            // belongs to the same box.
            bonus->_BoxObject.push_back(&box);
            bonus->_BoxAnimator.push_back(&box.AddComponent<Engine::Animator>());
            auto& button = MakeButton("Reward" + std::to_string(i), &panel);
            // The index is captured by value because the loop variable is gone when a click
            // arrives.
            button.OnClickAsStream().Subscribe([this, i] { bonus->OpenBox(i); }).TieTo(button);
            bonus->_RewardButton.push_back(&button);
            bonus->_RewardImage.push_back(&MakeImage("Prize" + std::to_string(i), &panel));
        }
        bonus->_KeyAdd = &MakeButton("KeyAdd", &panel);
        bonus->_Close = &MakeButton("Close", &panel);
    }

    void MakeOfficeScreen(Engine::SceneObject& screen) {
        offices = &screen.AddComponent<OfficeUi>();
        // Pointers to the named fields let one loop fill all three offices by index.
        Engine::Ref<Engine::Toggle>* tabs[3] = {&offices->_Step01, &offices->_Step02,
                                                &offices->_Step03};
        std::vector<Engine::Ref<Engine::Toggle>>* pages[3] = {
            &offices->_StepPage01Toggle, &offices->_StepPage02Toggle, &offices->_StepPage03Toggle};
        for (int office = 0; office < 3; ++office) {
            const std::string name = "Office" + std::to_string(office + 1);
            auto& tab = Ui(name + "Tab", &screen);
            tab.AddComponent<Engine::Image>();
            *tabs[office] = &tab.AddComponent<Engine::Toggle>();
            auto& page = Ui(name + "Page", &screen);
            auto& group = page.AddComponent<Engine::ToggleGroup>();
            for (int v = 0; v < kVariants; ++v) {
                auto& object = Ui(name + "Variant" + std::to_string(v), &page);
                object.AddComponent<Engine::Image>();
                auto& variant = object.AddComponent<Engine::Toggle>();
                variant.group = &group;
                variant.OnValueChangedAsStream()
                    .Subscribe([this, office, v](bool on) {
                        // A toggle also reports being switched off; only the switch on is a
                        // choice.
                        if (on) {
                            Choose(office, v);
                        }
                    })
                    .TieTo(variant);
                pages[office]->push_back(&variant);
            }
        }
        offices->_Close = &MakeButton("OfficeClose", &screen);
    }

    void Choose(int office, int variant) {
        if (office == 0) {
            offices->OfficeChange01(variant);
        } else if (office == 1) {
            offices->OfficeChange02(variant);
        } else {
            offices->OfficeChange03(variant);
        }
    }

    const AutoPlay::AutoPlayStats& Stats() const { return player->Stats(); }

    // These point into the scene's components and own nothing; they are null until SetUp has run.
    BonusManager* bonus = nullptr;
    OfficeUi* offices = nullptr;
    AutoPlay::AutoPlayer* player = nullptr;
};

}  // namespace Tycoon::Testing
