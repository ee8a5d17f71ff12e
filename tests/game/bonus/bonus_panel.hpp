#pragma once

#include <vector>

#include "game/bonus/bonus_manager.hpp"
#include "tests/game/bonus/bonus_test.hpp"

namespace Tycoon::Testing {

// The bonus-box panel as a scene would build it: six boxes with their animators, reward
// buttons (button i bound to OpenBox(i)) and prize images, three key icons, the key-add
// and close buttons, the preview of the next find and the box effect. The panel is hidden
// until the hub's third key shows it.
class BonusPanelTest : public BonusTest {
protected:
    static constexpr int kBoxes = 6;
    static constexpr float kEffectZ = 7.0f;

    void SetUp() override {
        BonusTest::SetUp();
        panel = &Hidden("BonusPanel");
        Hub()._BonusObject = panel;
        bonus = &panel->AddComponent<BonusManager>();
        for (int i = 0; i < kBoxes; ++i) {
            auto& box = Ui("Box" + std::to_string(i), panel);
            bonus->_BoxObject.push_back(&box);
            bonus->_BoxAnimator.push_back(&box.AddComponent<Engine::Animator>());
            auto& button = MakeButton("Reward" + std::to_string(i), panel);
            button.OnClickAsStream().Subscribe([this, i] { bonus->OpenBox(i); }).TieTo(button);
            bonus->_RewardButton.push_back(&button);
            auto& image = MakeImage("Prize" + std::to_string(i), panel);
            image.GetTransform().SetLocalPosition(
                {100.0f * static_cast<float>(i), -40.0f * static_cast<float>(i), 0.0f});
            bonus->_RewardImage.push_back(&image);
        }
        for (int i = 0; i < 3; ++i) {
            bonus->_Keys.push_back(&MakeImage("Key" + std::to_string(i), panel));
        }
        bonus->_KeyAdd = &MakeButton("KeyAdd", panel);
        bonus->_Close = &MakeButton("Close", panel);
        bonus->_CurrentObject = &MakeImage("Next", panel);
        auto& effect = MakeImage("BoxEffect", panel);
        effect.GetTransform().SetPosition({0.0f, 0.0f, kEffectZ});
        effect.GetSceneObject().SetActive(false);
        bonus->_BoxEffect = &effect;
    }

    // Shows the panel as the hub does at the third key, and waits until its boxes take taps.
    void ShowPanel() {
        if (!scene.Started()) {
            scene.Start();
        }
        Hub().KeyCount().SetValue(3);
        scene.RunFrame();
        scene.RunFor(BonusManager::kIgnoreTapsSeconds);
    }
    // Taps box i and lets its opening play to the end.
    void OpenBox(int i) {
        bonus->_RewardButton[static_cast<std::size_t>(i)]->Click();
        scene.RunFor(BonusManager::kOpenDelay + BonusManager::kRevealDelay + 0.05);
    }
    int KeysLit() const {
        int lit = 0;
        for (const auto& key : bonus->_Keys) {
            lit += key->Enabled() ? 1 : 0;
        }
        return lit;
    }

    Engine::SceneObject* panel = nullptr;
    BonusManager* bonus = nullptr;
};

}  // namespace Tycoon::Testing
