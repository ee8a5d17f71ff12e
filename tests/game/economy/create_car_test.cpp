/*
 * Checks the car spawner: Create() places an active copy of one of the EffectManager's templates
 * on the road's spawn placement, and a tagged car that leaves the spawner's trigger brings the
 * next. Trigger events are sent by hand, so no car has to drive. Cars are counted by tag and
 * active state, which works only while the templates, which carry the same tag, stay hidden.
 */
#include "game/economy/create_car.hpp"

#include <gtest/gtest.h>

#include <set>

#include "game/economy/effect_manager.hpp"
#include "platform/physics/collider.hpp"
#include "tests/game/economy/economy_test.hpp"
#include "traffic/road_kit/game_road_layout.hpp"

namespace Tycoon::Testing {
namespace {

// A spawner and three tagged car templates, kept hidden as templates are.
class CreateCarTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        effects = &scene.CreateObject("EffectManager").AddComponent<EffectManager>();
        for (const char* model : {"Sedan", "Van", "Truck"}) {
            auto& car = scene.CreateObject(model);
            car.SetTag("AutonomousVehicle");
            // The copies get this collider too, and the tests send it as the one entering or
            // leaving.
            car.AddComponent<Engine::BoxCollider>();
            car.SetActive(false);
            effects->Cars.emplace_back(car);
            templates.push_back(&car);
        }
        spawner = &scene.CreateObject("Spawner").AddComponent<CreateCar>();
        scene.Start();
    }

    // The active copies of the car templates.
    std::vector<Engine::SceneObject*> Cars() const {
        std::vector<Engine::SceneObject*> cars;
        for (auto* object : scene.FindAllWithTag("AutonomousVehicle")) {
            if (object->ActiveInHierarchy()) {
                cars.push_back(object);
            }
        }
        return cars;
    }

    EffectManager* effects = nullptr;
    std::vector<Engine::SceneObject*> templates;
    CreateCar* spawner = nullptr;
};

TEST_F(CreateCarTest, ACarAppearsActiveAtTheRoadsSpawnPlacement) {
    spawner->Create();
    const auto cars = Cars();
    ASSERT_EQ(cars.size(), 1u);
    const Engine::Transform& placed = cars[0]->GetTransform();
    const TrafficSimulation::RoadLayout& road = TrafficSimulation::GameRoadLayout();
    EXPECT_NEAR(Engine::Vector3::Distance(placed.Position(), road.spawn), 0.0f, 1e-4f);
    EXPECT_NEAR(placed.EulerAngles().y, road.spawnYaw, 1e-3f);
}

TEST_F(CreateCarTest, EachTemplateIsPickedOverManySpawns) {
    // Sixty spawns give each template about twenty if the picks are even. Exactly three names also
    // means that copies keep their template's name.
    std::set<std::string> models;
    for (int spawn = 0; spawn < 60; ++spawn) {
        spawner->Create();
    }
    for (auto* car : Cars()) {
        models.insert(car->Name());
    }
    EXPECT_EQ(models.size(), 3u);
}

TEST_F(CreateCarTest, ACarLeavingTheSpawnAreaSpawnsTheNextAndEnteringSpawnsNone) {
    spawner->Create();
    Engine::Collider& first = *Cars()[0]->GetComponent<Engine::Collider>();
    spawner->GetSceneObject().NotifyTriggerEnter(first);
    EXPECT_EQ(Cars().size(), 1u);
    spawner->GetSceneObject().NotifyTriggerLeave(first);
    EXPECT_EQ(Cars().size(), 2u);
}

TEST_F(CreateCarTest, TwoCarsLeavingInOneFrameSpawnTwo) {
    spawner->Create();
    spawner->Create();
    // Taken once before the loop, so the cars spawned inside it do not leave as well: two cars
    // plus two new ones make four. No frame runs between the two events, so a limit of one spawn
    // per frame would fail here.
    const auto cars = Cars();
    for (auto* car : cars) {
        spawner->GetSceneObject().NotifyTriggerLeave(*car->GetComponent<Engine::Collider>());
    }
    EXPECT_EQ(Cars().size(), 4u);
}

TEST_F(CreateCarTest, AnUntaggedColliderLeavingSpawnsNothing) {
    auto& stranger = scene.CreateObject("Person").AddComponent<Engine::BoxCollider>();
    // The collider's object has no tag, and the scene holds no car yet, so a spawn would show at
    // once.
    spawner->GetSceneObject().NotifyTriggerLeave(stranger);
    EXPECT_TRUE(Cars().empty());
}

TEST_F(CreateCarTest, WithoutTemplatesNothingSpawnsAndTheLogSaysWhy) {
    // Emptied after the scene has started, so the spawner has to look at the list on each Create()
    // and not keep a copy from the start.
    effects->Cars.clear();
    std::vector<std::string> lines;
    Engine::ScopedLogSink sink(
        [&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    spawner->Create();
    EXPECT_TRUE(Cars().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no car templates"), std::string::npos);
}

}  // namespace
}  // namespace Tycoon::Testing
