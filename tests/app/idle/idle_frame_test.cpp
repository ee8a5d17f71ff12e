// Idle frames of the whole game allocate nothing: a fresh start waiting for START, a start
// after the first-session guide was finished, and a road with every station open and cars
// queued. Headless, without a renderer: the frame's drawing is checked on its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/assembly/game_world.hpp"
#include "game/economy/first_session_guide.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/safe_prefs.hpp"
#include "game/save_data_json.hpp"
#include "game/save_manager.hpp"
#include "platform/physics/collider.hpp"
#include "platform/services/services.hpp"
#include "tests/app/assembly/game_camera.hpp"
#include "tests/app/idle/allocation_count.hpp"
#include "tests/game/save_test_fixture.hpp"
#include "traffic/stop_checker.hpp"
#include "util/master_pool.hpp"

namespace Tycoon::Testing {
namespace {

constexpr float kStep = 1.0f / 30.0f;
constexpr int kFramesPerSecond = 30;

// Counts the trigger contacts that begin or end on its object.
class ContactWatch : public Engine::Component {
public:
    int* contacts = nullptr;

protected:
    void OnTriggerEnter(Engine::Collider&) override { ++*contacts; }
    void OnTriggerLeave(Engine::Collider&) override { ++*contacts; }
};

class IdleFrames : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
    }

    // The game on the stored save, run for `seconds` so that everything that happens once
    // (first runs, the first traffic-light switches, the containers' first growth) is behind.
    void Build(int seconds) {
        scene.Random().Seed(3);
        scene.Time().SetFixedStep(kStep);
        world = Scene::BuildGame(scene, AddGameCamera(scene));
        scene.Start();
        scene.RunFrames(seconds * kFramesPerSecond);
    }

    // Ten seconds of frames, over a switch of the traffic light and its cars' release.
    void ExpectNoAllocations() {
        AllocationCount count;
        scene.RunFrames(10 * kFramesPerSecond);
        EXPECT_EQ(count.Count(), 0u) << "the first allocation, from:\n" << count.FirstCaller();
    }

    std::int32_t CarsOnTheRoad() const {
        std::int32_t cars = 0;
        for (Engine::SceneObject* car : world.road.carTemplates) {
            cars += Utilities::MasterPool::CountSpawned(car);
        }
        return cars;
    }

    Engine::Scene scene;
    Scene::GameWorld world;
};

TEST_F(IdleFrames, AFreshStartWaitingForStartAllocatesNothing) {
    Build(20);
    ASSERT_FALSE(world.hub->GameStart);
    ASSERT_EQ(scene.FindComponent<FirstSessionGuide>()->Current(), FirstSessionGuide::Step::Start);
    ExpectNoAllocations();
}

TEST_F(IdleFrames, AStartAfterTheGuideWasFinishedAllocatesNothing) {
    Engine::Services::Preferences().SetString(FirstSessionGuide::StoreKey(), "Done");
    Build(20);
    ASSERT_EQ(scene.FindComponent<FirstSessionGuide>()->Current(), FirstSessionGuide::Step::Done);
    ExpectNoAllocations();
}

// Cars arriving at a trigger, a payout and the coins it saves make their frames busy; the
// frames in between, with cars driving, waiting in the queues and at the lights, are idle.
// The spawner is switched off once the queues have formed, so nothing is spawned.
TEST_F(IdleFrames, CarsQueuedAtEveryOpenStationAllocateNothingBetweenArrivals) {
    SaveData record;
    for (std::int32_t station = 0; station < Scene::kStations; ++station) {
        StepLevel(record, station)->SetValue(0);
    }
    SafePrefs::SetString(SaveManager::SAVE_DATA, SaveDataToJson(record));
    Build(1);
    world.hub->_GameStart->Click();
    scene.RunFrames(150 * kFramesPerSecond);
    world.road.spawner->GetSceneObject().SetActive(false);
    scene.RunFrame();
    std::size_t waiting = 0;
    for (const auto* checker : world.road.checkers) {
        waiting += checker->CheckerUnit.size();
    }
    ASSERT_GE(waiting, 4u) << "cars are queued at the stations";

    int contacts = 0;
    for (Engine::Collider* trigger : scene.FindComponents<Engine::Collider>(true)) {
        if (trigger->isTrigger) {
            trigger->GetSceneObject().AddComponent<ContactWatch>().contacts = &contacts;
        }
    }
    scene.RunFrame();
    int idleFrames = 0;
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
        const int contactsBefore = contacts;
        const std::int32_t coins = LiveRecord()->Coin.Value();
        const std::int32_t cars = CarsOnTheRoad();
        AllocationCount count;
        scene.RunFrame();
        const std::size_t allocations = count.Count();
        const std::string caller = allocations > 0 ? count.FirstCaller() : "";
        if (contacts != contactsBefore || LiveRecord()->Coin.Value() != coins ||
            CarsOnTheRoad() != cars) {
            continue;
        }
        ++idleFrames;
        EXPECT_EQ(allocations, 0u) << "idle frame " << frame << ", the first allocation from:\n"
                                   << caller;
    }
    EXPECT_GE(idleFrames, 10 * kFramesPerSecond);
}

}  // namespace
}  // namespace Tycoon::Testing
