/*
 * Checks that each tap pays a random amount, shows it and saves it.
 */
#include "game/economy/coin_get.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

class CoinGetTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        popUp = &Ui("CoinGet").AddComponent<CoinGet>();
        popUp->textmesh = Label("Amount", &popUp->GetSceneObject());
        popUp->_CoinTween = Hidden("CoinTween");
        scene.Start();
    }
    CoinGet* popUp = nullptr;
};

TEST_F(CoinGetTest, ATapPaysTheAmountItShowsAndSaves) {
    popUp->AddCoin({1, 0, 2});
    // The record starts with no coins, so after one tap the total equals the amount shown.
    const int shown = std::stoi(popUp->textmesh->text);
    EXPECT_EQ(Record().Coin.Value(), shown);
    EXPECT_TRUE(popUp->_CoinTween->ActiveSelf());
    // The closing comma keeps a shorter number from matching the start of a longer one, such as 12
    // in 120.
    EXPECT_NE(Stored().find("\"Coin\":{\"Value\":" + std::to_string(shown) + ","),
              std::string::npos);
}

TEST_F(CoinGetTest, OverManyTapsEveryAmountFrom10To20OccursAndNoOther) {
    std::set<int> amounts;
    int before = 0;
    // With 11 possible amounts, 500 taps make a missing one practically impossible. Each amount is
    // the growth of the total since the previous tap.
    for (int tap = 0; tap < 500; ++tap) {
        popUp->AddCoin({});
        amounts.insert(Record().Coin.Value() - before);
        before = Record().Coin.Value();
    }
    std::set<int> all;
    for (int amount = 10; amount <= 20; ++amount) {
        all.insert(amount);
    }
    EXPECT_EQ(amounts, all);
}

TEST_F(CoinGetTest, TheSameSeedDrawsTheSameAmounts) {
    auto draws = [this] {
        // Seeding inside the lambda restarts the sequence for each of the two calls.
        scene.Random().Seed(7);
        std::vector<std::string> shown;
        for (int tap = 0; tap < 20; ++tap) {
            popUp->AddCoin({});
            shown.push_back(popUp->textmesh->text);
        }
        return shown;
    };
    EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace Tycoon::Testing
