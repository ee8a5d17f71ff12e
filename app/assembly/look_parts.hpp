#pragma once

#include "app/assembly/ui_kit.hpp"
#include "platform/render/color.hpp"

namespace Tycoon::Scene {

// A label's place, font size and colour.
struct TextLook {
    Ui::Place place;
    int fontSize = 0;
    Engine::Color color = Engine::Color::White();
};

// A rounded face's place, tint and corner radius.
struct PanelLook {
    Ui::Place place;
    Engine::Color color = Engine::Color::White();
    float radius = 0;
};

// A push button's place and tint.
struct ButtonLook {
    Ui::Place place;
    Engine::Color color = Engine::Color::White();
};

}  // namespace Tycoon::Scene
