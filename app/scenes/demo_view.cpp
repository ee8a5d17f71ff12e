// The look of the engine demo: a roundabout in a small town seen from a tilted camera,
// toy cars on the ring, street lamps, a signal cycling its lamps, and an overlay with the
// lap count and a button that stops and starts the cars.
#include <cmath>
#include <string>

#include "app/scene_views.hpp"
#include "app/scenes/view_kit.hpp"
#include "platform/core/mathf.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"

namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Tycoon::ViewKit;

// The curbs, the edge line, the approaches and the signal are placed from these values, so
// changing one moves them along; houses, trees and lamps stand at fixed spots.
constexpr float kRingInner = 7.4f;
constexpr float kRingOuter = 12.6f;
constexpr float kApproachLength = 90.0f;
constexpr float kApproachWidth = 7.0f;

// A flat ring in the x-z plane facing up.
std::shared_ptr<Engine::Mesh> Annulus(float inner, float outer, int segments = 72) {
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // One pair of vertices, inner then outer, per step, and the last pair repeats the first
    // position to close the ring: 72 segments give 73 pairs. Segment i joins pair k, k + 1 to pair
    // k + 2, k + 3 with two triangles.
    for (int i = 0; i <= segments; ++i) {
        const float a =
            Engine::Mathf::Pi * 2 * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back({inner * std::sin(a), 0, inner * std::cos(a)});
        vertices.push_back({outer * std::sin(a), 0, outer * std::cos(a)});
        if (i < segments) {
            const int k = i * 2;
            triangles.insert(triangles.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    // Takes the vertex count before the next line moves the vector away.
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3::Up()));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Red, amber and green in turn, three seconds each, on a signal by the north approach.
class SignalCycle : public Engine::Component {
public:
    std::vector<Engine::Renderer*> lamps;

protected:
    void OnFrame() override {
        static constexpr Color kOn[] = {Color::Hex(0xFF3B30), Color::Hex(0xFFB300),
                                        Color::Hex(0x34C759)};
        // Each lamp has three seconds of a nine-second cycle: at 7 s, 7 / 3 = 2.33 gives lamp 2,
        // and at 10 s, 3.33 wraps to 0.33 and gives lamp 0 again.
        const int lit = static_cast<int>(std::fmod(Time().TimeSinceStart() / 3.0, 3.0));
        for (size_t i = 0; i < lamps.size(); ++i) {
            const bool on = static_cast<int>(i) == lit;
            lamps[i]->GetMaterial()->SetColor("_Color", on ? kOn[i] : Color::Hex(0x2A2A2A));
            lamps[i]->GetMaterial()->SetColor("_EmissionColor",
                                              on ? kOn[i] * 0.8f : Color::Black());
        }
    }
};

// Counts the cars' laps by the angle each one has turned about the centre, and lets the
// button stop and start them.
class LapBoard : public Engine::Component {
public:
    // Both fields must be filled before the first run, which records one starting angle per car
    // and uses the button. A car added later would have no entry in last_, which OnFrame reads by
    // the same index.
    std::vector<SceneObject*> cars;
    Overlay overlay;

protected:
    void OnFirstRun() override {
        for (SceneObject* car : cars) {
            last_.push_back(Angle(*car));
        }
        // The handler captures this, so the subscription is tied to the component.
        overlay.button->OnClickAsStream().Subscribe([this] { TogglePause(); }).TieTo(*this);
    }
    void OnFrame() override {
        for (size_t i = 0; i < cars.size(); ++i) {
            const float angle = Angle(*cars[i]);
            // Takes the short way round where atan2 jumps from 180 to -180: from 179 to -179 the
            // raw difference is -358, plus 180 is -178, wrapped to 182, minus 180 is 2 degrees. A
            // car turning more than half a circle in one frame would be misread.
            const float step = Engine::Mathf::WrapAngle(angle - last_[i] + 180.0f) - 180.0f;
            // One sum for all cars, whatever their direction: two cars with half a lap each count
            // as one lap.
            turned_ += std::abs(step);
            last_[i] = angle;
        }
        overlay.counter->text = "Laps " + std::to_string(static_cast<int>(turned_ / 360.0f)) +
                                "  \u00B7  " + std::to_string(cars.size()) + " cars";
    }

private:
    static float Angle(const SceneObject& car) {
        const Vector3 p = car.GetTransform().Position();
        return std::atan2(p.x, p.z) * Engine::Mathf::Rad2Deg;
    }
    void TogglePause() {
        paused_ = !paused_;
        for (SceneObject* car : cars) {
            // Switches every component on the car, whichever one moves it; resuming also enables
            // any that were off before the pause. The board sits on its own object and keeps
            // running, adding nothing while the cars stand still.
            for (Engine::Component* c : car->GetComponents<Engine::Component>()) {
                c->SetEnabled(!paused_);
            }
        }
        overlay.buttonLabel->text = paused_ ? "Resume" : "Pause";
    }

    std::vector<float> last_;
    float turned_ = 0;
    bool paused_ = false;
};

void AddTown(Engine::Scene& scene) {
    SceneObject& town = scene.CreateObject("Town");
    AddModel(town, "Grass", Engine::MeshPrimitives::Ground(600, 600), Color::Hex(0x7DAA55), {});
    // The flat layers lie at slightly different heights so that overlapping ones do not share a
    // plane and flicker.
    AddModel(town, "Ring", Annulus(kRingInner, kRingOuter), Color::Hex(0x4B4F58), {0, 0.03f, 0});
    AddModel(town, "Inner Curb", Annulus(kRingInner - 0.5f, kRingInner), Color::Hex(0xD8D4CC),
             {0, 0.08f, 0});
    // With an inner radius of 0 the inner vertices all meet at the centre and the ring becomes a
    // full disc.
    AddModel(town, "Island", Annulus(0, kRingInner - 0.5f), Color::Hex(0x6FAE4C), {0, 0.1f, 0});
    AddModel(town, "Edge Line", Annulus(kRingOuter - 0.45f, kRingOuter - 0.3f),
             Color::Hex(0xF2F2F2), {0, 0.05f, 0});
    AddModel(town, "Fountain", UnitCylinder(), Color::Hex(0xC9C2B5), {0, 0.1f, 0},
             {5.0f, 0.6f, 5.0f});
    AddModel(town, "Water", UnitCylinder(), Color::Hex(0x4FC3F7), {0, 0.2f, 0}, {4.2f, 0.55f, 4.2f},
             Quaternion::Identity(), Color::Hex(0x0A3040));
    AddModel(town, "Statue", UnitCylinder(), Color::Hex(0xE0D6C2), {0, 0.7f, 0},
             {0.8f, 2.6f, 0.8f});
    SceneObject& spray = scene.CreateObject("Spray", &town);
    spray.GetTransform().SetLocalPosition({0, 3.3f, 0});
    auto& water = spray.AddComponent<Engine::ParticleSystem>();
    water.looping = true;
    water.burstCount = 0;
    water.emissionRate = 90;
    water.startLifetime = 1.5f;
    water.startSpeedMin = 6.0f;
    water.startSpeedMax = 7.5f;
    water.coneAngle = 24;
    water.startSize = 0.55f;
    water.endSizeFactor = 0.5f;
    water.startColor = Color::Hex(0xE1F5FE, 0.9f);
    water.endColor = Color::Hex(0x81D4FA, 0.0f);
    water.material = Engine::Material::Create("Legacy Shaders/Particles/Alpha Blended");
    for (int side = 0; side < 4; ++side) {
        const Quaternion turn = Quaternion::Euler(0, 90.0f * static_cast<float>(side), 0);
        // The road starts half a unit inside the ring's outer edge, at 12.1, because that edge
        // curves away: at the road's corners, 3.5 to the side, it is only about 12.1 out, so a
        // later start would leave gaps.
        const float mid = kRingOuter - 0.5f + kApproachLength / 2;
        AddModel(town, "Approach", UnitBox(), Color::Hex(0x4B4F58), turn * Vector3(0, 0.02f, mid),
                 {kApproachWidth, 0.04f, kApproachLength}, turn);
        for (float x : {-1.0f, 1.0f}) {
            AddModel(town, "Sidewalk", UnitBox(), Color::Hex(0xB9B2A4),
                     turn * Vector3(x * (kApproachWidth / 2 + 1.1f), 0.08f, mid + 1.0f),
                     {2.2f, 0.16f, kApproachLength - 2.0f}, turn);
        }
        for (float z = kRingOuter + 3; z < kRingOuter + kApproachLength; z += 5) {
            AddModel(town, "Dash", UnitBox(), Color::Hex(0xF2F2F2), turn * Vector3(0, 0.05f, z),
                     {0.25f, 0.02f, 2.2f}, turn);
        }
        AddStreetLamp(
            scene,
            Quaternion::Euler(0, 90.0f * static_cast<float>(side) + 45, 0) * Vector3(0, 0, 15.5f),
            90.0f * static_cast<float>(side) + 225);
    }
    // Houses and trees in the four blocks between the approaches.
    int n = 0;
    // The same spots are mirrored into four quadrants by the signs: block 0 is (+, +), 1 is (-,
    // +), 2 is (+, -) and 3 is (-, -).
    for (int block = 0; block < 4; ++block) {
        const float sx = block % 2 == 0 ? 1.0f : -1.0f, sz = block < 2 ? 1.0f : -1.0f;
        for (const Vector3 spot : {Vector3(14, 0, 22), Vector3(24, 0, 14), Vector3(22, 0, 28),
                                   Vector3(32, 0, 22), Vector3(16, 0, 36)}) {
            // n * 7 % 5 runs 0, 2, 4, 1, 3, so neighbours turn by 0, 30, 60, 15 and 45 degrees.
            // Trees advance n as well, ten per block in all, so each block repeats these angles.
            AddHouse(scene, {spot.x * sx, 0, spot.z * sz}, 15.0f * static_cast<float>((n * 7) % 5),
                     n);
            ++n;
        }
        for (const Vector3 spot : {Vector3(13, 0, 13), Vector3(30, 0, 11), Vector3(11, 0, 30),
                                   Vector3(28, 0, 34), Vector3(38, 0, 30)}) {
            AddTree(scene, {spot.x * sx, 0, spot.z * sz},
                    0.9f + 0.1f * static_cast<float>(n++ % 4));
        }
    }
}

SignalCycle& AddSignal(Engine::Scene& scene, Vector3 position) {
    SceneObject& signal = scene.CreateObject("Signal");
    signal.GetTransform().SetPosition(position);
    const Color metal = Color::Hex(0x3A3F4A);
    AddModel(signal, "Pole", UnitCylinder(), metal, {}, {0.24f, 4.0f, 0.24f});
    AddModel(signal, "Housing", UnitBox(), metal, {0, 4.6f, 0}, {0.7f, 1.9f, 0.5f});
    auto& cycle = signal.AddComponent<SignalCycle>();
    for (int i = 0; i < 3; ++i) {
        // Lamps go from top to bottom in the order of SignalCycle's colours, red first; they stay
        // black until its first frame.
        SceneObject& lamp =
            AddModel(signal, "Lamp", UnitBox(), Color::Black(),
                     {0, 5.2f - 0.58f * static_cast<float>(i), -0.27f}, {0.42f, 0.42f, 0.08f});
        cycle.lamps.push_back(lamp.GetComponent<Engine::MeshRenderer>());
    }
    return cycle;
}

void Dress(Engine::Scene& scene) {
    AddTiltedCamera(scene, {0, 0, 4}, 78.0f, 50.0f, 200.0f);
    AddTown(scene);
    AddSignal(scene, {-kApproachWidth / 2 - 0.8f, 0, -(kRingOuter + 3)});

    auto& board = scene.CreateObject("Lap Board").AddComponent<LapBoard>();
    for (SceneObject* root : scene.RootObjects()) {
        // A match at position 0 means the name begins with "Car", so other roots are skipped.
        if (root->Name().rfind("Car", 0) != 0) {
            continue;
        }
        // The demo turns each car about the centre: its model faces the way it moves.
        const Vector3 p = root->GetTransform().Position();
        // One degree further round the centre minus the current place is nearly the tangent: from
        // (0, 0, 10) it points along +x. A car at the centre itself would have no direction.
        const Vector3 ahead = Quaternion::Euler(0, 1, 0) * p - p;
        SceneObject& model = scene.CreateObject("Model", root);
        model.GetTransform().SetRotation(Quaternion::LookRotation(ahead, Vector3::Up()));
        // The number of cars listed so far picks the paint, so this comes before push_back: 0 for
        // the first car, 1 for the second.
        AddCarModel(model, CarPaint(static_cast<int>(board.cars.size())));
        board.cars.push_back(root);
    }
    board.overlay = AddOverlay(scene, "Pause");
}

// Initialising this constant performs the registration at program start. The name must equal the
// scene entry's, by which AddSceneViews finds the view.
const bool registered = Tycoon::App::RegisterSceneView("demo", Dress);

}  // namespace
