// A small scene that shows the engine at work until the game scene exists: cars circle a
// roundabout, each at a random speed, and a counter tallies their laps once a second.
#include <cstdint>
#include <ostream>

#include "app/scene_registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/reactive/observable_value.hpp"

namespace {

class Circler : public Engine::Component {
public:
    float degreesPerSecond = 45.0f;
    float travelled = 0.0f;

protected:
    // Replaces the default of 45 with a speed drawn once per car.
    void OnFirstRun() override { degreesPerSecond = Random().Range(30.0f, 90.0f); }
    void OnFrame() override {
        // In degrees: at 45 a second, a frame of 0.02 s turns the car by 0.9.
        const float step = degreesPerSecond * Time().DeltaTime();
        GetTransform().RotateAround(Engine::Vector3::Zero(), Engine::Vector3::Up(), step);
        travelled += step;
    }
};

class LapCounter : public Engine::Component {
public:
    Engine::ObservableInt laps;

protected:
    void OnFirstRun() override {
        // The callback captures this, so the subscription is tied to the component.
        Engine::Every(GetScene(), 1.0)
            .Subscribe([this](const std::int64_t&) {
                float total = 0.0f;
                for (Circler* car : GetScene().FindComponents<Circler>()) {
                    total += car->travelled;
                }
                // The angles are summed before the division, so part laps of different cars add
                // up: four cars at 100 degrees each make 400 / 360, one lap.
                laps.SetValue(static_cast<int>(total / 360.0f));
            })
            .TieTo(*this);
    }
};

void Build(Engine::Scene& scene, const Tycoon::App::RunOptions&) {
    scene.CreateObject("Roundabout").AddComponent<LapCounter>();
    for (int i = 0; i < 4; ++i) {
        // The demo view finds the cars by the prefix "Car" of a root object's name.
        Engine::SceneObject& car = scene.CreateObject("Car" + std::to_string(i));
        // Turns the point (0, 0, 10) about the vertical axis, which spaces the cars evenly at 0,
        // 90, 180 and 270 degrees on a circle of radius 10.
        car.GetTransform().SetPosition(
            Engine::Quaternion::Euler(0.0f, 90.0f * static_cast<float>(i), 0.0f) *
            Engine::Vector3(0.0f, 0.0f, 10.0f));
        car.AddComponent<Circler>();
    }
}

void Summary(Engine::Scene& scene, std::ostream& out) {
    const auto* counter = scene.FindComponent<LapCounter>();
    out << "demo: " << scene.FindComponents<Circler>().size() << " cars, "
        << (counter ? counter->laps.Value() : 0) << " laps in total\n";
}

const bool registered =
    Tycoon::App::RegisterScene({"demo", "engine demo: cars circling a roundabout", Build, Summary});

}  // namespace
