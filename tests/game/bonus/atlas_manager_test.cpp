/*
 * Tests the two ways to get pictures from the atlas manager: by sprite name from the atlas set on
 * it, and through the engine's atlas requests, which it answers from the resource files. Tests of
 * the second way call ShipAtlas first, then Request, which gives back both the atlas and the
 * number of answers. That count tells an answer of nothing from no answer at all.
 */
#include "game/bonus/atlas_manager.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/image_file.hpp"
#include "tests/game/bonus/bonus_test.hpp"
#include "tests/support/log_capture.hpp"

namespace Tycoon::Testing {
namespace {

class AtlasManagerTest : public BonusTest {
protected:
    // An atlas resource "Atlas/Reward": an 8x4 picture split into two sprites.
    void ShipAtlas() {
        // The folder must exist before the files are written, because an ofstream does not create
        // missing folders.
        const auto folder = assets.Path() / "Atlas";
        std::filesystem::create_directories(folder);
        // Four bytes for each pixel: 8 * 4 * 4 = 128 bytes, all 255.
        Engine::RgbaImage image{8, 4, std::vector<std::uint8_t>(std::size_t{8} * 4 * 4, 255)};
        Engine::WritePng(folder / "reward.png", image);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a request reads it.
        std::ofstream(folder / "Reward.json")
            << R"({"texture": "reward.png", "sprites": [)"
            << R"({"name": "50coin", "x": 0, "y": 0, "width": 4, "height": 4},)"
            << R"({"name": "office1-1", "x": 4, "y": 0, "width": 4, "height": 4}]})";
        Engine::Services::UseAssetsFolder(assets.Path());
    }
    // Asks the engine's way for an atlas and returns what came back.
    std::shared_ptr<Engine::SpriteAtlas> Request(const std::string& tag, int& answers) {
        std::shared_ptr<Engine::SpriteAtlas> received;
        // Starting from 0 makes the count cover this request alone, even when a test reuses the
        // variable.
        answers = 0;
        // The callback writes to locals by reference, so this helper suits only requests answered
        // before it returns.
        Engine::SpriteAtlasRequests::Request(tag, [&](std::shared_ptr<Engine::SpriteAtlas> a) {
            ++answers;
            received = std::move(a);
        });
        return received;
    }

    Engine::Testing::TempFolder assets;
};

// Hello: the reward pictures come by name from the atlas set in the scene.
TEST_F(AtlasManagerTest, HelloRewardSpritesComeByNameFromTheRewardAtlas) {
    ASSERT_EQ(AtlasManager::s_Instance(), &Atlas());
    // This sprite comes from the atlas the base fixture sets; ShipAtlas is not called here and its
    // atlas has no "500coin".
    const auto sprite = Atlas().GetRewardSprite("500coin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "500coin");
    EXPECT_EQ(Atlas().GetRewardSprite("no such picture"), nullptr);
}

TEST_F(AtlasManagerTest, WithoutAnAtlasThereIsNoSprite) {
    Atlas()._RewardAtlas = nullptr;
    EXPECT_EQ(Atlas().GetRewardSprite("50coin"), nullptr);
}

TEST_F(AtlasManagerTest, AnAtlasRequestIsAnsweredFromTheResources) {
    ShipAtlas();
    int answers = 0;
    const auto atlas = Request("Atlas/Reward", answers);
    EXPECT_EQ(answers, 1);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->SpriteCount(), 2);
    EXPECT_NE(atlas->GetSprite("office1-1"), nullptr);
}

TEST_F(AtlasManagerTest, ARequestForAMissingAtlasIsAnsweredWithNothing) {
    ShipAtlas();
    int answers = 0;
    EXPECT_EQ(Request("Atlas/Elsewhere", answers), nullptr);
    EXPECT_EQ(answers, 1);
    // This tag climbs out of the assets folder and is still answered once, with nothing.
    EXPECT_EQ(Request("../outside", answers), nullptr);
    EXPECT_EQ(answers, 1);
}

TEST_F(AtlasManagerTest, ADamagedAtlasIsLoggedAndAnsweredWithNothing) {
    ShipAtlas();
    // ShipAtlas has to run first, as it creates the folder this file goes into.
    std::ofstream(assets.Path() / "Atlas" / "Broken.json") << "{ not json";
    // The capture starts before the request so that it sees the line logged while loading.
    Engine::Testing::LogCapture log;
    int answers = 0;
    EXPECT_EQ(Request("Atlas/Broken", answers), nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(log.Contains("RequestAtlas")) << "no log line";
}

TEST_F(AtlasManagerTest, OnlyAnEnabledManagerAnswers) {
    ShipAtlas();
    Atlas().SetEnabled(false);
    int answers = 0;
    // The atlas files are in place, so the zero count comes from the disabled manager and not from
    // a missing resource.
    Request("Atlas/Reward", answers);
    EXPECT_EQ(answers, 0);

    Atlas().SetEnabled(true);
    EXPECT_NE(Request("Atlas/Reward", answers), nullptr);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace Tycoon::Testing
