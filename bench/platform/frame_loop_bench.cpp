// One frame of a scene shaped like the traffic: cars with a wheel child each, moving every
// frame, with a once-per-second timer and a coroutine apiece.
#include <benchmark/benchmark.h>

#include "platform/core/scene.hpp"
#include "platform/reactive/interval.hpp"

namespace {

// Needs a child on its object before the first frame, because OnFrame reads GetChild(0); both
// benchmarks create the wheel for that reason. ticks is raised from two places, the timer and the
// Honk coroutine.
class Driver : public Engine::Component {
public:
    int ticks = 0;

protected:
    void OnFirstRun() override {
        // The callback captures this, so the subscription is tied to the component and must not
        // outlive it.
        Engine::Every(GetScene(), 1.0)
            .Subscribe([this](const std::int64_t&) { ++ticks; })
            .TieTo(*this);
        StartCoroutine(Honk());
    }
    void OnFrame() override {
        GetTransform().Translate({0.0f, 0.0f, 5.0f * Time().DeltaTime()});
        GetTransform().Rotate({0.0f, 10.0f * Time().DeltaTime(), 0.0f});
        // Reads the wheel after its parent has moved, so the cost of a child following its car is
        // part of the frame.
        benchmark::DoNotOptimize(GetTransform().GetChild(0).Position());
    }

private:
    Engine::Coroutine Honk() {
        while (true) {
            co_await Engine::Wait(Random().Range(0.5f, 2.0f));
            ++ticks;
        }
    }
};

void BM_FrameWithCars(benchmark::State& state) {
    Engine::Scene scene;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::SceneObject& car = scene.CreateObject("car");
        scene.CreateObject("wheel", &car).GetTransform().SetLocalPosition({1, 0, 1});
        car.AddComponent<Driver>();
    }
    scene.Start();
    for (auto _ : state) {
        scene.RunFrame();
    }
    // An item is one car in one frame: 200 cars over 1000 iterations count as 200,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithCars)->Arg(200)->Arg(2000);

void BM_SpawnFromTemplateAndDestroy(benchmark::State& state) {
    Engine::Scene scene;
    Engine::SceneObject& prototype = scene.CreateObject("car");
    scene.CreateObject("wheel", &prototype);
    prototype.AddComponent<Driver>();
    // The prototype is switched off before Start, and each copy is switched on in the loop.
    prototype.SetActive(false);
    scene.Start();
    for (auto _ : state) {
        Engine::SceneObject& copy = scene.CreateFromTemplate(prototype);
        copy.SetActive(true);
        copy.Destroy();
        scene.RunFrame();
    }
}
BENCHMARK(BM_SpawnFromTemplateAndDestroy);

}  // namespace
