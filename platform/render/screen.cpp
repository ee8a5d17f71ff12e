/*
 * Keeps one screen per scene as a service and updates its size. SetResolution refuses a bad size
 * together with its full-screen flag.
 */
#include "platform/render/screen.hpp"

#include "platform/core/scene.hpp"

namespace Engine {

Screen& Screen::Of(Scene& scene) {
    if (auto* screen = scene.GetService<Screen>()) {
        return *screen;
    }
    return scene.SetService<Screen>();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        return;
    }
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
}

void Screen::SetSize(int width, int height, float dpi) {
    if (width >= 1 && height >= 1) {
        width_ = width;
        height_ = height;
    }
    // The density is stored even when the size is refused.
    dpi_ = dpi;
}

}  // namespace Engine
