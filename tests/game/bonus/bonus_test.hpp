#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/bonus/atlas_manager.hpp"
#include "game/economy/ad_manager.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/save_data_json.hpp"
#include "platform/core/random_source.hpp"
#include "tests/game/economy/economy_test.hpp"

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

// The economy's test scene with the reward atlas holding every prize and office picture
// and a bare economy hub (its key counter, play flag and bonus panel). Build what the test needs,
// then Start().
class BonusTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto atlas = std::make_shared<Engine::SpriteAtlas>();
        atlas->name = "Reward";
        for (const std::string& name : RewardPictureNames()) {
            atlas->Add(Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), name));
        }
        atlas_ = &scene.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        atlas_->_RewardAtlas = atlas;
        hub_ = &scene.CreateObject("UiManager").AddComponent<UiManager>();
    }

    // The record as the next run would load it.
    SaveData StoredRecord() { return SaveDataFromJson(Stored()); }
    UiManager& Hub() { return *hub_; }
    AtlasManager& Atlas() { return *atlas_; }
    // Takes the reward facade away: every reward request then fails.
    void RemoveRewards() {
        ADManager::s_Instance()->GetSceneObject().Destroy();
        scene.RunFrame();
    }

    using EconomyTest::Shown;
    static bool Shown(const Engine::SceneObject& object) { return object.ActiveSelf(); }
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

private:
    AtlasManager* atlas_ = nullptr;
    UiManager* hub_ = nullptr;
};

}  // namespace Tycoon::Testing
