// Every drone's rotors turn while it is in the air, on the frame clock, and stay out of
// the merged static meshes.
#include "app/assembly/rotor_spin.hpp"

#include <gtest/gtest.h>

#include "app/assembly/drone_looks.hpp"
#include "app/assembly/static_batch.hpp"
#include "platform/core/transform.hpp"

namespace {

using namespace Tycoon::Scene;

TEST(RotorSpin, EveryDronesRotorsTurnOnTheFrameClock) {
    Engine::Scene scene;
    scene.Time().SetFixedStep(1.0f / 30.0f);
    Engine::SceneObject& sky = scene.CreateObject("Sky");
    const DroneLooks drones = BuildDroneLooks(scene, sky, GameRoadLayout());
    // The world merges its static parts; a drone's moving parts must survive that.
    MergeStaticMeshes(sky);
    drones.loopDrone->SetActive(true);
    scene.Start();
    for (Engine::SceneObject* drone : {drones.loopDrone, drones.straightDrone}) {
        const auto rotors = drone->GetComponentsInChildren<RotorSpin>();
        ASSERT_EQ(rotors.size(), 4u) << drone->Name();
        std::vector<Engine::Quaternion> before;
        before.reserve(rotors.size());
        for (const RotorSpin* rotor : rotors) {
            before.push_back(rotor->GetTransform().LocalRotation());
        }
        scene.RunFrames(5);
        for (size_t i = 0; i < rotors.size(); ++i) {
            const Engine::Quaternion now = rotors[i]->GetTransform().LocalRotation();
            EXPECT_GT(Engine::Quaternion::Angle(before[i], now), 20.0f)
                << drone->Name() << " rotor " << i;
        }
    }
}

TEST(RotorSpin, TurnsByItsRateTimesGameTime) {
    Engine::Scene scene;
    scene.Time().SetFixedStep(0.02f);
    auto& rotor = scene.CreateObject("Rotor").AddComponent<RotorSpin>();
    rotor.degreesPerSecond = -100.0f;
    scene.Start();
    scene.RunFrames(10);
    EXPECT_NEAR(rotor.Angle(), -20.0f, 0.01f);
    EXPECT_NEAR(Engine::Quaternion::Angle(Engine::Quaternion::Identity(),
                                          rotor.GetTransform().LocalRotation()),
                20.0f, 0.01f);
}

}  // namespace
