/*
 * Reward pictures are tested in two steps: first the list of names, then the atlas drawn from such
 * a list. Two pixel readers support the second step, one measuring how much of a sprite can be
 * seen and one copying its bytes so that whole pictures can be compared.
 */
#include "app/scene/reward_atlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Tycoon::Scene::BuildRewardAtlas;
using Tycoon::Scene::kRewardPictureSize;
using Tycoon::Scene::RewardPictureNames;

// Count of pixels of a sprite that are not fully transparent.
int VisiblePixels(const Engine::Sprite& sprite) {
    int visible = 0;
    for (int y = 0; y < static_cast<int>(sprite.rect.height); ++y) {
        for (int x = 0; x < static_cast<int>(sprite.rect.width); ++x) {
            const auto c = sprite.texture->GetPixel(static_cast<int>(sprite.rect.x) + x,
                                                    static_cast<int>(sprite.rect.y) + y);
            visible += c.a > 0.0f ? 1 : 0;
        }
    }
    return visible;
}

// Copies the sprite's bytes row by row, because its rows are not adjacent in the shared texture,
// whose rows are as wide as the whole atlas.
std::vector<std::uint8_t> PixelsOf(const Engine::Sprite& sprite) {
    std::vector<std::uint8_t> pixels;
    const auto& all = sprite.texture->Pixels();
    const int width = sprite.texture->Width();
    for (int y = 0; y < static_cast<int>(sprite.rect.height); ++y) {
        // Index of the row's first pixel, turned into bytes by the factor 4 below. With a 256 wide
        // texture, a sprite at x 64, y 10 has its row 2 at pixel 12 * 256 + 64 = 3136, byte 12544.
        const auto row = (static_cast<size_t>(sprite.rect.y) + y) * width + sprite.rect.x;
        pixels.insert(pixels.end(), all.begin() + static_cast<long>(row * 4),
                      all.begin() + static_cast<long>((row + sprite.rect.width) * 4));
    }
    return pixels;
}

TEST(RewardAtlas, NamesEveryPrizeAndVariantOnceAndAddsTheBestPricePictures) {
    const auto names = RewardPictureNames({"office1-2", "office2-7", "office2-7", ""});
    for (const char* expected : {"50coin", "100coin", "500coin", "1000coin", "100000coin",
                                 "office1-1", "office2-6", "office3-6", "office2-7"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), expected), 1) << expected;
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // Of the four names passed in, only office2-7 adds an entry, and only once: office1-2 is there
    // already and the empty name is dropped, which gives 24.
    EXPECT_EQ(names.size(), 5u + 18u + 1u);
}

TEST(RewardAtlas, DrawsADistinctVisiblePictureForEveryName) {
    const auto names = RewardPictureNames({"office1-7", "goldentrophy"});
    const auto atlas = BuildRewardAtlas(names);
    ASSERT_EQ(atlas->SpriteCount(), static_cast<int>(names.size()));
    std::set<std::vector<std::uint8_t>> pictures;
    for (const auto& name : names) {
        const auto sprite = atlas->GetSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->rect.width, kRewardPictureSize);
        EXPECT_GE(sprite->rect.y, 0.0f);
        EXPECT_LE(sprite->rect.YMax(), static_cast<float>(sprite->texture->Height()));
        // More than a tenth of the square must show, so a nearly empty picture fails too.
        EXPECT_GT(VisiblePixels(*sprite), kRewardPictureSize * kRewardPictureSize / 10) << name;
        // Equal pictures collapse into one set entry, so the size check after the loop finds
        // duplicates.
        pictures.insert(PixelsOf(*sprite));
    }
    EXPECT_EQ(pictures.size(), names.size()) << "two names share one picture";
    EXPECT_EQ(atlas->GetSprite("office4-1"), nullptr);
}

}  // namespace
