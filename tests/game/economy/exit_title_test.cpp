/*
 * Checks the payout rule of ExitTitle on two levels. PayoutPerCar is called directly with a local
 * SaveData, which needs only the loaded tables, while AddCoin runs in a started scene and is
 * judged by the balance, the label text, the coin effect and the stored record. The last test goes
 * one step further back and drives AddCoin through the trigger events of an ExitCar.
 */
#include "game/economy/exit_title.hpp"

#include <gtest/gtest.h>

#include "game/economy/exit_car.hpp"
#include "platform/physics/collider.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

class ExitTitleTest : public EconomyTest {
protected:
    // The coin effect starts inactive, so a test that finds it active afterwards knows that
    // AddCoin switched it on.
    ExitTitle& MakeLabel(EStepType type) {
        auto& label = Ui("Payout").AddComponent<ExitTitle>();
        label.eStepType = type;
        label.textmesh = Label("Amount", &label.GetSceneObject());
        label._CoinTween = Hidden("CoinTween");
        return label;
    }
};

// The shipped Upgrade table: rows 0 to 7, keyed by the office unlock level + 1.
TEST_F(ExitTitleTest, EveryRowOfThePayoutRuleReadsItsRowAndColumn) {
    const struct {
        EStepType type;
        // A pointer to member names the unlock field to set, so one loop can cover all three
        // offices.
        SaveData::Field SaveData::*unlock;
        std::int32_t level;
        std::int32_t pays;
    } cases[] = {
        {EStepType::STEPTYPE_01, &SaveData::Step1Up, 0, 130},
        {EStepType::STEPTYPE_01, &SaveData::Step1Up, 1, 195},
        {EStepType::STEPTYPE_01, &SaveData::Step1Up, 6, 1481},
        {EStepType::STEPTYPE_02, &SaveData::Step2Up, 0, 175},
        {EStepType::STEPTYPE_02, &SaveData::Step2Up, 3, 591},
        {EStepType::STEPTYPE_03, &SaveData::Step3Up, 0, 220},
        {EStepType::STEPTYPE_03, &SaveData::Step3Up, 5, 1671},
        {EStepType::STEPTYPE_NONE, &SaveData::Step1Up, 4, 45},
        {EStepType::STEPTYPE_MAX, &SaveData::Step3Up, 2, 45},
        {static_cast<EStepType>(-7), &SaveData::Step2Up, 1, 45},
    };
    // The last three types belong to no office: they pay 45 whatever unlock level is set, even for
    // a value outside the enum.
    for (const auto& c : cases) {
        // A fresh record for each case keeps the level set by one case from reaching the next.
        SaveData record;
        (record.*c.unlock).SetValue(c.level);
        EXPECT_EQ(ExitTitle::PayoutPerCar(c.type, record), c.pays)
            << "type " << static_cast<int>(c.type) << " unlock level " << c.level;
    }
}

TEST_F(ExitTitleTest, AType3LabelIgnoresTheOtherOfficesLevels) {
    SaveData record;
    record.Step1Up.SetValue(6);
    record.Step2Up.SetValue(6);
    EXPECT_EQ(ExitTitle::PayoutPerCar(EStepType::STEPTYPE_03, record), 220);
}

TEST_F(ExitTitleTest, AnUnlockLevelWithoutAnUpgradeRowPaysNothing) {
    SaveData record;
    // Level 7 asks for key 8, one past the last row, so the result is empty rather than 0.
    record.Step1Up.SetValue(7);
    EXPECT_EQ(ExitTitle::PayoutPerCar(EStepType::STEPTYPE_01, record), std::nullopt);
}

TEST_F(ExitTitleTest, AddCoinPaysSavesShowsTheAmountAndPlaysTheCoinEffect) {
    auto& label = MakeLabel(EStepType::STEPTYPE_02);
    scene.Start();
    // The starting 5 shows that the payout is added to the balance: 5 + 262 = 267, while the label
    // shows the 262 alone.
    Record().Coin.SetValue(5);
    Record().Step2Up.SetValue(1);
    label.AddCoin();

    EXPECT_EQ(Record().Coin.Value(), 267);
    EXPECT_EQ(label.textmesh->text, "262");
    EXPECT_TRUE(label._CoinTween->ActiveSelf());
    EXPECT_NE(Stored().find("\"Coin\":{\"Value\":267,"), std::string::npos);
}

TEST_F(ExitTitleTest, AMissingRowPaysNothingAndKeepsTheText) {
    auto& label = MakeLabel(EStepType::STEPTYPE_01);
    label.textmesh->text = "14";
    scene.Start();
    Record().Step1Up.SetValue(9);
    label.AddCoin();

    EXPECT_EQ(Record().Coin.Value(), 0);
    EXPECT_EQ(label.textmesh->text, "14");
    // The key is absent altogether, so a payout without a row does not even trigger a save.
    EXPECT_FALSE(SafePrefs::HasKey(SaveManager::SAVE_DATA));
}

TEST_F(ExitTitleTest, ACarLeavingTheExitCountsAndPaysTogether) {
    auto& exit = scene.CreateObject("Exit").AddComponent<ExitCar>();
    exit._ExitTitle = MakeLabel(EStepType::STEPTYPE_NONE);
    auto& car = scene.CreateObject("Car");
    car.SetTag("AutonomousVehicle");
    auto& body = car.AddComponent<Engine::BoxCollider>();
    auto& other = scene.CreateObject("Person");
    auto& stranger = other.AddComponent<Engine::BoxCollider>();
    scene.Start();

    // Neither a tagged car entering nor an untagged body leaving may count; only the tagged car's
    // leave below does.
    exit.GetSceneObject().NotifyTriggerEnter(body);
    exit.GetSceneObject().NotifyTriggerLeave(stranger);
    EXPECT_EQ(Record().Car.Value(), 0);
    exit.GetSceneObject().NotifyTriggerLeave(body);

    EXPECT_EQ(Record().Car.Value(), 1);
    EXPECT_EQ(Record().Coin.Value(), 45);
    // Both values are matched in one piece of text, so the stored record must hold the new balance
    // and the new car count together.
    EXPECT_NE(Stored().find("\"Coin\":{\"Value\":45,\"HasValue\":true},\"Car\":{\"Value\":1,"),
              std::string::npos);
}

}  // namespace
}  // namespace Tycoon::Testing
