/*
 * Builds small canvases in a scene and checks the JSON map that WidgetMap makes of them. The
 * fixture sets the window and canvas sizes, its helpers add images and reach their rectangles, and
 * Widget picks entries out of the finished map by path. One test covers positions, texts and
 * values, the other the flags for shown, pressable and topmost widgets.
 */
#include "app/widget_map.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace {

using Engine::SceneObject;
using Json = nlohmann::json;

// Compares the full path, so a shortened one finds nothing. A miss fails the test and returns a
// static null value, which keeps the returned reference valid.
const Json& Widget(const Json& map, const std::string& path) {
    for (const Json& widget : map["widgets"]) {
        if (widget["path"] == path) {
            return widget;
        }
    }
    static const Json none;
    ADD_FAILURE() << "no widget " << path << " in " << map.dump(1);
    return none;
}

// A 540×960 window showing a canvas made for 720×1280: 0.75 pixels per canvas unit.
class WidgetMapTest : public ::testing::Test {
protected:
    WidgetMapTest() {
        Engine::Screen::Of(scene_).SetSize(540, 960);
        canvas_ = &scene_.CreateObject("HUD");
        canvas_->AddComponent<Engine::Canvas>().referenceResolution = {720, 1280};
    }

    SceneObject& AddImage(const std::string& name, SceneObject& parent) {
        SceneObject& object = scene_.CreateObject(name, &parent);
        object.AddComponent<Engine::Image>();
        return object;
    }
    // Dereferences without a check, so the object must already have a RectTransform; the tests
    // pass objects made by AddImage.
    Engine::RectTransform& RectOf(SceneObject& object) {
        return *object.GetComponent<Engine::RectTransform>();
    }

    Engine::Scene scene_;
    SceneObject* canvas_ = nullptr;
};

TEST_F(WidgetMapTest, GivesWindowPixelsFromTheTopLeftWithLabelsAndStates) {
    SceneObject& start = AddImage("Start", *canvas_);
    start.AddComponent<Engine::Button>();
    RectOf(start).Place({0.5f, 0}, {320, 104}, {0, 72}, {0.5f, 0});
    SceneObject& label = scene_.CreateObject("Label", &start);
    auto& caption = label.AddComponent<Engine::Text>();
    caption.text = "Start";
    // Already in pixels: the map is expected to report 21 as it stands, not 21 × 0.75.
    caption.drawnSize = 21.0f;
    SceneObject& sound = AddImage("Sound", *canvas_);
    sound.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(true);
    RectOf(sound).Place({0, 1}, {80, 80}, {40, -40}, {0, 1});
    auto* meter = AddImage("Meter", *canvas_).GetComponent<Engine::Image>();
    meter->type = Engine::ImageType::Filled;
    meter->SetFillAmount(0.25f);
    scene_.Start();

    const Json map = Tycoon::App::WidgetMap(scene_);
    EXPECT_EQ(map["screen"], (Json{{"w", 540}, {"h", 960}}));
    const Json& button = Widget(map, "HUD/Start");
    EXPECT_EQ(button["name"], "Start");
    // The button sits at the bottom centre, 72 units up. Its size is 320 × 0.75 = 240 by 104 ×
    // 0.75 = 78, so x is (540 - 240) / 2 = 150. The map counts y downwards from the top: 960 - 54
    // - 78 = 828.
    EXPECT_EQ(button["rect"], (Json{{"x", 150.0}, {"y", 828.0}, {"w", 240.0}, {"h", 78.0}}));
    EXPECT_TRUE(button["active"]);
    EXPECT_TRUE(button["interactable"]);
    EXPECT_TRUE(button["hit"]);
    // The caption belongs to the child label, and a widget without a text of its own has no "text"
    // key at all.
    EXPECT_FALSE(button.contains("text"));
    const Json& text = Widget(map, "HUD/Start/Label");
    EXPECT_EQ(text["text"], "Start");
    EXPECT_EQ(text["textPx"], 21.0);
    EXPECT_FALSE(text["interactable"]);
    const Json& toggle = Widget(map, "HUD/Sound");
    // Tied to the top left corner: the offset of 40 units becomes 30 pixels and the 80-unit side
    // 60.
    EXPECT_EQ(toggle["rect"], (Json{{"x", 30.0}, {"y", 30.0}, {"w", 60.0}, {"h", 60.0}}));
    EXPECT_TRUE(toggle["on"]);
    EXPECT_EQ(Widget(map, "HUD/Meter")["fill"], 0.25);
    EXPECT_FALSE(Widget(map, "HUD/Sound").contains("fill"));
}

TEST_F(WidgetMapTest, TellsHiddenDisabledAndCoveredWidgets) {
    SceneObject& panel = scene_.CreateObject("Panel", canvas_);
    panel.AddComponent<Engine::RectTransform>();
    SceneObject& hidden = AddImage("Close", panel);
    hidden.AddComponent<Engine::Button>();
    // Only the panel is switched off; the button inside must still be reported as hidden, not
    // pressable and not hit.
    panel.SetActive(false);
    SceneObject& locked = AddImage("Unlock", *canvas_);
    locked.AddComponent<Engine::Button>().SetInteractable(false);
    RectOf(locked).Place({0.5f, 0.5f}, {100, 100}, {-200, 0});
    SceneObject& under = AddImage("Boost", *canvas_);
    under.AddComponent<Engine::Button>();
    RectOf(under).Place({0.5f, 0.5f}, {100, 100}, {200, 0});
    SceneObject& cover = AddImage("Cover", *canvas_);
    // Shares the centre of "Boost", is larger (140 against 100) and was created after it, so it
    // lies on top there. "Unlock", 400 units to the left, stays uncovered.
    RectOf(cover).Place({0.5f, 0.5f}, {140, 140}, {200, 0});
    scene_.Start();

    const Json map = Tycoon::App::WidgetMap(scene_);
    EXPECT_FALSE(Widget(map, "HUD/Panel")["active"]);
    EXPECT_FALSE(Widget(map, "HUD/Panel/Close")["active"]);
    EXPECT_FALSE(Widget(map, "HUD/Panel/Close")["interactable"]);
    EXPECT_FALSE(Widget(map, "HUD/Panel/Close")["hit"]);
    EXPECT_TRUE(Widget(map, "HUD/Unlock")["active"]);
    EXPECT_FALSE(Widget(map, "HUD/Unlock")["interactable"]);
    EXPECT_FALSE(Widget(map, "HUD/Boost")["hit"]);
    // A plain image without a button still counts as hit: the flag tells what is on top at the
    // centre, not what can be pressed.
    EXPECT_TRUE(Widget(map, "HUD/Cover")["hit"]);
}

}  // namespace
