#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/ad_manager.hpp"
#include "game/save_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/headless_haptics.hpp"
#include "platform/services/headless_sound_player.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "tables/drive_unit_loader.hpp"
#include "tables/table_manager.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon::Testing {

// A headless scene with the shipped balance tables, a fresh preference store, headless
// sound and haptics that record what they were asked, a save owner, the reward facade and
// a canvas. Build what the test needs with the widget helpers, then Start().
class EconomyTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        TBL::DriveUnit::Loader loader;
        loader.Init();
        loader.ExcelLoad(TYCOON_SHIPPED_TABLES, "", 0);
        TBL::TableManager::isLoaded = true;
        auto sound = std::make_unique<Engine::HeadlessSoundPlayer>(&Store());
        sound_ = sound.get();
        Engine::Services::Install(std::move(sound));
        auto haptics = std::make_unique<Engine::HeadlessHaptics>();
        haptics_ = haptics.get();
        Engine::Services::Install(std::move(haptics));
        save_ = &scene.CreateObject("SaveManager").AddComponent<SaveManager>();
        scene.CreateObject("ADManager").AddComponent<ADManager>();
        canvas_ = &scene.CreateObject("Canvas");
        canvas_->AddComponent<Engine::Canvas>();
    }

    SaveData& Record() { return save_->saveData; }
    // The record as the next run would load it.
    std::string Stored() { return SafePrefs::GetString(SaveManager::SAVE_DATA, ""); }
    Engine::HeadlessHaptics& Haptics() { return *haptics_; }
    Engine::HeadlessSoundPlayer& Sound() { return *sound_; }

    Engine::SceneObject& Ui(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent != nullptr ? parent : canvas_);
    }
    Engine::Text& Label(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Ui(name, parent).AddComponent<Engine::Text>();
    }
    Engine::Button& MakeButton(const std::string& name, Engine::SceneObject* parent = nullptr) {
        auto& object = Ui(name, parent);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }
    Engine::Toggle& MakeToggle(const std::string& name, Engine::SceneObject* parent = nullptr) {
        auto& object = Ui(name, parent);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Toggle>();
    }
    Engine::Image& MakeImage(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Ui(name, parent).AddComponent<Engine::Image>();
    }
    // A main camera at the origin looking along +z, and a full-screen panel whose local
    // origin is the centre of the 720x1280 screen.
    Engine::RectTransform& MakeScreenPanel() {
        auto& cameraObject = scene.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Engine::Camera>();
        auto& panel = Ui("Panel").AddComponent<Engine::RectTransform>();
        panel.Stretch();
        return panel;
    }
    Engine::SceneObject& Hidden(const std::string& name) {
        auto& object = Ui(name);
        object.SetActive(false);
        return object;
    }

    bool Shown(const Engine::Ref<Engine::SceneObject>& object) const {
        return object->ActiveSelf();
    }
    template <class T>
    bool Shown(const Engine::Ref<T>& component) const {
        return component->GetSceneObject().ActiveSelf();
    }

    Engine::Scene scene;

private:
    SaveManager* save_ = nullptr;
    Engine::SceneObject* canvas_ = nullptr;
    Engine::HeadlessSoundPlayer* sound_ = nullptr;
    Engine::HeadlessHaptics* haptics_ = nullptr;
};

}  // namespace Tycoon::Testing
