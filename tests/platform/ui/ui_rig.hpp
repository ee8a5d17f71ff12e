#pragma once

#include <string>

#include "platform/core/scene.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

// A 720x1280 screen with a canvas of the same reference size (one pixel per unit), and
// helpers to place images and click with the mouse.
struct UiRig {
    Engine::Scene scene;
    Engine::SceneObject& canvas = scene.CreateObject("Canvas");

    UiRig() {
        Engine::Screen::Of(scene).SetSize(720, 1280);
        canvas.AddComponent<Engine::Canvas>();
    }

    // An image centred at (x, y) from the canvas's lower-left corner.
    Engine::Image& Box(const std::string& name, float x, float y, float w, float h,
                       Engine::SceneObject* parent = nullptr) {
        auto& object = scene.CreateObject(name, parent ? parent : &canvas);
        auto& image = object.AddComponent<Engine::Image>();
        image.Rect().Place({0, 0}, {w, h}, {x, y});
        return image;
    }

    void Click(Engine::Vector2 at) { Click(at, at); }
    void Click(Engine::Vector2 press, Engine::Vector2 release) {
        auto& mapper = Engine::InputMapper::Of(scene);
        mapper.MouseButton(0, true, press);
        scene.RunFrame();
        mapper.PointerMoved(release);
        scene.RunFrame();
        mapper.MouseButton(0, false, release);
        scene.RunFrame();
    }
};
