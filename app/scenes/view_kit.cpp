/*
 * Builds cars, lamps, houses and trees out of scaled boxes and cylinders, and sets up the camera
 * and the overlay. AddModel is the common path: it hangs a part under a parent at a local pose, so
 * the part follows when the whole is moved, turned or scaled. Meshes and the shadow texture are
 * made on first use and shared, while each part gets a material of its own. AddTiltedCamera also
 * changes the scene's render settings and adds a sun, so it is meant to be called once per scene.
 * AddOverlay hands back plain pointers to components that the scene holds.
 */
#include "app/scenes/view_kit.hpp"

#include <algorithm>
#include <cmath>

#include "app/scenes/overlay_layout.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace Tycoon::ViewKit {

using Engine::Color;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

constexpr Color kSky = Color::Hex(0xA7D8F0);
constexpr Color kTyre = Color::Hex(0x22242A);
constexpr Color kGlass = Color::Hex(0x2E3F55);

// A unit cylinder centred on the origin, to turn about its middle.
const std::shared_ptr<Engine::Mesh>& Wheel() {
    static const auto mesh = [] {
        auto m = Engine::MeshPrimitives::Cylinder(0.5f, 1.0f, 20);
        auto vertices = m->Vertices();
        for (Vector3& v : vertices) {
            // The primitive stands on y = 0 with a height of 1. Without this shift a wheel turned
            // on its side would swing out to one side of its position.
            v.y -= 0.5f;
        }
        m->SetVertices(std::move(vertices));
        return m;
    }();
    return mesh;
}

// White with an alpha that fades from the middle to the rim.
const std::shared_ptr<Engine::Texture2D>& SoftPatch() {
    static const auto texture = [] {
        constexpr int kSize = 64;
        auto t = std::make_shared<Engine::Texture2D>(kSize, kSize, Color::Clear());
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Takes the middle of the pixel and maps it to -1..1, so the patch is symmetric: x
                // = 0 gives about -0.984 and x = 63 gives 0.984.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
                            dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                // Fourth powers give a square with rounded corners where squares would give a
                // circle. The point (0.8, 0.8) comes out at about 0.95, still inside the rim, so
                // the patch fills more of the rectangle under a model.
                const float d =
                    std::pow(std::pow(std::abs(dx), 4.0f) + std::pow(std::abs(dy), 4.0f), 0.25f);
                // Full strength up to d = 0.55, then down to nothing at d = 1; d = 0.775 gives one
                // half.
                const float a = std::clamp((1.0f - d) / 0.45f, 0.0f, 1.0f);
                // The cubic levels the ramp off at both ends, so no edge shows where the fade
                // begins or stops: a = 0.25 becomes about 0.16.
                t->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
            }
        }
        t->Apply();
        return t;
    }();
    return texture;
}

}  // namespace

// Width and length are in the parent's units, so a scaled parent scales its shadow: under a tree
// of size 1.3 the patch of 3.4 becomes 4.42 wide.
void AddShadow(SceneObject& parent, float width, float length) {
    static const auto patch = Engine::MeshPrimitives::Ground(1, 1);
    SceneObject& shadow = parent.GetScene().CreateObject("Shadow", &parent);
    // Lifted above the thin layers on the road, such as the lane dashes, whose tops are at 0.03;
    // otherwise they would cover the shadow.
    shadow.GetTransform().SetLocalPosition({0, 0.07f, 0});
    shadow.GetTransform().SetLocalScale({width, 1, length});
    shadow.AddComponent<Engine::MeshFilter>().sharedMesh = patch;
    auto material = Engine::Material::Create("Unlit/Transparent", Color(0.05f, 0.07f, 0.1f, 0.45f));
    material->mainTexture = SoftPatch();
    shadow.AddComponent<Engine::MeshRenderer>().SetMaterial(material);
}

SceneObject& AddModel(SceneObject& parent, const std::string& name,
                      const std::shared_ptr<Engine::Mesh>& mesh, Color color, Vector3 position,
                      Vector3 scale, Quaternion rotation, Color emission) {
    SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    // Position, rotation and scale are relative to the parent. For a box the position is its
    // middle, for the shared upright cylinder its foot.
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalRotation(rotation);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<Engine::MeshFilter>().sharedMesh = mesh;
    // A new material for every part, so that repainting one, as is done for car bodies and signal
    // lenses, leaves the others as they are.
    auto material = Engine::Material::Create("Standard", color);
    material->SetColor("_EmissionColor", emission);
    object.AddComponent<Engine::MeshRenderer>().SetMaterial(material);
    return object;
}

Color CarPaint(int index) {
    static constexpr Color kPaints[] = {
        Color::Hex(0xE84A3C), Color::Hex(0x2F80ED), Color::Hex(0xF2C94C), Color::Hex(0xF2F2F2),
        Color::Hex(0x27AE60), Color::Hex(0x9B51E0), Color::Hex(0xF2994A), Color::Hex(0x56CCF2)};
    // The cast keeps the subscript in range even for a negative index: 10 gives entry 2, and -1
    // gives entry 7.
    return kPaints[static_cast<size_t>(index) % std::size(kPaints)];
}

void AddCarModel(SceneObject& car, Color paint) {
    const auto& box = UnitBox();
    AddShadow(car, 2.6f, 5.0f);
    // Body, cabin and roof overlap by 0.02 in height, so no gap shows between them: the body ends
    // at 0.93 and the cabin begins at 0.91.
    AddModel(car, "Body", box, paint, {0, 0.62f, 0}, {1.8f, 0.62f, 4.2f});
    AddModel(car, "Cabin", box, kGlass, {0, 1.17f, -0.25f}, {1.56f, 0.52f, 2.1f});
    AddModel(car, "Roof", box, paint, {0, 1.45f, -0.3f}, {1.5f, 0.08f, 1.8f});
    // Turns the cylinder's axis from y to x, the car's axle direction.
    const Quaternion sideways = Quaternion::Euler(0, 0, 90);
    for (float x : {-0.86f, 0.86f}) {
        for (float z : {-1.35f, 1.35f}) {
            // The scale applies before the turn, so 0.72 is the wheel's diameter and 0.32 its
            // width. The centre is one radius up, at 0.36, which puts the tread on y = 0; change
            // both together.
            AddModel(car, "Wheel", Wheel(), kTyre, {x, 0.36f, z}, {0.72f, 0.32f, 0.72f}, sideways);
        }
        // Lights sit at 0.8 of the wheels' x, about 0.69 from the middle. Their z of 2.1 is the
        // end of the body, so half of their depth sticks out.
        AddModel(car, "Headlight", box, Color::Hex(0xFFF6D5), {x * 0.8f, 0.68f, 2.1f},
                 {0.34f, 0.16f, 0.06f}, Quaternion::Identity(), Color::Hex(0xFFF1B8));
        AddModel(car, "Taillight", box, Color::Hex(0xC0392B), {x * 0.8f, 0.7f, -2.1f},
                 {0.34f, 0.14f, 0.06f}, Quaternion::Identity(), Color::Hex(0x8E1B10));
    }
}

Engine::Light& AddStreetLamp(Engine::Scene& scene, Vector3 position, float yawDegrees) {
    SceneObject& lamp = scene.CreateObject("Street Lamp");
    lamp.GetTransform().SetPosition(position);
    lamp.GetTransform().SetRotation(Quaternion::Euler(0, yawDegrees, 0));
    const Color pole = Color::Hex(0x4A5060);
    AddModel(lamp, "Pole", UnitCylinder(), pole, {0, 0, 0}, {0.22f, 5.2f, 0.22f});
    // The arm reaches out along local +z, so `yawDegrees` decides which way the lamp leans over.
    AddModel(lamp, "Arm", UnitBox(), pole, {0, 5.1f, 0.7f}, {0.14f, 0.14f, 1.5f});
    AddModel(lamp, "Bulb", UnitBox(), Color::Hex(0xFFF3C4), {0, 4.95f, 1.35f}, {0.5f, 0.16f, 0.7f},
             Quaternion::Identity(), Color::Hex(0xFFE9A0));
    // The light has an object of its own, 0.35 below the middle of the bulb. The caller gets a
    // reference to it and can change or switch it later.
    SceneObject& glow = scene.CreateObject("Lamp Light", &lamp);
    glow.GetTransform().SetLocalPosition({0, 4.6f, 1.35f});
    auto& light = glow.AddComponent<Engine::Light>();
    light.type = Engine::LightType::Point;
    light.color = Color::Hex(0xFFD98A);
    light.intensity = 0.9f;
    light.range = 9.0f;
    return light;
}

void AddHouse(Engine::Scene& scene, Vector3 position, float yawDegrees, int variant) {
    static constexpr Color kWalls[] = {Color::Hex(0xF6E7C8), Color::Hex(0xE8C4A0),
                                       Color::Hex(0xD9E4EC), Color::Hex(0xF1D3D3)};
    static constexpr Color kRoofs[] = {Color::Hex(0xC0504D), Color::Hex(0x8E5B3A),
                                       Color::Hex(0x4F6D8F), Color::Hex(0xA0463F)};
    // A negative variant would give a negative remainder and index outside the colour tables.
    const int n = std::abs(variant);
    SceneObject& house = scene.CreateObject("House");
    house.GetTransform().SetPosition(position);
    house.GetTransform().SetRotation(Quaternion::Euler(0, yawDegrees, 0));
    // Width repeats every 3 variants and height every 4, so there are twelve different houses; the
    // colours go with the height. Variant 5 is 7 wide, 4.2 high and 5.6 deep, with the second wall
    // and roof colours.
    const float w = 5.0f + static_cast<float>(n % 3), h = 3.2f + static_cast<float>(n % 4);
    AddShadow(house, w + 2.5f, w * 0.8f + 2.5f);
    AddModel(house, "Walls", UnitBox(), kWalls[n % 4], {0, h / 2, 0}, {w, h, w * 0.8f});
    // Half of the roof's 0.7 is added to the wall height, so it rests on the walls; it overhangs
    // them by 0.25 on each side.
    AddModel(house, "Roof", UnitBox(), kRoofs[n % 4], {0, h + 0.35f, 0},
             {w + 0.5f, 0.7f, w * 0.8f + 0.5f});
}

void AddTree(Engine::Scene& scene, Vector3 position, float size) {
    SceneObject& tree = scene.CreateObject("Tree");
    tree.GetTransform().SetPosition(position);
    // Scaling the whole tree keeps its parts together and grows the shadow with it.
    tree.GetTransform().SetLocalScale({size, size, size});
    AddShadow(tree, 3.4f, 3.4f);
    AddModel(tree, "Trunk", UnitCylinder(), Color::Hex(0x7A5230), {0, 0, 0}, {0.35f, 1.6f, 0.35f});
    // Each part starts 0.2 below the top of the one before: the trunk ends at 1.6, the crown spans
    // 1.4 to 2.9, and the top begins at 2.7.
    AddModel(tree, "Crown", UnitCylinder(), Color::Hex(0x2E7D32), {0, 1.4f, 0}, {2.2f, 1.5f, 2.2f});
    AddModel(tree, "Top", UnitCylinder(), Color::Hex(0x43A047), {0, 2.7f, 0}, {1.4f, 1.1f, 1.4f});
}

Engine::Camera& AddTiltedCamera(Engine::Scene& scene, Vector3 target, float distance,
                                float pitchDegrees, float yawDegrees) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    const Quaternion look = Quaternion::Euler(pitchDegrees, yawDegrees, 0);
    // Steps back from the target against the view direction, so the target stays in the middle of
    // the picture at any angle. At a distance of 158 and a pitch of 52 the camera is about 124.5
    // above the target.
    object.GetTransform().SetPositionAndRotation(target - look * Vector3::Forward() * distance,
                                                 look);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.fieldOfView = 42.0f;
    // Depth precision where the camera looks: thin layers on the ground stay apart.
    camera.nearClipPlane = std::max(0.5f, distance / 60.0f);
    camera.farClipPlane = 600.0f;
    camera.backgroundColor = kSky;

    SceneObject& sun = scene.CreateObject("Sun");
    // The sun turns with the camera, 35 degrees off its yaw, so the light falls from the same side
    // in any view.
    sun.GetTransform().SetRotation(Quaternion::Euler(52, yawDegrees - 35, 0));
    auto& light = sun.AddComponent<Engine::Light>();
    light.type = Engine::LightType::Directional;
    light.color = Color::Hex(0xFFF4E0);
    light.intensity = 0.78f;

    auto& settings = Engine::RenderSettings::Of(scene);
    settings.ambientSkyColor = Color(0.47f, 0.52f, 0.6f);
    settings.ambientGroundColor = Color(0.3f, 0.28f, 0.24f);
    settings.fog = true;
    // The same colour as the background, so that far ground fades into the sky without a visible
    // edge.
    settings.fogColor = kSky;
    // Beyond the target, so what the camera looks at stays clear: a distance of 158 starts the fog
    // at about 205.
    settings.fogStartDistance = distance * 1.3f;
    settings.fogEndDistance = distance * 4.0f;
    return camera;
}

std::shared_ptr<Engine::Sprite> RoundedSprite(int width, int height, int radius) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height, Color::Clear());
    // Limited to half of the shorter side. A larger radius would put the lower bound of the clamps
    // below above their upper bound, which std::clamp does not allow.
    const float r = static_cast<float>(std::min({radius, width / 2, height / 2}));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // The nearest point of the rectangle that holds the corner centres. Away from the
            // corners only one axis differs, or none, so a single distance formula serves the
            // whole shape.
            const float cx = std::clamp(px, r, static_cast<float>(width) - r),
                        cy = std::clamp(py, r, static_cast<float>(height) - r);
            const float outside = std::hypot(px - cx, py - cy) - r;
            // The alpha falls over one pixel across the curve, and is one half exactly on it.
            // Pixels along a straight edge have their middle 0.5 inside and stay fully opaque.
            texture->SetPixel(x, y, Color(1, 1, 1, std::clamp(0.5f - outside, 0.0f, 1.0f)));
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, "rounded");
}

Overlay AddOverlay(Engine::Scene& scene, const std::string& buttonText) {
    using namespace OverlayLayout;
    SceneObject& canvasObject = scene.CreateObject("Overlay");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.referenceResolution = kReferenceResolution;
    canvas.sortingOrder = 10;

    Overlay overlay;
    SceneObject& bar = scene.CreateObject("Top Bar", &canvasObject);
    auto& barImage = bar.AddComponent<Engine::Image>();
    barImage.color = Color::Hex(0x1B2A41, 0.78f);
    // Drawn at the size the bar is placed with, 660 by 100, so the corners are not stretched.
    // Change both sizes together.
    barImage.sprite = RoundedSprite(660, static_cast<int>(kTopBarHeight) - 28, 30);
    // The bar only shows text, so it should not catch clicks.
    barImage.raycastTarget = false;
    barImage.Rect().Place({0.5f, 1}, {660, kTopBarHeight - 28}, {0, -20}, {0.5f, 1});
    SceneObject& counter = scene.CreateObject("Counter", &bar);
    // Left without text here; the owner of the overlay writes it.
    overlay.counter = &counter.AddComponent<Engine::Text>();
    overlay.counter->fontSize = 44;
    overlay.counter->color = Color::White();
    overlay.counter->Rect().Stretch(30, 0, 30, 0);

    SceneObject& buttonObject = scene.CreateObject("Pause Button", &canvasObject);
    auto& face = buttonObject.AddComponent<Engine::Image>();
    face.color = kButtonColor;
    face.sprite =
        RoundedSprite(static_cast<int>(kButtonSize.x), static_cast<int>(kButtonSize.y), 40);
    // Size and place come from OverlayLayout, which the windowed test also reads, so change them
    // there and not here.
    face.Rect().Place({0.5f, 0}, kButtonSize, {0, kButtonBottom}, {0.5f, 0});
    overlay.button = &buttonObject.AddComponent<Engine::Button>();
    SceneObject& label = scene.CreateObject("Label", &buttonObject);
    overlay.buttonLabel = &label.AddComponent<Engine::Text>();
    overlay.buttonLabel->text = buttonText;
    overlay.buttonLabel->fontSize = 42;
    overlay.buttonLabel->color = Color::Hex(0x3B2200);
    overlay.buttonLabel->Rect().Stretch();
    return overlay;
}

}  // namespace Tycoon::ViewKit
