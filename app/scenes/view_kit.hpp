#pragma once

#include <memory>
#include <string>

#include "app/assembly/look_kit.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/color.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

// Building blocks of the scenes' looks: coloured models, a toy car, street furniture, a
// tilted camera with sun and sky, and the small overlay of a counter and a button.
namespace Tycoon::ViewKit {

// A model of `mesh` in `color` under `parent`. Emission makes it glow (lamps, lights).
Engine::SceneObject& AddModel(Engine::SceneObject& parent, const std::string& name,
                              const std::shared_ptr<Engine::Mesh>& mesh, Engine::Color color,
                              Engine::Vector3 position, Engine::Vector3 scale = {1, 1, 1},
                              Engine::Quaternion rotation = Engine::Quaternion::Identity(),
                              Engine::Color emission = Engine::Color::Black());
// Shared unit meshes.
using Scene::Look::UnitBox;
using Scene::Look::UnitCylinder;

// A soft dark patch on the ground under a model, `width` by `length`.
void AddShadow(Engine::SceneObject& parent, float width, float length);
// A car about 4.2 long, facing the object's +z, wheels on y = 0.
void AddCarModel(Engine::SceneObject& car, Engine::Color paint);
// A street lamp standing at `position`; returns its bulb light.
Engine::Light& AddStreetLamp(Engine::Scene& scene, Engine::Vector3 position, float yawDegrees);
// A house of one of a few sizes and colours (by `variant`), turned by `yawDegrees`.
void AddHouse(Engine::Scene& scene, Engine::Vector3 position, float yawDegrees, int variant);
// A tree: a trunk and two stacked crowns.
void AddTree(Engine::Scene& scene, Engine::Vector3 position, float size);
// A pleasant paint colour for car number `index`.
Engine::Color CarPaint(int index);

// A camera `distance` from `target`, looking down at `pitchDegrees` from the direction
// `yawDegrees`; with a sun, a sky colour and fog toward it.
Engine::Camera& AddTiltedCamera(Engine::Scene& scene, Engine::Vector3 target, float distance,
                                float pitchDegrees, float yawDegrees);

// A rectangle with rounded corners (antialiased) as a sprite of that size in pixels.
std::shared_ptr<Engine::Sprite> RoundedSprite(int width, int height, int radius);

struct Overlay {
    Engine::Text* counter = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* buttonLabel = nullptr;
};
// The counter bar along the top and the button at the bottom (OverlayLayout).
Overlay AddOverlay(Engine::Scene& scene, const std::string& buttonText);

}  // namespace Tycoon::ViewKit
