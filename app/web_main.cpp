// The game in the browser: the desktop's start-up, then one frame per animation frame of the
// page (the same scene frame: fixed physics steps and the virtual clock of real time), and
// the page's hooks for its tests and for the time it spends hidden.
// The page mounts the browser's storage at kWebDataFolder before this runs.
#include <emscripten.h>

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/frame_backend.hpp"
#include "app/scene_startup.hpp"
#include "app/widget_map.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/services.hpp"

namespace {

using namespace Tycoon::App;

constexpr const char* kWebDataFolder = "/save";

// Lives as long as the page: the browser calls Frame() after main has returned.
struct WebGame {
    std::unique_ptr<FrameBackend> backend;
    Engine::Scene scene;
};
WebGame* game = nullptr;
int framesRun = 0;

void Frame() {
    game->scene.RunFrame(game->backend->NextFrameSeconds());
    if (++framesRun == 1) {
        EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
    }
}

}  // namespace

// For the page and its tests: the widget map (see widget_map.hpp) as JSON text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tycoon_widget_map() {
    static std::string text;
    text = game ? WidgetMap(game->scene).dump() : "{}";
    return text.c_str();
}

// Frames run since the page started.
extern "C" EMSCRIPTEN_KEEPALIVE int tycoon_frames() {
    return framesRun;
}

// The page is hidden (it runs no frames until it shows again) or shown: the game starts or
// pays the time away as for a window hidden and shown.
extern "C" EMSCRIPTEN_KEEPALIVE void tycoon_page_hidden(int hidden) {
    Engine::Services::App().SetHidden(hidden != 0);
}

// Game seconds since the scene started (the virtual clock: a slow frame counts at most
// the clock's longest step).
extern "C" EMSCRIPTEN_KEEPALIVE double tycoon_game_seconds() {
    return game ? game->scene.Time().TimeSinceStart() : 0.0;
}

// The page passes no arguments: it runs the game with the default options.
int main() {
    try {
        const RunOptions options;
        const SceneEntry* entry = ChooseScene(options);
        if (entry == nullptr) {
            return 2;
        }
        Engine::Services::UseDataFolder(kWebDataFolder);
        const SceneStart start = PrepareSceneStart(*entry, options);
        game = new WebGame{OpenWindowBackend(options), {}};
        if (!game->backend) {
            std::cerr << "tycoon: no WebGL 2 canvas: this browser lacks WebGL 2, or its hardware "
                         "acceleration is switched off\n";
            return 1;
        }
        BuildScene(game->scene, start, options);
        game->backend->Attach(game->scene);
        StartScene(game->scene, start, "in the browser");
        emscripten_set_main_loop(Frame, 0, false);
    } catch (const std::exception& error) {
        std::cerr << "tycoon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
