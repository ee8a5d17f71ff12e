// The look of the traffic simulation's test road: asphalt on its slabs with lane marks, a
// canopy over each station, the crossing's signals showing their lamps, a garage where the
// cars start and a gate where they leave, trees and houses around, seen from a tilted
// camera; and an overlay with the trips completed and a button that pauses the spawner.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/scene_views.hpp"
#include "app/scenes/view_kit.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/renderer.hpp"
#include "traffic/road_kit/road_monitor.hpp"
#include "traffic/road_kit/test_road.hpp"
#include "traffic/waypoint.hpp"

namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Tycoon::ViewKit;

constexpr Color kAsphalt = Color::Hex(0x4B4F58);
constexpr Color kPaint = Color::Hex(0xF2F2F2);

// Which paint the scene's next car takes.
struct NextCarPaint {
    // Grows by one each time a car's paint component is enabled. It is not reset here, because
    // CarPaint wraps it round the palette.
    int index = 0;
};

// Gives each car a paint of its own when it starts a trip. The colours come in turn, not
// from the scene's random source, so the look never changes how the traffic runs.
class CarPaintOnStart : public Engine::Component {
public:
    // Scene wiring
    std::vector<Engine::Ref<Engine::MeshRenderer>> painted;

protected:
    // The counter is a service of the scene, so the cars of one scene share one sequence, and
    // another scene starts again from 0. With eight paints, the ninth enable takes the first one
    // again.
    void OnEnable() override {
        Engine::Scene& scene = GetSceneObject().GetScene();
        NextCarPaint* next = scene.GetService<NextCarPaint>();
        if (next == nullptr) {
            next = &scene.SetService<NextCarPaint>();
        }
        const Color paint = CarPaint(next->index++);
        for (auto& renderer : painted) {
            if (renderer) {
                renderer->GetMaterial()->SetMainColor(paint);
            }
        }
    }
};

// A signal head's lens glows in the colour of its lamp's light.
class LensFollowsLight : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Light> light;
    Engine::Ref<Engine::MeshRenderer> lens;

protected:
    // Reads the light afresh on each call, so nothing has to tell the lens that the lamp has
    // switched. Without a light, the lens keeps the black that AddSignalHead gave it.
    void OnAfterFrame() override {
        if (!light || !lens) {
            return;
        }
        const Color c = light->color;
        // The lens is mixed a quarter of the way to white, while the glow uses the plain colour at
        // three quarters: a light of (1, 0, 0) gives a lens of (1, 0.25, 0.25) and an emission of
        // (0.75, 0, 0).
        lens->GetMaterial()->SetMainColor(Color::Lerp(c, Color::White(), 0.25f));
        lens->GetMaterial()->SetColor("_EmissionColor", c * 0.75f);
    }
};

// The counter of trips and the button that stops and restarts the spawner.
class TripBoard : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<TrafficSimulation::RoadMonitor> monitor;
    Engine::Ref<TrafficSimulation::CarSpawner> spawner;
    Overlay overlay;

protected:
    void OnFirstRun() override {
        // The overlay must be filled in before the first run, since the button is used without a
        // null check. The handler captures `this`, so the subscription is tied to this component
        // and must not outlive it.
        overlay.button->OnClickAsStream().Subscribe([this] { TogglePause(); }).TieTo(*this);
    }
    void OnAfterFrame() override {
        if (!monitor) {
            return;
        }
        const auto& stats = monitor->Stats();
        overlay.counter->text = "Trips " + std::to_string(stats.tripsCompleted) + "  \u00B7  " +
                                std::to_string(stats.carsOnRoad) + " on the road";
    }

private:
    // Switches only the spawner; cars already on the road are not touched here. The label is read
    // back after the flip and names what the next click does, so the first label, "Pause", fits a
    // spawner that starts enabled.
    void TogglePause() {
        if (spawner) {
            spawner->SetEnabled(!spawner->Enabled());
            overlay.buttonLabel->text = spawner->Enabled() ? "Pause" : "Resume";
        }
    }
};

// Hangs the model under the template and collects the parts to repaint. They are found by the
// names that AddCarModel gives them: rename "Body" or "Roof" there and that part keeps the first
// paint for good.
void AddCarLook(SceneObject& carTemplate) {
    SceneObject& model = carTemplate.GetScene().CreateObject("Model", &carTemplate);
    AddCarModel(model, CarPaint(0));
    auto& paint = carTemplate.AddComponent<CarPaintOnStart>();
    for (const Engine::Transform* part : model.GetTransform().Children()) {
        const std::string& name = part->GetSceneObject().Name();
        if (name == "Body" || name == "Roof") {
            paint.painted.emplace_back(part->GetSceneObject().GetComponent<Engine::MeshRenderer>());
        }
    }
}

// Dashes along a polyline of waypoints, every `gap` metres.
void AddDashes(SceneObject& parent, const TrafficSimulation::Segment& segment, float gap) {
    // Works on pairs of neighbours, so a segment with fewer than two waypoints gets no dashes, and
    // an empty waypoint drops both stretches that touch it.
    for (size_t i = 1; i < segment.waypoints.size(); ++i) {
        if (!segment.waypoints[i - 1] || !segment.waypoints[i]) {
            continue;
        }
        const Vector3 a = segment.waypoints[i - 1]->GetTransform().Position();
        const Vector3 b = segment.waypoints[i]->GetTransform().Position();
        // Height is left out, so the dashes lie level and `gap` is measured along the ground. Two
        // waypoints in the same place, or one above the other, have no direction to divide out and
        // are skipped.
        const Vector3 flat(b.x - a.x, 0, b.z - a.z);
        const float length = flat.Magnitude();
        if (length < 1e-3f) {
            continue;
        }
        const Quaternion along = Quaternion::LookRotation(flat / length, Vector3::Up());
        // Starting half a gap in keeps the dashes off the waypoints. A stretch of 20 with a gap of
        // 6 gets dashes at 3, 9 and 15; each is 2 long, which leaves 4 clear between them.
        for (float t = gap * 0.5f; t < length; t += gap) {
            const Vector3 p = a + flat * (t / length);
            AddModel(parent, "Dash", UnitBox(), kPaint, {p.x, 0.02f, p.z}, {0.2f, 0.02f, 2.0f},
                     along);
        }
    }
}

// Takes only x and z from `at` and stands on y = 0, whatever the height of the station's object.
void AddCanopy(Engine::Scene& scene, Vector3 at, Color roof) {
    SceneObject& canopy = scene.CreateObject("Canopy");
    canopy.GetTransform().SetPosition({at.x, 0, at.z});
    for (float x : {-2.5f, 2.5f}) {
        for (float z : {-3.0f, 3.0f}) {
            AddModel(canopy, "Post", UnitCylinder(), Color::Hex(0xE6E6E6), {x, 0, z},
                     {0.3f, 4.2f, 0.3f});
        }
    }
    // The posts end at 4.2, where the underside of the roof lies (4.4 less half of 0.4). The trim
    // is slightly wider than the roof, so it shows as a band around its lower edge.
    AddModel(canopy, "Roof", UnitBox(), roof, {0, 4.4f, 0}, {5.6f, 0.4f, 7.0f});
    AddModel(canopy, "Trim", UnitBox(), Color::White(), {0, 4.15f, 0}, {5.7f, 0.12f, 7.1f},
             Quaternion::Identity(), Color::Hex(0x202020));
    AddModel(canopy, "Bay", UnitBox(), Color::Hex(0x5B606B), {0, 0.015f, 0}, {5.0f, 0.01f, 7.0f});
}

void AddSignalHead(const TrafficSimulation::RedLightStatus& lamp) {
    SceneObject& object = lamp.GetSceneObject();
    const Color metal = Color::Hex(0x30343C);
    // One sphere mesh serves all the signal heads. Its diameter is 1, so the lens scale of 1.5 is
    // also its size.
    static const auto globe = Engine::MeshPrimitives::Sphere(0.5f, 10, 20);
    AddModel(object, "Pole", UnitCylinder(), metal, {}, {0.3f, 4.4f, 0.3f});
    AddModel(object, "Housing", UnitBox(), metal, {0, 4.2f, 0}, {0.9f, 1.2f, 0.9f});
    SceneObject& lens =
        AddModel(object, "Lens", globe, Color::Black(), {0, 5.2f, 0}, {1.5f, 1.5f, 1.5f});
    auto& follow = object.AddComponent<LensFollowsLight>();
    // The lamp's own light, on its child; the lamp finds it only once the scene starts.
    for (const Engine::Transform* child : object.GetTransform().Children()) {
        // The loop also meets the pole, housing and lens just added, which carry no Light. If
        // several children had one, the last would win.
        if (auto* light = child->GetSceneObject().GetComponent<Engine::Light>()) {
            follow.light = light;
        }
    }
    follow.lens = lens.GetComponent<Engine::MeshRenderer>();
}

// Treats each slab as a rectangle along x and z, widened by `margin` on all sides; height is
// ignored, and the slab's rotation and scale are not taken into account. A slab 10 wide around x =
// 0 with a margin of 4 covers x from -9 to 9.
bool NearRoad(const TrafficSimulation::TestRoad& road, Vector3 p, float margin) {
    for (const Engine::BoxCollider* slab : road.slabs) {
        const Vector3 c = slab->GetTransform().Position() + slab->center;
        if (std::abs(p.x - c.x) < slab->size.x / 2 + margin &&
            std::abs(p.z - c.z) < slab->size.z / 2 + margin) {
            return true;
        }
    }
    return false;
}

void AddSurroundings(Engine::Scene& scene, const TrafficSimulation::TestRoad& road) {
    int n = 0;
    for (float z = -10; z < 250; z += 9) {
        for (float x : {-40.0f, -26.0f, -17.0f, 17.0f, 28.0f, 48.0f, 64.0f}) {
            // The scatter is computed from the running number, so each run gives the same
            // landscape. The shift in x runs from -3 to 3 and in z from 0 to 4: number 0 moves by
            // (-3, 0), number 1 by (-1, 3).
            const float jitter = static_cast<float>((n * 37) % 7) - 3.0f;
            const Vector3 p(x + jitter, 0, z + static_cast<float>((n * 53) % 5));
            // Counted before the road test, so a spot that is skipped still uses up its number and
            // the spots after it keep their looks.
            ++n;
            if (NearRoad(road, p, 4.0f)) {
                continue;
            }
            // A house needs more room than a tree. Within 9 of the road, number 10 becomes a tree
            // because it is even, while number 15 leaves the spot bare.
            if (n % 5 == 0 && !NearRoad(road, p, 9.0f)) {
                AddHouse(scene, p, 0, n);
            } else if (n % 2 == 0) {
                // Only even numbers get here, so n % 4 is 0 or 2 and trees come in two sizes, 1.0
                // and 1.3.
                AddTree(scene, p, 1.0f + 0.15f * static_cast<float>(n % 4));
            }
        }
    }
}

// Takes the road from the monitor that the scene's Build attached, so it must run after Build; in
// a scene without a monitor it adds nothing.
void Dress(Engine::Scene& scene) {
    auto* monitor = scene.FindComponent<TrafficSimulation::RoadMonitor>();
    if (monitor == nullptr) {
        return;
    }
    const TrafficSimulation::TestRoad& road = monitor->road;
    SceneObject& looks = scene.CreateObject("Road Looks");
    AddModel(looks, "Grass", Engine::MeshPrimitives::Ground(900, 900), Color::Hex(0x7DAA55),
             {20, -0.01f, 110});
    for (const Engine::BoxCollider* slab : road.slabs) {
        const Vector3 c = slab->GetTransform().Position() + slab->center;
        AddModel(looks, "Asphalt", UnitBox(), kAsphalt, {c.x, -0.01f, c.z},
                 {slab->size.x, 0.02f, slab->size.z});
        // The curb is 1.2 larger in both directions, so it reaches 0.6 past the asphalt on each
        // side.
        AddModel(looks, "Curb", UnitBox(), Color::Hex(0xBDB6A8), {c.x, -0.02f, c.z},
                 {slab->size.x + 1.2f, 0.02f, slab->size.z + 1.2f});
    }
    for (const TrafficSimulation::Segment* segment : road.segments) {
        if (segment) {
            AddDashes(looks, *segment, 6.0f);
        }
    }
    // The station's index picks the colour, so a further station needs a further entry here.
    static constexpr Color kCanopies[] = {Color::Hex(0xE84A3C), Color::Hex(0x2F80ED),
                                          Color::Hex(0x27AE60)};
    for (size_t i = 0; i < road.checkers.size(); ++i) {
        if (road.checkers[i]) {
            AddCanopy(scene, road.checkers[i]->GetTransform().Position(), kCanopies[i]);
        }
    }
    for (const auto* lamp : road.lamps) {
        if (lamp) {
            AddSignalHead(*lamp);
        }
    }
    if (road.spawner) {
        SceneObject& garage = scene.CreateObject("Garage");
        const Vector3 s = road.spawner->GetTransform().Position();
        // The hall is 10 deep and centred 9 behind the spawner, so its front wall stands 4 behind
        // the place where cars appear.
        garage.GetTransform().SetPosition({s.x, 0, s.z - 9});
        AddShadow(garage, 14, 12);
        AddModel(garage, "Hall", UnitBox(), Color::Hex(0xD9D4CA), {0, 3, 0}, {12, 6, 10});
        AddModel(garage, "Roof", UnitBox(), Color::Hex(0x5D6D7E), {0, 6.3f, 0},
                 {12.6f, 0.6f, 10.6f});
        // The wall's face is at z = 5; the door sits at 5.02 so that it stands out from the wall
        // and is not hidden inside it.
        AddModel(garage, "Door", UnitBox(), Color::Hex(0x3A3F4A), {0, 2, 5.02f}, {6, 4, 0.1f});
    }
    if (road.carTemplate) {
        AddCarLook(*road.carTemplate);
    }
    AddSurroundings(scene, road);

    AddTiltedCamera(scene, {4, 0, 126}, 158.0f, 52.0f, 18.0f);
    auto& board = scene.CreateObject("Trip Board").AddComponent<TripBoard>();
    board.monitor = monitor;
    board.spawner = road.spawner;
    board.overlay = AddOverlay(scene, "Pause");
}

// Registers while the program's globals are initialised. The name must equal the one the scene
// itself is registered under, or the look and the scene do not meet.
const bool registered = Tycoon::App::RegisterSceneView("traffic-demo", Dress);

}  // namespace
