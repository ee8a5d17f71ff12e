/*
 * Builds the traffic road from its layout and adds what the game needs on top of it. BuildGameRoad
 * first copies the built parts into a GameRoad, then the two helpers work from that struct: one
 * adds the car templates, the other the lamp globes. They read the root, the traffic system and
 * the lamps, so those fields must be filled before the calls.
 */
#include "app/assembly/game_road.hpp"

#include <algorithm>
#include <string>

#include "app/assembly/look_kit.hpp"
#include "app/assembly/signal_bulb.hpp"
#include "game/economy/create_car.hpp"
#include "game/economy/exit_car.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/render/light.hpp"
#include "traffic/road_kit/car_template.hpp"
#include "traffic/road_kit/road_builder.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::SceneObject;

// The globe on top of each lamp's head, lit in the lamp's colour.
void Globes(Engine::Scene& scene, const GameRoad& road) {
    for (TrafficSimulation::RedLightStatus* lamp : road.lamps) {
        // A lamp must have a Light on itself or below it, as the result is used without a check.
        auto* light = lamp->GetComponentInChildren<Engine::Light>();
        // Made inside the loop so that lamps do not share a material. The globe and its SignalBulb
        // are given the same one, and it is moved only after Shape has used it.
        auto material = Engine::Material::Create("Standard", Engine::Color::White());
        SceneObject& globe =
            Look::Shape(scene, light->GetSceneObject(), "Signal", Look::UnitSphere(), material,
                        {0, 0.55f, 0}, {0.7f, 0.7f, 0.7f});
        auto& signal = globe.AddComponent<SignalBulb>();
        signal.light = light;
        signal.material = std::move(material);
    }
}

void CarTemplates(Engine::Scene& scene, GameRoad& road) {
    for (int i = 0; i < kCarTemplates; ++i) {
        SceneObject& car = TrafficSimulation::BuildCarTemplate(
            scene, *road.traffic, Engine::PhysicsLayers::MaskOf(TrafficSimulation::RoadLayer()));
        // Numbered from 1, so the names run from "Car 1" to "Car 4".
        car.SetName("Car " + std::to_string(i + 1));
        car.GetTransform().SetParent(&road.root->GetTransform());
        road.carTemplates.push_back(&car);
    }
}

}  // namespace

GameRoad BuildGameRoad(Engine::Scene& scene, const RoadLayout& layout) {
    const TrafficSimulation::BuiltRoad built = TrafficSimulation::BuildRoad(scene, layout);
    GameRoad road;
    road.root = built.root;
    road.traffic = built.traffic;
    road.segments = built.segments;
    // The target is a fixed array, so the built road must not supply more than kStations checkers.
    std::copy(built.checkers.begin(), built.checkers.end(), road.checkers.begin());
    road.intersections = built.intersections;
    road.lamps = built.lamps;
    road.spawner = &built.spawn->AddComponent<CreateCar>();
    road.exit = &built.exit->AddComponent<ExitCar>();
    CarTemplates(scene, road);
    Globes(scene, road);
    return road;
}

}  // namespace Tycoon::Scene
