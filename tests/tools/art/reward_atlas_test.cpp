/*
 * Tests the reward atlas from the workbook to the files on disk. BestPriceImages reads the picture
 * names from the shipped workbook, DrawRewardAtlas draws sprites for them beside a fixed set, and
 * WriteAtlas saves the result, which is loaded back as a sprite atlas. The expected names and
 * counts follow the shipped sheet, so a change to its rows needs a change here.
 */
#include "tools/art/reward_atlas.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/render/sprite.hpp"
#include "tests/tools/art/atlas_hygiene.hpp"

namespace Art {
namespace {

class RewardAtlasTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown deletes.
        folder_ = std::filesystem::temp_directory_path() /
                  ("reward_atlas_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(RewardAtlasTest, ReadsThePictureNamesOfTheShippedBestPriceSheet) {
    const auto images = BestPriceImages(TYCOON_SHIPPED_WORKBOOK);
    // The fixed indexes below need this size, so the test stops here if it differs.
    ASSERT_EQ(images.size(), 17u);
    EXPECT_EQ(images.front(), "office1-2");
    // Finds 16 and 17 raise the pay of offices 1 and 2 past their last look and show it.
    EXPECT_EQ(images[15], "office1-6");
    EXPECT_EQ(images[16], "office2-6");
}

TEST_F(RewardAtlasTest, LoadsBackWithEveryPrizeAndVariantPicture) {
    const Font font(TYCOON_ART_FONT);
    const auto images = BestPriceImages(TYCOON_SHIPPED_WORKBOOK);
    WriteAtlas(folder_, "Reward", DrawRewardAtlas(font, images));

    const auto atlas = Engine::SpriteAtlas::Load(folder_ / "Reward.json");
    std::vector<std::string> required = {"50coin", "100coin", "500coin", "1000coin", "100000coin"};
    for (int office = 1; office <= 3; ++office) {
        for (int variant = 1; variant <= 6; ++variant) {
            required.push_back("office" + std::to_string(office) + "-" + std::to_string(variant));
        }
    }
    // Names from the sheet may repeat office variants already listed; that only looks them up
    // again. The atlas itself holds 5 prizes and 3 x 6 variants, 23 in total.
    required.insert(required.end(), images.begin(), images.end());
    for (const std::string& name : required) {
        EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
    }
    EXPECT_EQ(atlas->SpriteCount(), 23);  // the 17 finds name only the 18 variants
    ExpectCleanAtlas(folder_ / "Reward.json");
}

TEST_F(RewardAtlasTest, ANameThatIsNoOfficeStillGetsAPicture) {
    const Font font(TYCOON_ART_FONT);
    const auto sprites = DrawRewardAtlas(font, {"office3-2", "golden-wrench", "golden-wrench"});
    // office3-2 is among the 23 fixed pictures, and golden-wrench is drawn once though asked for
    // twice, which makes 24 with the new one last.
    ASSERT_EQ(sprites.size(), 24u);
    EXPECT_EQ(sprites.back().name, "golden-wrench");
}

}  // namespace
}  // namespace Art
