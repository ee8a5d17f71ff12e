// A station bay's barrier arm lifts when its stop checker releases a car and lowers once
// the car has left, without ever coming down on it.
#include "app/assembly/bay_barrier.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/assembly/static_batch.hpp"
#include "app/assembly/station_looks.hpp"
#include "game/economy/create_car.hpp"
#include "platform/physics/collider.hpp"
#include "tests/app/assembly/game_road_rig.hpp"
#include "tests/game/economy/economy_test.hpp"
#include "tests/support/case_name.hpp"
#include "traffic/car_ai.hpp"

namespace {

using namespace Tycoon::Scene;

// Two groups of tests judge the arm by the height of its highest child part, not by its animator's
// state. The BayBarrier fixture runs the game's road until a checker holds a car, then compares
// car and arm positions in the bay's own frame. BarrierTriggers builds an arm without a road and
// feeds it timed triggers. In the fixture, Build comes first, and `held` must be set before
// CarAlongBay is called. Both groups use a fixed step of kFrame, so frame counts stand for
// seconds.
constexpr float kFrame = 1.0f / 30.0f;
// A tip below kDownTip counts as down and one above kUpTip as up. Heights between them are
// neither, so a half-raised arm passes for nothing.
constexpr float kDownTip = 1.5f;
constexpr float kUpTip = 4.5f;
// Half a car's length, and a height above its roof.
constexpr float kHalfCar = 2.1f;
constexpr float kAboveRoof = 2.2f;

// The end of the arm, in world space.
float TipHeight(const Engine::Animator& arm) {
    // Only direct children are read; an arm without children gives -1, which counts as down.
    float highest = -1.0f;
    for (const Engine::Transform* part : arm.GetTransform().Children()) {
        highest = std::max(highest, part->Position().y);
    }
    return highest;
}

class BayBarrier : public Tycoon::Testing::EconomyTest {
protected:
    // The game's road with the first station's working bay, merged as the game merges it,
    // its barrier wired to the station's checker.
    void Build() {
        scene.Time().SetFixedStep(kFrame);
        rig.emplace(scene, false, 3.0f);
        looks = BuildStationLooks(scene, scene.CreateObject("Stations"),
                                  GameRoadLayout().stations[0], 0);
        looks.closed->SetActive(false);
        looks.open->SetActive(true);
        MergeStaticMeshes(*looks.open);
        checker = rig->road.checkers[0];
        // The checker works the arm through this pointer, so it is set before the scene starts.
        checker->_Animatior = looks.barrier;
        scene.Start();
        rig->road.spawner->Create();
    }

    // The first car held by the checker, along the bay (+z is the way out).
    float CarAlongBay() const {
        // Needs `held`, which is null until a test takes a car from the checker. In the root's
        // frame the sign of z does not depend on how the bay is turned on the road.
        return looks.root->GetTransform().InverseTransformPoint(held->GetTransform().Position()).z;
    }
    float ArmAlongBay() const {
        return looks.root->GetTransform()
            .InverseTransformPoint(looks.barrier->GetTransform().Position())
            .z;
    }

    // Ends as soon as `done` holds; 60 seconds are at most about 1,800 frames. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void RunUntil(const std::function<bool()>& done, double seconds, const char* what) {
        for (int frame = 0; frame < seconds / kFrame && !done(); ++frame) {
            scene.RunFrame();
        }
        ASSERT_TRUE(done()) << what;
    }

    std::optional<Tycoon::Scene::Testing::GameRoadRig> rig;
    StationLooks looks;
    TrafficSimulation::StopChecker* checker = nullptr;
    TrafficSimulation::CarAI* held = nullptr;
};

TEST_F(BayBarrier, LiftsWhenTheCarIsReleasedAndLowersBehindIt) {
    Build();
    RunUntil([&] { return checker->CheckStart.Value(); }, 60.0, "a car reaches the bay");
    // Kept now because the test goes on measuring this car after the checker has let it go.
    held = checker->CheckerUnit.front().Get();
    ASSERT_NE(held, nullptr);
    EXPECT_LT(TipHeight(*looks.barrier), kDownTip) << "the arm is down while the car is held";
    EXPECT_LT(CarAlongBay() + kHalfCar, ArmAlongBay()) << "the held car stops short of the arm";

    RunUntil([&] { return !checker->CheckStart.Value(); }, 10.0, "the car is released");
    std::vector<float> lift;
    bool cleared = false;
    bool lowered = false;
    for (int frame = 0; static_cast<float>(frame) < 8.0f / kFrame && !lowered; ++frame) {
        scene.RunFrame();
        const float tip = TipHeight(*looks.barrier);
        lift.push_back(tip);
        // Centres closer than half a car's length mean that the car is under the arm.
        if (std::abs(CarAlongBay() - ArmAlongBay()) < kHalfCar) {
            ASSERT_GT(tip, kAboveRoof) << "the arm came down on the car, frame " << frame;
        }
        // Latched once the car's tail is past the arm. Without it, the arm's low position just
        // after the release would already count as lowered.
        cleared = cleared || CarAlongBay() - kHalfCar > ArmAlongBay();
        lowered = cleared && tip < kDownTip;
    }
    EXPECT_GT(*std::max_element(lift.begin(), lift.end()), kUpTip) << "the arm lifted";
    EXPECT_TRUE(lowered) << "the arm lowered once the car had left";
    // A smooth swing: many frames between down and up, none jumping far.
    const auto between =
        std::count_if(lift.begin(), lift.end(), [](float y) { return y > kDownTip && y < kUpTip; });
    EXPECT_GE(between, 10);
    for (size_t i = 1; i < lift.size(); ++i) {
        // At less than 0.6 a frame, the 3 units from kDownTip to kUpTip take more than 5 frames.
        EXPECT_LT(std::abs(lift[i] - lift[i - 1]), 0.6f) << "frame " << i;
    }
}

TEST_F(BayBarrier, IsALookOnlyThatCarsDriveThrough) {
    Build();
    // Searches from the arm's parent, so colliders beside the arm are found as well.
    EXPECT_TRUE(looks.barrier->GetSceneObject()
                    .GetTransform()
                    .Parent()
                    ->GetSceneObject()
                    .GetComponentsInChildren<Engine::Collider>(true)
                    .empty());
    scene.RunFor(90.0);
    EXPECT_GE(
        checker->GetSceneObject().GetComponent<TrafficSimulation::TestStation>()->CarsProcessed(),
        8)
        << "cars drove on through the bay";
}

// The arm's angle after a script of triggers, each set at its time, read at the end.
struct Script {
    const char* name;
    // Seconds from the start with the trigger's name, in ascending order: the test walks the list
    // once, so an early entry placed late would wait for those before it.
    std::vector<std::pair<float, const char*>> triggers;
    float readAt;
    bool up;
};

class BarrierTriggers : public ::testing::TestWithParam<Script> {};

TEST_P(BarrierTriggers, EndInTheRightPlaceWithoutJumps) {
    const Script& script = GetParam();
    Engine::Scene scene;
    scene.Time().SetFixedStep(kFrame);
    Engine::SceneObject& parent = scene.CreateObject("Bay");
    Engine::Animator& arm = BuildBayBarrier(scene, parent, {}, 4.4f);
    scene.Start();
    size_t next = 0;
    float previous = TipHeight(arm);
    for (float t = 0; t < script.readAt; t += kFrame) {
        // A loop, so that triggers due at the same time all go in before the frame runs.
        while (next < script.triggers.size() && script.triggers[next].first <= t) {
            arm.SetTrigger(script.triggers[next++].second);
        }
        scene.RunFrame();
        const float tip = TipHeight(arm);
        ASSERT_LT(std::abs(tip - previous), 0.6f) << "a jump at " << t << " s";
        previous = tip;
    }
    // Two checks, so that a tip between the limits fails either way: 3.0 fails the first when up
    // is expected and the second when down is.
    EXPECT_EQ(previous > kUpTip, script.up) << "tip at " << previous;
    EXPECT_EQ(previous < kDownTip, !script.up) << "tip at " << previous;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BarrierTriggers,
    ::testing::Values(
        Script{"Rest", {}, 3.0f, false}, Script{"CloseWhileDown", {{0.0f, "Close"}}, 3.0f, false},
        Script{"Open", {{0.0f, "Open"}}, 1.0f, true},
        Script{"OpenThenClose", {{0.0f, "Open"}, {1.0f, "Close"}}, 3.0f, false},
        Script{"CloseWhileLifting", {{0.0f, "Open"}, {0.2f, "Close"}}, 3.0f, false},
        Script{"OpenWhileLowering", {{0.0f, "Open"}, {1.0f, "Close"}, {1.8f, "Open"}}, 4.0f, true},
        Script{"StaleCloseDoesNotDropALaterLift", {{0.0f, "Close"}, {2.0f, "Open"}}, 3.8f, true}),
    Engine::Testing::CaseName{});

}  // namespace
