/*
 * Builds the settings, exit and welcome-back dialogs, each a hidden root holding a dim and a
 * titled card. Card makes that shared frame, SettingRow fills the settings card line by line, and
 * WelcomeBack builds its own dialog. BuildDialogs calls them and sorts the resulting toggles,
 * buttons and roots into the struct it returns. Apart from SwitchedOffIcon, which keeps a row's
 * icon in step with its switch, no behaviour is attached here to what the controls do.
 */
#include <memory>
#include <string>
#include <utility>

#include "app/assembly/dialogs_look.hpp"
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
    // SettingRow sets all three; until then the component does nothing.
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::SceneObject> cross;

protected:
    // Reads the switch after each frame instead of subscribing to it, so the icon is right however
    // the value was changed, including a value loaded before the first frame.
    void OnAfterFrame() override {
        if (!toggle || !icon || !cross) {
            return;
        }
        const bool off = !toggle->IsOn();
        icon->color = off ? Color(0.55f, 0.58f, 0.64f, 0.8f) : Color::White();
        // The cross is touched only when its state differs, which spares a needless activation on
        // the other frames.
        if (cross->ActiveSelf() != off) {
            cross->SetActive(off);
        }
    }
};

// A dialog: the dim over the screen and the card on it.
struct CardParts {
    // The root is what gets shown or hidden; content goes on the card. These are references, so
    // the struct must not outlive the objects.
    SceneObject& root;
    SceneObject& card;
};

// Centred unless told otherwise; the setting names pass a left alignment so that they line up in a
// column.
Engine::Text& Label(SceneObject& parent, const char* name, const TextLook& look,
                    const std::string& text,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    return Ui::Label(parent, name, look.place, text, look.fontSize, look.color, alignment);
}

Engine::Button& Button(SceneObject& card, const char* name, const ButtonLook& look,
                       const std::string& caption, int fontSize,
                       std::shared_ptr<Engine::Sprite> icon = nullptr) {
    return *Ui::PushButton(card, name, look.place, look.color, caption, fontSize, std::move(icon))
                .button;
}

// The root fills the canvas and holds both the dim and the card, so hiding it removes the two
// together. It is returned still active; the callers hide it once its content is built.
CardParts Card(SceneObject& canvas, const char* name, Engine::Vector2 size,
               const std::string& title, const DialogsLook& look) {
    SceneObject& root = Ui::Fill(canvas, name);
    Ui::Dim(root);
    SceneObject& card =
        Ui::Panel(root, "Card", {{0.5f, 0.5f}, size, {0, look.cardRise}, {0.5f, 0.5f}}, look.card,
                  look.cardRadius)
            .GetSceneObject();
    // Works on a copy, because the look is shared and the title's width depends on the card: 960 -
    // 60 = 900 for the settings, 860 - 60 = 800 for the exit dialog.
    TextLook titleLook = look.title;
    titleLook.place.size.x = size.x - look.titleInset;
    Label(card, "Title", titleLook, title);
    return {root, card};
}

// `row` picks the caption and icon from `look.settings` and also sets the height, so it must be a
// valid index into that array.
Engine::Toggle& SettingRow(SceneObject& card, const ScreenPictures& pictures,
                           const DialogsLook& look, int row) {
    const SettingLook& setting = look.settings[static_cast<size_t>(row)];
    Ui::Place place = look.row.place;
    // Row 2 lies at -170 - 280 = -450. Rows are 125 high and 140 apart, which leaves 15 between
    // them.
    place.position.y -= static_cast<float>(row) * look.rowStep;
    SceneObject& line =
        Ui::Panel(card, setting.caption, place, look.row.color, look.row.radius).GetSceneObject();
    // The strip is only a background, so its image is kept from catching taps.
    line.GetComponent<Engine::Image>()->raycastTarget = false;
    Engine::Image& picture =
        Ui::Icon(line, "Icon", look.rowIcon, pictures.icons->GetSprite(setting.icon));
    Label(line, "Name", look.rowName, setting.caption, Engine::TextAnchor::MiddleLeft);
    const auto toggle = Ui::Switch(line, "Switch", look.rowSwitch, look.switchOff, look.switchOn,
                                   "", look.switchFontSize, look.offCaption);
    // The ON caption is a child of the check graphic and is tied to it below, whereas the OFF
    // caption was handed to the switch itself.
    Engine::Text& onCaption =
        Ui::FillLabel(toggle.check->GetSceneObject(), "On", look.onCaption, look.switchFontSize);
    onCaption.GetSceneObject().AddComponent<ShownWithGraphic>().source = toggle.check;

    // Placed on the icon, so the cross stays centred over it if the icon is moved.
    Engine::Image& cross = Ui::Icon(picture.GetSceneObject(), "Off", look.offCross,
                                    pictures.icons->GetSprite("icon_close"));
    cross.color = look.crossColor;
    // The component lives on the row and not on the cross, which it switches off itself.
    auto& off = line.AddComponent<SwitchedOffIcon>();
    off.toggle = toggle.toggle;
    off.icon = &picture;
    off.cross = &cross.GetSceneObject();
    return *toggle.toggle;
}

WelcomeBackWidgets WelcomeBack(SceneObject& canvas, const ScreenPictures& pictures,
                               const DialogsLook& look) {
    const CardParts dialog =
        Card(canvas, "Welcome back dialog", look.welcome, look.welcomeTitle, look);
    SceneObject& card = dialog.card;
    Label(card, "Note", look.welcomeNote, look.welcomeNoteText);
    SceneObject& pill =
        Ui::Panel(card, "Earned", look.earned.place, look.earned.color, look.earned.radius)
            .GetSceneObject();
    pill.GetComponent<Engine::Image>()->raycastTarget = false;
    Ui::Icon(pill, "Coin", look.earnedCoin, pictures.icons->GetSprite("icon_coin"));
    // The amount is a starting text, replaced through the returned reference. Sums differ greatly
    // in length, so best fit lets the figure shrink to its box.
    auto& amount = Label(pill, "Amount", look.amount, "0$");
    amount.bestFit = true;
    Engine::Text& detail = Label(card, "Detail", look.detail, "");
    Engine::Button& collect = Button(card, "Collect", look.collect, look.collectCaption,
                                     look.collectFontSize, pictures.icons->GetSprite("icon_coin"));
    dialog.root.SetActive(false);
    return {.dialog = dialog.root, .amount = amount, .detail = detail, .collect = collect};
}

}  // namespace

Dialogs BuildDialogs(SceneObject& canvas, const ScreenPictures& pictures, const DialogsLook& look) {
    const CardParts options = Card(canvas, "Option panel", look.options, look.optionsTitle, look);
    // The numbers are positions in `look.settings`, so reordering that array without changing
    // these calls would put a caption beside the wrong toggle.
    Engine::Toggle& sound = SettingRow(options.card, pictures, look, 0);
    Engine::Toggle& haptic = SettingRow(options.card, pictures, look, 1);
    Engine::Toggle& welcomeBack = SettingRow(options.card, pictures, look, 2);
    Engine::Toggle& guide = SettingRow(options.card, pictures, look, 3);
    Engine::Toggle& smoothEdges = SettingRow(options.card, pictures, look, 4);
    // The fifth row ends 170 + 560 + 125 = 855 below the card's top, and this button begins at
    // 1060 - 100 - 65 = 895. A sixth row would need a taller card.
    Engine::Button& optionClose =
        Button(options.card, "Close", look.optionClose, look.closeCaption, look.buttonFontSize);
    options.root.SetActive(false);

    const CardParts exit = Card(canvas, "Exit dialog", look.exit, look.exitTitle, look);
    Label(exit.card, "Note", look.exitNote, look.exitNoteText);
    // The two buttons mirror each other at -190 and 190; being 330 wide, they leave 50 between
    // them.
    Engine::Button& exitOk =
        Button(exit.card, "Yes", look.leave, look.leaveCaption, look.buttonFontSize);
    Engine::Button& exitNo =
        Button(exit.card, "No", look.stay, look.stayCaption, look.buttonFontSize);
    exit.root.SetActive(false);

    // Members are initialised in order, so the welcome dialog is created here, after the other
    // two. The first two toggles go to the hub, and the remaining three are returned as separate
    // switches.
    return {.hub = {._OptionClose = optionClose,
                    ._OptionRoot = options.root,
                    ._SoundToggle = sound,
                    ._HapticToggle = haptic,
                    ._ExitOk = exitOk,
                    ._ExitNo = exitNo,
                    ._ExitRoot = exit.root},
            .welcome = WelcomeBack(canvas, pictures, look),
            .welcomeSwitch = welcomeBack,
            .guideSwitch = guide,
            .multisamplingSwitch = smoothEdges};
}

}  // namespace Tycoon::Scene
