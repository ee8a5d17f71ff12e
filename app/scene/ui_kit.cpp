/*
 * Builds user interface objects from a few layers of helpers. Node and Fill create a positioned or
 * stretched child, Panel, Icon, Label and Dim put one visible component on it, and PushButton and
 * Switch combine those into controls whose parts are returned as pointers. Button and panel faces
 * are drawn by PixelCanvas in white and grey and cached as sprites, leaving the actual colour to
 * the image component. The parts belong to the scene, so returned pointers and references are
 * usable only while their objects exist.
 */
#include "app/scene/ui_kit.hpp"

#include <cmath>
#include <map>
#include <utility>

#include "app/scene/pixel_canvas.hpp"

namespace Tycoon::Scene::Ui {

using Engine::Color;
using Engine::SceneObject;

Engine::SceneObject& Canvas(Engine::Scene& scene, std::string name, int sortingOrder) {
    SceneObject& object = scene.CreateObject(std::move(name));
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.referenceResolution = kReference;
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = sortingOrder;
    return object;
}

// For children of fixed size; Fill is the counterpart that stretches to the parent and so needs no
// Place.
SceneObject& Node(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
    object.AddComponent<Engine::RectTransform>().Place(place.anchor, place.size, place.position,
                                                       place.pivot);
    return object;
}

SceneObject& Fill(SceneObject& parent, std::string name) {
    SceneObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
    object.AddComponent<Engine::RectTransform>().Stretch();
    return object;
}

std::shared_ptr<Engine::Sprite> RoundedFace(Engine::Vector2 size, float radius) {
    // Half the canvas units in pixels keeps the faces sharp on a 1080-wide screen.
    const int w = std::max(4, static_cast<int>(std::lround(size.x * 0.5f)));
    const int h = std::max(4, static_cast<int>(std::lround(size.y * 0.5f)));
    const int r = static_cast<int>(std::lround(radius * 0.5f));
    static std::map<std::tuple<int, int, int>, std::shared_ptr<Engine::Sprite>> faces;
    // Keyed by rounded pixels, so sizes that round alike share a sprite. A 300 x 96 panel with
    // radius 48 becomes a 150 x 48 face with radius 24. Sprites stay cached for the life of the
    // program, so animating a size through here would pile up textures.
    auto& face = faces[{w, h, r}];
    if (!face) {
        auto texture = std::make_shared<Engine::Texture2D>(w, h, Color::Clear());
        PixelCanvas canvas(*texture, 0, 0, w, h);
        canvas.FillRoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h),
                               static_cast<float>(r), Color(0.55f, 0.55f, 0.58f, 0.9f),
                               Color(0.45f, 0.45f, 0.48f, 0.9f));
        // Three pixels shorter than the grey layer beneath, which stays visible as a darker lip
        // along the bottom edge.
        canvas.FillRoundedRect(0, 0, static_cast<float>(w), h - 3.0f, static_cast<float>(r),
                               Color::White(), Color(0.86f, 0.86f, 0.88f));
        texture->Apply();
        face = Engine::Sprite::Create(texture, "face");
    }
    return face;
}

std::shared_ptr<Engine::Sprite> RingFace() {
    // The lambda runs once, on first use. The outer radius of 63 around the centre 64 leaves a
    // one-pixel margin for the smoothed edge, and -180 to 180 covers every angle FillRing can
    // compute, closing the circle.
    static const auto ring = [] {
        constexpr int kSize = 128;
        auto texture = std::make_shared<Engine::Texture2D>(kSize, kSize, Color::Clear());
        PixelCanvas canvas(*texture, 0, 0, kSize, kSize);
        canvas.FillRing(64, 64, 50, 63, -180, 180, Color::White());
        texture->Apply();
        return Engine::Sprite::Create(texture, "ring");
    }();
    return ring;
}

Engine::Image& Panel(SceneObject& parent, std::string name, const Place& place, Color color,
                     float radius) {
    auto& image = Node(parent, std::move(name), place).AddComponent<Engine::Image>();
    // The face is drawn for the size given here; resizing the object later does not redraw it.
    image.sprite = RoundedFace(place.size, radius);
    image.color = color;
    return image;
}

Engine::Image& Icon(SceneObject& parent, std::string name, const Place& place,
                    std::shared_ptr<Engine::Sprite> sprite) {
    auto& image = Node(parent, std::move(name), place).AddComponent<Engine::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    // Keeps icons out of hit testing, so a touch goes to the control beneath.
    image.raycastTarget = false;
    return image;
}

Engine::Text& Label(SceneObject& parent, std::string name, const Place& place, std::string text,
                    int fontSize, Color color, Engine::TextAnchor alignment, bool outline) {
    auto& label = Node(parent, std::move(name), place).AddComponent<Engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.outline = outline;
    return label;
}

Engine::Text& FillLabel(SceneObject& parent, std::string name, std::string text, int fontSize,
                        Color color) {
    // Stretches over the parent and always has an outline. Alignment keeps the default of the text
    // component, unlike in Label, where the caller passes it.
    auto& label = Fill(parent, std::move(name)).AddComponent<Engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.outline = true;
    return label;
}

ButtonParts PushButton(SceneObject& parent, std::string name, const Place& place, Color color,
                       const std::string& caption, int fontSize,
                       std::shared_ptr<Engine::Sprite> icon) {
    ButtonParts parts;
    parts.face =
        &Panel(parent, std::move(name), place, color, std::min(place.size.y * 0.5f, 48.0f));
    SceneObject& object = parts.face->GetSceneObject();
    parts.button = &object.AddComponent<Engine::Button>();
    const float iconSide = place.size.y * 0.62f;
    if (icon) {
        const bool alone = caption.empty();
        parts.icon = &Icon(object, "Icon",
                           {{alone ? 0.5f : 0.0f, 0.5f},
                            {iconSide, iconSide},
                            {alone ? 0.0f : place.size.y * 0.5f, 2},
                            {0.5f, 0.5f}},
                           std::move(icon));
    }
    if (!caption.empty()) {
        // Tests parts.icon because the icon argument has been moved from by now. The caption gives
        // up the inset plus 16 units of width and shifts by half the inset to stay centred in the
        // remaining space: on that 300 x 100 button it is 199 wide and spans 93 to 292.
        const float inset = parts.icon ? place.size.y * 0.85f : 0.0f;
        parts.caption = &Label(object, "Caption",
                               {{0.5f, 0.5f},
                                {place.size.x - inset - 16, place.size.y},
                                {inset * 0.5f, 2},
                                {0.5f, 0.5f}},
                               caption, fontSize);
    }
    return parts;
}

ToggleParts Switch(SceneObject& parent, std::string name, const Place& place, Color off, Color on,
                   const std::string& caption, int fontSize, const std::string& offCaption) {
    ToggleParts parts;
    parts.face = &Panel(parent, std::move(name), place, off, std::min(place.size.y * 0.5f, 40.0f));
    SceneObject& object = parts.face->GetSceneObject();
    if (!offCaption.empty()) {
        FillLabel(object, "Off caption", offCaption, fontSize);
    }
    // Covers the whole face in the on colour. It is created after the off caption and before the
    // main one, so with children drawn in creation order it hides the former and stays behind the
    // latter.
    parts.check = &Panel(object, "On", {{0.5f, 0.5f}, place.size, {}, {0.5f, 0.5f}}, on,
                         std::min(place.size.y * 0.5f, 40.0f));
    // The toggle sits on the face object, so the overlay must not take the touch itself.
    parts.check->raycastTarget = false;
    if (!caption.empty()) {
        parts.caption = &FillLabel(object, "Caption", caption, fontSize);
    }
    parts.toggle = &object.AddComponent<Engine::Toggle>();
    parts.toggle->graphic = parts.check;
    // Set after the graphic is assigned, so the toggle already knows the overlay that shows its
    // state. Every switch starts off, and a caller with a stored setting has to apply it
    // afterwards.
    parts.toggle->SetIsOnWithoutNotify(false);
    return parts;
}

Engine::Image& Dim(SceneObject& parent, float alpha) {
    // A flat tint without a sprite, stretched over the parent; the caller picks only its opacity.
    auto& image = Fill(parent, "Dim").AddComponent<Engine::Image>();
    image.color = Color(0.04f, 0.06f, 0.12f, alpha);
    return image;
}

}  // namespace Tycoon::Scene::Ui
