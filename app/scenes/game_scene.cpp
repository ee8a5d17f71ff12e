// The game: the road with its nine stations in three offices and the hub's screens.
#include <ostream>

#include "app/assembly/game_world.hpp"
#include "app/assembly/save_warning.hpp"
#include "app/scene_registry.hpp"
#include "app/scenes/view_kit.hpp"
#include "game/economy/coin_format.hpp"
#include "game/save_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/headless_sound_player.hpp"
#include "platform/services/services.hpp"

namespace {

using namespace Tycoon::Scene;

// The camera's first view: office 1 and the start, tilted over the ground.
constexpr Engine::Vector3 kFirstView{-22.0f, 0.0f, 62.0f};
constexpr float kViewDistance = 92.0f;
constexpr float kViewPitch = 55.0f;
// Headless frames: thirty a second, as a phone that keeps up with the physics.
constexpr float kHeadlessStep = 1.0f / 30.0f;

// What the run started from, for the summary: a fresh record or the saved one.
class SessionStart : public Engine::Component {
public:
    Tycoon::SaveManager::Start start = Tycoon::SaveManager::Start::kFreshRecord;
    std::int32_t cars = 0;
    std::int32_t coins = 0;

protected:
    void OnFirstRun() override {
        if (auto* owner = Tycoon::SaveManager::s_Instance()) {
            start = owner->StartedFrom();
            cars = owner->saveData.Car.Value();
            coins = owner->saveData.Coin.Value();
        }
    }
};

void Build(Engine::Scene& scene, const Tycoon::App::RunOptions& options) {
    if (options.headless) {
        scene.Time().SetFixedStep(kHeadlessStep);
    }
    scene.CreateObject("Session").AddComponent<SessionStart>();
    auto& camera =
        Tycoon::ViewKit::AddTiltedCamera(scene, kFirstView, kViewDistance, kViewPitch, 0.0f);
    camera.fieldOfView = 60.0f;
    const GameWorld world = BuildGame(scene, camera);
    AddSaveWarning(scene, {world.screens.bonus.root, world.screens.offices.root});
    for (size_t i = 0; i < world.road.carTemplates.size(); ++i) {
        Tycoon::ViewKit::AddCarModel(*world.road.carTemplates[i],
                                     Tycoon::ViewKit::CarPaint(static_cast<int>(i)));
    }
}

// Whether the run continued from a saved record; --autoplay adds the state it left.
void Summary(Engine::Scene& scene, std::ostream& out) {
    if (const auto* start = scene.FindComponent<SessionStart>()) {
        using Start = Tycoon::SaveManager::Start;
        out << "started from: ";
        switch (start->start) {
            case Start::kSavedRecord:
                out << "the saved record (" << start->cars << " cars, "
                    << Tycoon::FormatGrouped(start->coins) << " coins)";
                break;
            case Start::kUndecodableRecord:
                out << "a fresh record (the saved one cannot be decoded; it is kept aside)";
                break;
            case Start::kFreshRecord:
                out << "a fresh record";
                break;
        }
        out << "\n";
    }
    // Headless, the sound service is a recorder: what a player would have heard.
    if (const auto* recorder =
            dynamic_cast<const Engine::HeadlessSoundPlayer*>(&Engine::Services::Sound())) {
        out << "sounds heard:";
        for (const auto& [name, count] : recorder->HeardCounts()) {
            out << " " << name << " " << count;
        }
        out << "\n";
    }
}

const bool registered = Tycoon::App::RegisterScene(
    {"game", "the game: nine stations in three offices, cars, drones and bonus boxes", Build,
     Summary});

}  // namespace
