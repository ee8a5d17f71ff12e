// The whole game's moving parts, headless: the first station's barrier arm lets its first
// car out, and the drone, once shown, turns its rotors.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/assembly/game_world.hpp"
#include "app/assembly/rotor_spin.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/button.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace {

using namespace Tycoon::Scene;

// Each test starts from the whole game, built, started and one frame old, with a fixed random seed
// and frame step. One clicks start and follows the first checker through a hold and a release
// while it records how high the arm gets. The other shows the drone and compares a rotor's
// rotation across a few frames.
constexpr float kFrame = 1.0f / 30.0f;

class GameMotion : public Tycoon::Testing::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        scene.Random().Seed(3);
        scene.Time().SetFixedStep(kFrame);
        auto& camera = scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
        camera.GetSceneObject().SetTag("MainCamera");
        world = BuildGame(scene, camera);
        scene.Start();
        scene.RunFrame();
    }

    float ArmTip(int station) const {
        float highest = -1.0f;
        const auto* arm = world.stations[static_cast<size_t>(station)].barrier;
        for (const Engine::Transform* part : arm->GetTransform().Children()) {
            highest = std::max(highest, part->Position().y);
        }
        return highest;
    }

    Engine::Scene scene;
    GameWorld world;
};

TEST_F(GameMotion, TheFirstBayLiftsItsArmForTheCarItLetsOut) {
    // The height at rest is the reference, so the test depends on no absolute height of the arm.
    const float down = ArmTip(0);
    world.hub->_GameStart->Click();
    auto* checker = world.road.checkers[0];
    bool held = false;
    bool released = false;
    float highest = down;
    for (int frame = 0;
         static_cast<float>(frame) < 120.0f / kFrame && !(released && highest > down + 3.0f);
         ++frame) {
        scene.RunFrame();
        held = held || checker->CheckStart.Value();
        // CheckStart is also false before the first car arrives, so a release counts only after a
        // hold.
        released = released || (held && !checker->CheckStart.Value());
        if (released) {
            highest = std::max(highest, ArmTip(0));
        }
    }
    ASSERT_TRUE(released) << "the first station let a car out";
    EXPECT_GT(highest, down + 3.0f) << "its arm lifted";
}

TEST_F(GameMotion, TheShownDroneTurnsItsRotors) {
    world.droneSystem->ShowDrone();
    const auto rotors = world.drones.loopDrone->GetComponentsInChildren<RotorSpin>();
    ASSERT_FALSE(rotors.empty());
    const Engine::Quaternion before = rotors.front()->GetTransform().LocalRotation();
    // Five frames are a sixth of a second, so a turn of more than 20 degrees needs a mean speed
    // above 120 degrees a second.
    scene.RunFrames(5);
    EXPECT_GT(Engine::Quaternion::Angle(before, rotors.front()->GetTransform().LocalRotation()),
              20.0f);
}

}  // namespace
