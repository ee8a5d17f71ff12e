#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/subscription.hpp"
#include "platform/render/image_file.hpp"

namespace Engine {
class Scene;
}

namespace Tycoon::App {

// Screenshots on request, for a test that drives the window from outside. A file named
// "request" in the folder, holding a step name (letters, digits, '-' and '_'), makes the
// end of the next frame write STEP.png (the window's pixels) and STEP.json (the widget
// map) into the folder and remove the request. Each file appears whole: it is written
// beside and renamed, the map last, so a reader that sees STEP.json finds both.
class ScreenProbe {
public:
    // Draws the current frame and returns its pixels.
    using Capture = std::function<Engine::RgbaImage()>;

    ScreenProbe(Engine::Scene& scene, std::filesystem::path folder, Capture capture);

    static constexpr const char* kRequestFile = "request";

private:
    void Poll();
    void Answer(const std::string& step);

    Engine::Scene& scene_;
    std::filesystem::path folder_;
    Capture capture_;
    Engine::Subscription hook_;
};

}  // namespace Tycoon::App
