#pragma once

#include <array>
#include <string>

#include "app/assembly/look_parts.hpp"

namespace Tycoon::Scene {

// One setting of the option panel: its caption and icon.
struct SettingLook {
    std::string caption;
    std::string icon;
};

// The dialogs: each a card on a dim with its title; the option panel's setting rows (one
// every `rowStep` below the title) and close button, the exit dialog's note and two
// buttons, and the welcome-back dialog's note, amount, detail and collect button.
struct DialogsLook {
    Engine::Color card = Engine::Color::Hex(0x1F2A44);
    float cardRadius = 60;
    float cardRise = 60;
    TextLook title{{{0.5f, 1}, {0, 110}, {0, -80}, {0.5f, 0.5f}}, 76, Engine::Color::Hex(0xFFD23F)};
    // The title is this much narrower than its card.
    float titleInset = 60;

    Engine::Vector2 options{960, 1060};
    std::string optionsTitle = "SETTINGS";
    std::array<SettingLook, 5> settings{{{"SOUND", "icon_sound"},
                                         {"HAPTICS", "icon_haptic"},
                                         {"WELCOME BACK", "icon_coin"},
                                         {"GUIDE", "icon_star"},
                                         {"SMOOTH EDGES", "icon_gear"}}};
    PanelLook row{{{0.5f, 1}, {860, 125}, {0, -170}, {0.5f, 1}}, Engine::Color::Hex(0x2A3550), 40};
    float rowStep = 140;
    Ui::Place rowIcon{{0, 0.5f}, {100, 100}, {30, 0}, {0, 0.5f}};
    TextLook rowName{{{0, 0.5f}, {440, 90}, {150, 0}, {0, 0.5f}}, 52};
    Ui::Place rowSwitch{{1, 0.5f}, {220, 110}, {-24, 0}, {1, 0.5f}};
    Engine::Color switchOff = Engine::Color::Hex(0x7A8599);
    Engine::Color switchOn = Engine::Color::Hex(0x2FBF5B);
    int switchFontSize = 50;
    std::string onCaption = "ON";
    std::string offCaption = "OFF";
    Ui::Place offCross{{0.5f, 0.5f}, {70, 70}, {}, {0.5f, 0.5f}};
    Engine::Color crossColor = Engine::Color::Hex(0xE5484D);
    ButtonLook optionClose{{{0.5f, 0}, {360, 130}, {0, 100}, {0.5f, 0.5f}},
                           Engine::Color::Hex(0xE5484D)};
    std::string closeCaption = "CLOSE";
    int buttonFontSize = 56;

    Engine::Vector2 exit{860, 500};
    std::string exitTitle = "LEAVE THE GAME?";
    TextLook exitNote{
        {{0.5f, 1}, {780, 70}, {0, -190}, {0.5f, 0.5f}}, 44, Engine::Color::Hex(0xCFE3F7)};
    std::string exitNoteText = "YOUR PROGRESS IS SAVED";
    ButtonLook leave{{{0.5f, 0}, {330, 140}, {-190, 120}, {0.5f, 0.5f}},
                     Engine::Color::Hex(0xE5484D)};
    std::string leaveCaption = "LEAVE";
    ButtonLook stay{{{0.5f, 0}, {330, 140}, {190, 120}, {0.5f, 0.5f}},
                    Engine::Color::Hex(0x2FBF5B)};
    std::string stayCaption = "STAY";

    Engine::Vector2 welcome{900, 740};
    std::string welcomeTitle = "While you were away";
    TextLook welcomeNote{
        {{0.5f, 1}, {800, 64}, {0, -180}, {0.5f, 0.5f}}, 44, Engine::Color::Hex(0xCFE3F7)};
    std::string welcomeNoteText = "YOUR ROAD KEPT EARNING";
    PanelLook earned{
        {{0.5f, 1}, {760, 150}, {0, -240}, {0.5f, 1}}, Engine::Color::Hex(0x16233A), 75};
    Ui::Place earnedCoin{{0, 0.5f}, {120, 120}, {16, 0}, {0, 0.5f}};
    TextLook amount{{{0, 0.5f}, {590, 130}, {150, 2}, {0, 0.5f}}, 92, Engine::Color::Hex(0xFFD23F)};
    // On two lines where one is too narrow.
    TextLook detail{
        {{0.5f, 1}, {840, 110}, {0, -460}, {0.5f, 0.5f}}, 41, Engine::Color::Hex(0xCFE3F7)};
    ButtonLook collect{{{0.5f, 0}, {420, 140}, {0, 120}, {0.5f, 0.5f}},
                       Engine::Color::Hex(0x2FBF5B)};
    std::string collectCaption = "COLLECT";
    int collectFontSize = 60;
};

}  // namespace Tycoon::Scene
