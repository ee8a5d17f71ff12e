#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/scene.hpp"
#include "platform/render/color.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_anchor.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon::Scene::Ui {

// Canvas units of the screens, a phone held upright.
inline constexpr Engine::Vector2 kReference{1080, 1920};

// Where an element sits in its parent: `anchor` and `pivot` as fractions, `position` the
// offset of the pivot from the anchor in canvas units.
struct Place {
    Engine::Vector2 anchor{0.5f, 0.5f};
    Engine::Vector2 size{100, 100};
    Engine::Vector2 position{};
    Engine::Vector2 pivot{0.5f, 0.5f};
};

Engine::SceneObject& Canvas(Engine::Scene& scene, std::string name, int sortingOrder);
// An empty element.
Engine::SceneObject& Node(Engine::SceneObject& parent, std::string name, const Place& place);
// An element stretched over its parent.
Engine::SceneObject& Fill(Engine::SceneObject& parent, std::string name);

// The sprite atlas in `file`; empty (its sprites null) when there is no file, which logs
// `missing`, or when it cannot be read, which logs why.
std::shared_ptr<Engine::SpriteAtlas> LoadAtlasOrEmpty(
    const std::optional<std::filesystem::path>& file, const std::string& missing);
// The UI atlas of the assets folder, loaded once per scene; empty (its sprites null) when
// the assets lack it.
std::shared_ptr<Engine::SpriteAtlas> UiAtlas(Engine::Scene& scene);
// A white rounded face with a soft top-to-bottom shade and a darker lip, for tinting: the
// stretchable sprite of the UI atlas painted for corners of `radius` canvas units (at most
// half the short side of `size`) or a little rounder.
std::shared_ptr<Engine::Sprite> RoundedFace(Engine::Scene& scene, Engine::Vector2 size,
                                            float radius);
// A white ring of the UI atlas, for radial meters.
std::shared_ptr<Engine::Sprite> RingFace(Engine::Scene& scene);

// A sliced face tinted `color`, its corners `radius` canvas units round (a pill or a disc
// when that is more than half the short side).
Engine::Image& Panel(Engine::SceneObject& parent, std::string name, const Place& place,
                     Engine::Color color, float radius);
Engine::Image& Icon(Engine::SceneObject& parent, std::string name, const Place& place,
                    std::shared_ptr<Engine::Sprite> sprite);
Engine::Text& Label(Engine::SceneObject& parent, std::string name, const Place& place,
                    std::string text, int fontSize, Engine::Color color = Engine::Color::White(),
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                    bool outline = true);
// A label filling its parent.
Engine::Text& FillLabel(Engine::SceneObject& parent, std::string name, std::string text,
                        int fontSize, Engine::Color color = Engine::Color::White());
// A rounded button face with a caption (may be empty) and an icon (may be null) on its
// left, or centred when there is no caption.
struct ButtonParts {
    Engine::Button* button = nullptr;
    Engine::Image* face = nullptr;
    Engine::Text* caption = nullptr;
    Engine::Image* icon = nullptr;
};
ButtonParts PushButton(Engine::SceneObject& parent, std::string name, const Place& place,
                       Engine::Color color, const std::string& caption, int fontSize,
                       std::shared_ptr<Engine::Sprite> icon = nullptr);
// A toggle drawn as a face whose check graphic (a brighter face) shows while it is on,
// with `caption` over both and `offCaption` on the face under the check.
struct ToggleParts {
    Engine::Toggle* toggle = nullptr;
    Engine::Image* face = nullptr;
    Engine::Image* check = nullptr;
    Engine::Text* caption = nullptr;
};
ToggleParts Switch(Engine::SceneObject& parent, std::string name, const Place& place,
                   Engine::Color off, Engine::Color on, const std::string& caption, int fontSize,
                   const std::string& offCaption = "");

// A full-screen dim layer that catches the pointer, under a modal card.
Engine::Image& Dim(Engine::SceneObject& parent, float alpha = 0.55f);

}  // namespace Tycoon::Scene::Ui
