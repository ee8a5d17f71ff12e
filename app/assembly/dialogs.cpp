#include "app/assembly/screens.hpp"
#include "app/assembly/shown_with_graphic.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;

SceneObject& Card(SceneObject& canvas, const char* name, Engine::Vector2 size, const char* title,
                  SceneObject*& root) {
    root = &Ui::Fill(canvas, name);
    Ui::Dim(*root);
    SceneObject& card = Ui::Panel(*root, "Card", {{0.5f, 0.5f}, size, {0, 60}, {0.5f, 0.5f}},
                                  Color::Hex(0x1F2A44), 60)
                            .GetSceneObject();
    Ui::Label(card, "Title", {{0.5f, 1}, {size.x - 60, 110}, {0, -80}, {0.5f, 0.5f}}, title, 76,
              Color::Hex(0xFFD23F));
    return card;
}

Engine::Toggle* SettingRow(SceneObject& card, const ScreenPictures& pictures, const char* name,
                           const char* icon, float y) {
    SceneObject& row =
        Ui::Panel(card, name, {{0.5f, 1}, {760, 150}, {0, y}, {0.5f, 1}}, Color::Hex(0x2A3550), 40)
            .GetSceneObject();
    row.GetComponent<Engine::Image>()->raycastTarget = false;
    Ui::Icon(row, "Icon", {{0, 0.5f}, {100, 100}, {30, 0}, {0, 0.5f}},
             pictures.icons->GetSprite(icon));
    Ui::Label(row, "Name", {{0, 0.5f}, {300, 90}, {150, 0}, {0, 0.5f}}, name, 56, Color::White(),
              Engine::TextAnchor::MiddleLeft);
    const auto toggle = Ui::Switch(row, "Switch", {{1, 0.5f}, {220, 110}, {-24, 0}, {1, 0.5f}},
                                   Color::Hex(0x7A8599), Color::Hex(0x2FBF5B), "", 50, "OFF");
    Engine::Text& onCaption = Ui::FillLabel(toggle.check->GetSceneObject(), "On", "ON", 50);
    onCaption.GetSceneObject().AddComponent<ShownWithGraphic>().source = toggle.check;
    return toggle.toggle;
}

}  // namespace

void BuildDialogs(SceneObject& canvas, const ScreenPictures& pictures, DialogWidgets& dialogs) {
    SceneObject& options = Card(canvas, "Option panel", {860, 720}, "SETTINGS", dialogs.optionRoot);
    dialogs.sound = SettingRow(options, pictures, "SOUND", "icon_sound", -170);
    dialogs.haptic = SettingRow(options, pictures, "HAPTICS", "icon_haptic", -340);
    dialogs.optionClose =
        Ui::PushButton(options, "Close", {{0.5f, 0}, {360, 130}, {0, 100}, {0.5f, 0.5f}},
                       Color::Hex(0xE5484D), "CLOSE", 56)
            .button;
    dialogs.optionRoot->SetActive(false);

    SceneObject& exit =
        Card(canvas, "Exit dialog", {860, 500}, "LEAVE THE GAME?", dialogs.exitRoot);
    Ui::Label(exit, "Note", {{0.5f, 1}, {780, 70}, {0, -190}, {0.5f, 0.5f}},
              "YOUR PROGRESS IS SAVED", 44, Color::Hex(0xCFE3F7));
    dialogs.exitOk = Ui::PushButton(exit, "Yes", {{0.5f, 0}, {330, 140}, {-190, 120}, {0.5f, 0.5f}},
                                    Color::Hex(0xE5484D), "LEAVE", 56)
                         .button;
    dialogs.exitNo = Ui::PushButton(exit, "No", {{0.5f, 0}, {330, 140}, {190, 120}, {0.5f, 0.5f}},
                                    Color::Hex(0x2FBF5B), "STAY", 56)
                         .button;
    dialogs.exitRoot->SetActive(false);
}

}  // namespace Tycoon::Scene
