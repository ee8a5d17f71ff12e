#include "app/assembly/screens.hpp"
#include "app/assembly/shown_with_graphic.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;

// Greys a setting's icon and crosses it out while its switch is off.
class SwitchedOffIcon : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::SceneObject> cross;

protected:
    void OnAfterFrame() override {
        if (!toggle || !icon || !cross) {
            return;
        }
        const bool off = !toggle->IsOn();
        icon->color = off ? Color(0.55f, 0.58f, 0.64f, 0.8f) : Color::White();
        if (cross->ActiveSelf() != off) {
            cross->SetActive(off);
        }
    }
};

// A dialog: the dim over the screen and the card on it.
struct CardParts {
    SceneObject& root;
    SceneObject& card;
};

CardParts Card(SceneObject& canvas, const char* name, Engine::Vector2 size, const char* title) {
    SceneObject& root = Ui::Fill(canvas, name);
    Ui::Dim(root);
    SceneObject& card = Ui::Panel(root, "Card", {{0.5f, 0.5f}, size, {0, 60}, {0.5f, 0.5f}},
                                  Color::Hex(0x1F2A44), 60)
                            .GetSceneObject();
    Ui::Label(card, "Title", {{0.5f, 1}, {size.x - 60, 110}, {0, -80}, {0.5f, 0.5f}}, title, 76,
              Color::Hex(0xFFD23F));
    return {root, card};
}

constexpr float kRowStep = 165;

Engine::Toggle& SettingRow(SceneObject& card, const ScreenPictures& pictures, const char* name,
                           const char* icon, int row) {
    SceneObject& line =
        Ui::Panel(card, name, {{0.5f, 1}, {860, 145}, {0, -170 - row * kRowStep}, {0.5f, 1}},
                  Color::Hex(0x2A3550), 40)
            .GetSceneObject();
    line.GetComponent<Engine::Image>()->raycastTarget = false;
    Engine::Image& picture = Ui::Icon(line, "Icon", {{0, 0.5f}, {100, 100}, {30, 0}, {0, 0.5f}},
                                      pictures.icons->GetSprite(icon));
    Ui::Label(line, "Name", {{0, 0.5f}, {440, 90}, {150, 0}, {0, 0.5f}}, name, 52, Color::White(),
              Engine::TextAnchor::MiddleLeft);
    const auto toggle = Ui::Switch(line, "Switch", {{1, 0.5f}, {220, 110}, {-24, 0}, {1, 0.5f}},
                                   Color::Hex(0x7A8599), Color::Hex(0x2FBF5B), "", 50, "OFF");
    Engine::Text& onCaption = Ui::FillLabel(toggle.check->GetSceneObject(), "On", "ON", 50);
    onCaption.GetSceneObject().AddComponent<ShownWithGraphic>().source = toggle.check;

    Engine::Image& cross =
        Ui::Icon(picture.GetSceneObject(), "Off", {{0.5f, 0.5f}, {70, 70}, {}, {0.5f, 0.5f}},
                 pictures.icons->GetSprite("icon_close"));
    cross.color = Color::Hex(0xE5484D);
    auto& look = line.AddComponent<SwitchedOffIcon>();
    look.toggle = toggle.toggle;
    look.icon = &picture;
    look.cross = &cross.GetSceneObject();
    return *toggle.toggle;
}

WelcomeBackWidgets WelcomeBack(SceneObject& canvas, const ScreenPictures& pictures) {
    const CardParts dialog = Card(canvas, "Welcome back dialog", {900, 700}, "While you were away");
    SceneObject& card = dialog.card;
    Ui::Label(card, "Note", {{0.5f, 1}, {800, 64}, {0, -180}, {0.5f, 0.5f}},
              "YOUR ROAD KEPT EARNING", 44, Color::Hex(0xCFE3F7));
    SceneObject& pill = Ui::Panel(card, "Earned", {{0.5f, 1}, {760, 150}, {0, -240}, {0.5f, 1}},
                                  Color::Hex(0x16233A), 75)
                            .GetSceneObject();
    pill.GetComponent<Engine::Image>()->raycastTarget = false;
    Ui::Icon(pill, "Coin", {{0, 0.5f}, {120, 120}, {16, 0}, {0, 0.5f}},
             pictures.icons->GetSprite("icon_coin"));
    auto& amount = Ui::Label(pill, "Amount", {{0, 0.5f}, {590, 130}, {150, 2}, {0, 0.5f}}, "0$", 92,
                             Color::Hex(0xFFD23F));
    amount.bestFit = true;
    auto& detail = Ui::Label(card, "Detail", {{0.5f, 1}, {800, 60}, {0, -450}, {0.5f, 0.5f}}, "",
                             40, Color::Hex(0xCFE3F7));
    detail.bestFit = true;
    Engine::Button& collect =
        *Ui::PushButton(card, "Collect", {{0.5f, 0}, {420, 140}, {0, 120}, {0.5f, 0.5f}},
                        Color::Hex(0x2FBF5B), "COLLECT", 60, pictures.icons->GetSprite("icon_coin"))
             .button;
    dialog.root.SetActive(false);
    return {.dialog = dialog.root, .amount = amount, .detail = detail, .collect = collect};
}

}  // namespace

Dialogs BuildDialogs(SceneObject& canvas, const ScreenPictures& pictures) {
    const CardParts options = Card(canvas, "Option panel", {960, 1060}, "SETTINGS");
    Engine::Toggle& sound = SettingRow(options.card, pictures, "SOUND", "icon_sound", 0);
    Engine::Toggle& haptic = SettingRow(options.card, pictures, "HAPTICS", "icon_haptic", 1);
    Engine::Toggle& welcomeBack =
        SettingRow(options.card, pictures, "WELCOME BACK", "icon_coin", 2);
    Engine::Toggle& guide = SettingRow(options.card, pictures, "GUIDE", "icon_star", 3);
    Engine::Button& optionClose =
        *Ui::PushButton(options.card, "Close", {{0.5f, 0}, {360, 130}, {0, 100}, {0.5f, 0.5f}},
                        Color::Hex(0xE5484D), "CLOSE", 56)
             .button;
    options.root.SetActive(false);

    const CardParts exit = Card(canvas, "Exit dialog", {860, 500}, "LEAVE THE GAME?");
    Ui::Label(exit.card, "Note", {{0.5f, 1}, {780, 70}, {0, -190}, {0.5f, 0.5f}},
              "YOUR PROGRESS IS SAVED", 44, Color::Hex(0xCFE3F7));
    Engine::Button& exitOk =
        *Ui::PushButton(exit.card, "Yes", {{0.5f, 0}, {330, 140}, {-190, 120}, {0.5f, 0.5f}},
                        Color::Hex(0xE5484D), "LEAVE", 56)
             .button;
    Engine::Button& exitNo =
        *Ui::PushButton(exit.card, "No", {{0.5f, 0}, {330, 140}, {190, 120}, {0.5f, 0.5f}},
                        Color::Hex(0x2FBF5B), "STAY", 56)
             .button;
    exit.root.SetActive(false);

    return {.hub = {._OptionClose = optionClose,
                    ._OptionRoot = options.root,
                    ._SoundToggle = sound,
                    ._HapticToggle = haptic,
                    ._ExitOk = exitOk,
                    ._ExitNo = exitNo,
                    ._ExitRoot = exit.root},
            .welcome = WelcomeBack(canvas, pictures),
            .welcomeSwitch = welcomeBack,
            .guideSwitch = guide};
}

}  // namespace Tycoon::Scene
