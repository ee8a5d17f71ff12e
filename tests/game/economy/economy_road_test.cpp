#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "game/economy/coin_format.hpp"
#include "game/economy/exit_car.hpp"
#include "platform/physics/collider.hpp"
#include "tests/game/economy/hub_test.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/road_kit/test_road.hpp"
#include "traffic/segment.hpp"
#include "traffic/waypoint.hpp"

namespace Tycoon::Testing {
namespace {

using TrafficSimulation::StopChecker;
using TrafficSimulation::TestRoad;

// The traffic library's test road run by the game's economy: its three station lanes are
// the stations of office 1 (station 1 the main lane, stations 2 and 3 the side lanes),
// each bound through the hub's slot to the save record in place of the road's stand-in
// stations, and an exit trigger with its payout label near the end of the road.
class EconomyRoadTest : public HubTest {
protected:
    struct Hold {
        double start = 0.0;
        double end = -1.0;
        bool carStopped = false;
    };

    void SetUp() override {
        HubTest::SetUp();
        scene.Random().Seed(11);
        road = TrafficSimulation::BuildTestRoad(scene);
        MakeHub();
        const int lanes[3] = {1, 0, 2};
        const int segments[3] = {TrafficSimulation::kStationMain, TrafficSimulation::kStationLeft,
                                 TrafficSimulation::kStationRight};
        for (int station = 0; station < 3; ++station) {
            road.stations[lanes[station]]->SetEnabled(false);
            StepTitleSlot& slot = *stations[static_cast<std::size_t>(station)].slot;
            slot._StopChecker = road.checkers[lanes[station]];
            slot._Segment = road.segments[segments[station]];
        }
        BuildExit();
        for (const Station& s : stations) {
            LogPayouts(*s.payout);
        }
        LogPayouts(*exitLabel);
        for (int station = 0; station < 3; ++station) {
            WatchHolds(*road.checkers[lanes[station]], holds[static_cast<std::size_t>(station)]);
        }
        scene.Start();
        Hub()._GameStart->Click();
    }

    void BuildExit() {
        // Across the exit segment between its first two waypoints, so a car leaves the
        // trigger before it reaches the end of the road and goes back to the pool.
        const auto& waypoints = road.segments[TrafficSimulation::kExitSegment]->waypoints;
        const Engine::Vector3 from = waypoints[0]->GetTransform().Position();
        const Engine::Vector3 to = waypoints[1]->GetTransform().Position();
        auto& trigger = scene.CreateObject("Exit trigger", road.root);
        trigger.GetTransform().SetPosition((from + to) * 0.5f + Engine::Vector3{0, 1, 0});
        trigger.GetTransform().LookAt(to + Engine::Vector3{0, 1, 0});
        auto& box = trigger.AddComponent<Engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {8, 3, 3};
        auto& exit = trigger.AddComponent<ExitCar>();
        exitLabel = &Ui("Exit payout").AddComponent<ExitTitle>();
        exitLabel->eStepType = EStepType::STEPTYPE_NONE;
        exit._ExitTitle = exitLabel;
    }

    void LogPayouts(ExitTitle& label) {
        label.OnPaidAsStream()
            .Subscribe([this, &label](std::int32_t amount) {
                paid.push_back(amount);
                exitPayouts += &label == exitLabel ? 1 : 0;
            })
            .TieTo(label);
    }

    void WatchHolds(StopChecker& checker, std::vector<Hold>& log) {
        checker.CheckStart.AsStream()
            .Skip(1)
            .Subscribe([this, &checker, &log](bool start) {
                const double now = scene.Time().TimeSinceStart();
                if (start) {
                    const auto* car =
                        checker.CheckerUnit.empty() ? nullptr : checker.CheckerUnit.front().Get();
                    log.push_back({now, -1.0, car != nullptr && car->hasToStop});
                } else if (!log.empty()) {
                    log.back().end = now;
                }
            })
            .TieTo(checker);
    }

    std::int64_t SumPaid() const { return std::accumulate(paid.begin(), paid.end(), 0LL); }

    TestRoad road;
    ExitTitle* exitLabel = nullptr;
    std::vector<std::int32_t> paid;
    int exitPayouts = 0;
    std::array<std::vector<Hold>, 3> holds;
};

TEST_F(EconomyRoadTest, TenGameMinutesOfCarsPayExactlyWhatTheLabelsLogged) {
    std::int64_t spent = 0;
    for (int minute = 1; minute <= 10; ++minute) {
        scene.RunFor(60.0);
        if (minute == 5) {
            // The coins earned so far buy station 1's next level: shorter holds from now on.
            const std::int32_t price = stations[0].slot->UpgradeCoin();
            ASSERT_GE(Record().Coin.Value(), price);
            stations[0].slot->_LevelUp->Click();
            ASSERT_EQ(Record().Step1.Value(), 1);
            EXPECT_FLOAT_EQ(road.checkers[1]->StopTime, 9.0f);
            spent += price;
        }
    }

    // Only the open station held cars; each car was stopped while it was processed, for
    // the processing time of the station's level (the seconds clock is not aligned with
    // the arrival, so up to one second less).
    EXPECT_TRUE(holds[1].empty());
    EXPECT_TRUE(holds[2].empty());
    ASSERT_GT(holds[0].size(), 30u);
    for (const Hold& hold : holds[0]) {
        if (hold.end < 0) {
            continue;
        }
        EXPECT_TRUE(hold.carStopped) << "hold at " << hold.start;
        const double stopTime = hold.start < 300.0 ? 10.0 : 9.0;
        EXPECT_GT(hold.end - hold.start, stopTime - 1.0 - 1e-6) << "hold at " << hold.start;
        EXPECT_LE(hold.end - hold.start, stopTime + 0.05) << "hold at " << hold.start;
    }

    // Every served car was counted at the exit and paid there once more.
    EXPECT_GT(exitPayouts, 30);
    EXPECT_EQ(Record().Car.Value(), exitPayouts);
    EXPECT_EQ(Record().Coin.Value(), SumPaid() - spent);
    EXPECT_NE(Stored().find("\"Coin\":{\"Value\":" + std::to_string(Record().Coin.Value()) +
                            ",\"HasValue\":true},\"Car\":{\"Value\":" +
                            std::to_string(Record().Car.Value()) + ","),
              std::string::npos);
    EXPECT_EQ(Hub()._Coin->text, FormatGrouped(Record().Coin.Value()));
}

}  // namespace
}  // namespace Tycoon::Testing
