// The desktop window as the executable's window backend.
#include <memory>

#include "app/frame_backend.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

using namespace Tycoon::App;

// Holds the window by value, so the window lives exactly as long as the backend, and passes each
// call straight on to it.
class SdlWindowBackend : public FrameBackend {
public:
    explicit SdlWindowBackend(const Engine::WindowOptions& options) : window_(options) {}

    void Attach(Engine::Scene& scene) override { window_.Attach(scene); }
    void Detach(Engine::Scene& scene) override { window_.Detach(scene); }
    float NextFrameSeconds() override { return window_.NextFrameSeconds(); }
    bool IsOpen() const override { return window_.IsOpen(); }
    Engine::RgbaImage Capture(Engine::Scene& scene) override {
        return window_.RenderToImage(scene);
    }

private:
    Engine::SdlWindow window_;
};

// Turns the run options into window options; a size or multisampling that was not given keeps the
// window's own default.
std::unique_ptr<FrameBackend> Open(const RunOptions& options) {
    Engine::WindowOptions window;
    if (options.windowSize) {
        window.width = options.windowSize->width;
        window.height = options.windowSize->height;
    }
    window.screenshot = options.screenshot;
    // The screenshot belongs to the last requested frame, or to frame 1 when no count is given.
    window.screenshotFrame = options.frames.value_or(1);
    if (options.multisampling) {
        // A value other than "on" or "off" means Auto; nothing is rejected here.
        window.multisampling = *options.multisampling == "on"    ? Engine::Multisampling::On
                               : *options.multisampling == "off" ? Engine::Multisampling::Off
                                                                 : Engine::Multisampling::Auto;
    }
    try {
        return std::make_unique<SdlWindowBackend>(window);
    } catch (const Engine::WindowUnavailable& error) {
        // Translated so that callers need not know the window library's error type. Other
        // exceptions pass through unchanged.
        throw BackendUnavailable(error.what());
    }
}

const bool registered = RegisterWindowBackend(Open);

}  // namespace
