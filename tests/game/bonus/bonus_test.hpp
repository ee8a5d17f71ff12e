#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/bonus/atlas_manager.hpp"
#include "game/save_data_json.hpp"
#include "game/save_manager.hpp"
#include "platform/core/random_source.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/headless_haptics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/toggle.hpp"
#include "tables/drive_unit_loader.hpp"
#include "tables/table_manager.hpp"
#include "tests/game/bonus/test_hub.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon::Testing {

// The names of every picture of the reward atlas.
inline std::vector<std::string> RewardPictureNames() {
    std::vector<std::string> names = {"50coin", "100coin", "500coin", "1000coin", "100000coin"};
    for (int office = 1; office <= 3; ++office) {
        for (int variant = 1; variant <= 7; ++variant) {
            names.push_back("office" + std::to_string(office) + "-" + std::to_string(variant));
        }
    }
    return names;
}

// A headless scene with the shipped balance tables, a fresh preference store, recording
// haptics, a save owner, the reward atlas with every prize and office picture, and the
// test hub as the scene's hub link. Build what the test needs, then Start().
class BonusTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        TBL::DriveUnit::Loader loader;
        loader.Init();
        loader.ExcelLoad(TYCOON_SHIPPED_TABLES, "", 0);
        TBL::TableManager::isLoaded = true;
        auto haptics = std::make_unique<Engine::HeadlessHaptics>();
        haptics_ = haptics.get();
        Engine::Services::Install(std::move(haptics));
        save_ = &scene.CreateObject("SaveManager").AddComponent<SaveManager>();
        auto atlas = std::make_shared<Engine::SpriteAtlas>();
        atlas->name = "Reward";
        for (const std::string& name : RewardPictureNames()) {
            atlas->Add(Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), name));
        }
        atlas_ = &scene.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        atlas_->_RewardAtlas = atlas;
        auto hub = std::make_unique<TestHub>();
        hub_ = hub.get();
        HubLink::Install(scene, std::move(hub));
        canvas_ = &scene.CreateObject("Canvas");
        canvas_->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        TBL::TableManager::isLoaded = false;
        SaveTest::TearDown();
    }

    SaveData& Record() { return save_->saveData; }
    // The record as the next run would load it.
    SaveData Stored() { return SaveDataFromJson(SafePrefs::GetString(SaveManager::SAVE_DATA, "")); }
    Engine::HeadlessHaptics& Haptics() { return *haptics_; }
    TestHub& Hub() { return *hub_; }
    AtlasManager& Atlas() { return *atlas_; }

    Engine::SceneObject& Ui(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return scene.CreateObject(name, parent != nullptr ? parent : canvas_);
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
    Engine::SceneObject& Hidden(const std::string& name) {
        auto& object = Ui(name);
        object.SetActive(false);
        return object;
    }

    static bool Shown(const Engine::SceneObject& object) { return object.ActiveSelf(); }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
        return object->ActiveSelf();
    }
    template <class T>
    static bool Shown(const Engine::Ref<T>& component) {
        return component->GetSceneObject().ActiveSelf();
    }
    // A click on a toggle, as the pointer makes it.
    static void Click(Engine::Toggle& toggle) { toggle.OnPointerClick({}); }
    // The name of an image's sprite; empty without one.
    static std::string SpriteOf(const Engine::Image& image) {
        return image.sprite != nullptr ? image.sprite->name : std::string();
    }

    // Seeds the scene's random source with the first seed whose draws pass the test.
    void SeedFor(const std::function<bool(Engine::RandomSource&)>& fits) {
        for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
            Engine::RandomSource probe(seed);
            if (fits(probe)) {
                scene.Random().Seed(seed);
                return;
            }
        }
        FAIL() << "no seed gives those draws";
    }
    // Seeds it so that the next whole-number draws in [min, max] are these values.
    void SeedDraws(int min, int max, const std::vector<int>& values) {
        SeedFor([&](Engine::RandomSource& probe) {
            for (int value : values) {
                if (probe.Range(min, max + 1) != value) {
                    return false;
                }
            }
            return true;
        });
    }

    Engine::Scene scene;

private:
    SaveManager* save_ = nullptr;
    AtlasManager* atlas_ = nullptr;
    TestHub* hub_ = nullptr;
    Engine::SceneObject* canvas_ = nullptr;
    Engine::HeadlessHaptics* haptics_ = nullptr;
};

}  // namespace Tycoon::Testing
