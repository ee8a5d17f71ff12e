/*
 * Checks that creating the player data again keeps the first instance with the units it holds, and
 * that AddUnit leaves the list as it was.
 */
#include "game/player_data.hpp"

#include <gtest/gtest.h>

namespace Tycoon {
namespace {

TEST(PlayerData, CreateMakesTheInstanceOnce) {
    EXPECT_EQ(PlayerData::Instance(), nullptr);
    PlayerData::Create();
    PlayerData* first = PlayerData::Instance();
    ASSERT_NE(first, nullptr);
    first->UnitDatas.push_back({3, 4});
    first->AddUnit(1, 2);
    PlayerData::Create();
    EXPECT_EQ(PlayerData::Instance(), first);
    EXPECT_EQ(first->UnitDatas.size(), 1u) << "AddUnit keeps nothing";
}

}  // namespace
}  // namespace Tycoon
