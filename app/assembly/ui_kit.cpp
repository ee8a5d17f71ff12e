/*
 * Builds the elements the screens are made of: canvases, panels, icons, labels, buttons and
 * switches. Canvas makes a root, and the other builders hang a child under a parent through Node
 * or Fill, which give it its RectTransform, then add the image or text and return a reference to
 * what now lives in the scene. Rounded sprites come from one atlas kept as a service of the scene,
 * and Panel picks the face and the scale that give the wanted corner. PushButton and Switch
 * combine these pieces and return plain pointers to them, null for a part that was not asked for.
 */
#include "app/assembly/ui_kit.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/services/services.hpp"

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

namespace {

// The faces drawn into the UI atlas and the corner radius of each in sprite pixels (one
// pixel per canvas unit at a multiplier of 1).
struct FaceSprite {
    const char* name;
    float radius;
};
// Must stay sorted by radius, smallest first: FaceFor takes the first face that is round enough
// and falls back on the last one as the largest.
constexpr FaceSprite kFaces[] = {{"face_16", 16}, {"face_48", 48}, {"face_96", 96}};

// The smallest face whose corners are at least that round, so it is only ever drawn
// smaller than it was painted.
const FaceSprite& FaceFor(float radius) {
    // A radius of 34 passes over face_16 and gets face_48; 56 gets face_96.
    for (const FaceSprite& face : kFaces) {
        if (face.radius >= radius) {
            return face;
        }
    }
    // Reached for a radius above 96. The multiplier in Panel then drops below 1, as in 96 / 120 =
    // 0.8.
    return std::end(kFaces)[-1];
}

}  // namespace

std::shared_ptr<Engine::SpriteAtlas> LoadAtlasOrEmpty(
    const std::optional<std::filesystem::path>& file, const std::string& missing) {
    // A missing file and an unreadable one both end at the empty atlas below, so callers can ask
    // for sprites without testing the pointer. Only SpriteAtlasError is caught here; another
    // exception goes on to the caller.
    try {
        if (file) {
            return Engine::SpriteAtlas::Load(*file);
        }
        Engine::Log::Error(missing);
    } catch (const Engine::SpriteAtlasError& error) {
        Engine::Log::Error(error.what());
    }
    return std::make_shared<Engine::SpriteAtlas>();
}

namespace {

// The scene's UI atlas, read on first use.
struct UiAtlasSlot {
    std::shared_ptr<Engine::SpriteAtlas> atlas;
};

}  // namespace

std::shared_ptr<Engine::SpriteAtlas> UiAtlas(Engine::Scene& scene) {
    UiAtlasSlot* slot = scene.GetService<UiAtlasSlot>();
    // The slot keeps whatever the first call got, an empty atlas included, so a failed load is
    // logged once per scene and not once per panel.
    if (slot == nullptr) {
        slot = &scene.SetService<UiAtlasSlot>();
        slot->atlas = LoadAtlasOrEmpty(Engine::Services::Resources().Resolve("Atlas/UI"),
                                       "the UI atlas is missing from the assets, so the screens "
                                       "show plain rectangles; build the target game_art");
    }
    return slot->atlas;
}

std::shared_ptr<Engine::Sprite> RoundedFace(Engine::Scene& scene, Engine::Vector2 size,
                                            float radius) {
    // Corners cannot be rounder than half of either side: a radius of 56 on a 100 by 40 element
    // becomes 20, which selects face_48.
    const float round = std::min({radius, size.x * 0.5f, size.y * 0.5f});
    return UiAtlas(scene)->GetSprite(FaceFor(round).name);
}

std::shared_ptr<Engine::Sprite> RingFace(Engine::Scene& scene) {
    return UiAtlas(scene)->GetSprite("ring");
}

Engine::Image& Panel(SceneObject& parent, std::string name, const Place& place, Color color,
                     float radius) {
    auto& image = Node(parent, std::move(name), place).AddComponent<Engine::Image>();
    // The lower limit of 1 keeps a radius or a size of zero from causing a division by zero in the
    // multiplier below.
    const float round =
        std::max(1.0f, std::min({radius, place.size.x * 0.5f, place.size.y * 0.5f}));
    // RoundedFace limits the radius once more, but that cannot change which face is chosen, so the
    // sprite matches the face whose radius sets the multiplier. A radius of 60 on a 390 by 180
    // panel uses face_96 at 96 / 60 = 1.6.
    image.sprite = RoundedFace(parent.GetScene(), place.size, round);
    image.type = Engine::ImageType::Sliced;
    // Draws the face's corners `round` units round; a face too tall for the rectangle
    // shrinks its corners further as a whole, into a pill.
    image.pixelsPerUnitMultiplier = FaceFor(round).radius / round;
    image.color = color;
    return image;
}

Engine::Image& Icon(SceneObject& parent, std::string name, const Place& place,
                    std::shared_ptr<Engine::Sprite> sprite) {
    auto& image = Node(parent, std::move(name), place).AddComponent<Engine::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    // Lets a tap on the icon reach what lies under it, such as the face of a button.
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
    // The button shares the object of its face, and the icon and the caption are children of it,
    // so the parts move and hide together.
    SceneObject& object = parts.face->GetSceneObject();
    parts.button = &object.AddComponent<Engine::Button>();
    // For a button of 390 by 180 the icon is 111.6 units wide, centred 90 from the left edge. The
    // caption then keeps 153 units free for it: it is 390 - 153 - 16 = 221 wide and shifted right
    // by 76.5, which leaves 8 units on either side.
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
        // Tests parts.icon because `icon` was moved from above and is null by now.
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
    // Creation order is drawing order here: the off caption goes first so that the check covers
    // it, and the caption last so that it stays readable over the check.
    if (!offCaption.empty()) {
        FillLabel(object, "Off caption", offCaption, fontSize);
    }
    parts.check = &Panel(object, "On", {{0.5f, 0.5f}, place.size, {}, {0.5f, 0.5f}}, on,
                         std::min(place.size.y * 0.5f, 40.0f));
    // The check has the same size as the face, so it would otherwise take the taps meant for the
    // toggle on the face.
    parts.check->raycastTarget = false;
    if (!caption.empty()) {
        parts.caption = &FillLabel(object, "Caption", caption, fontSize);
    }
    parts.toggle = &object.AddComponent<Engine::Toggle>();
    parts.toggle->graphic = parts.check;
    // Comes after the graphic is assigned, so that the check starts out matching the off state,
    // and without notifying listeners.
    parts.toggle->SetIsOnWithoutNotify(false);
    return parts;
}

Engine::Image& Dim(SceneObject& parent, float alpha) {
    // No sprite is set, so this is a flat rectangle without rounded corners.
    auto& image = Fill(parent, "Dim").AddComponent<Engine::Image>();
    image.color = Color(0.04f, 0.06f, 0.12f, alpha);
    return image;
}

}  // namespace Tycoon::Scene::Ui
