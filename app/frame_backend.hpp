#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "app/run_options.hpp"
#include "platform/render/image_file.hpp"

namespace Engine {
class Scene;
}

namespace Tycoon::App {

// A window backend (the desktop front-end). It plugs into the scene's frame through the
// scene's frame hooks: an Input hook that pumps events, a Render hook that draws and presents;
// the main loop asks it for the real duration of each frame.
class FrameBackend {
public:
    virtual ~FrameBackend() = default;

    // Installs the backend's hooks and services on the built scene, before its first frame.
    virtual void Attach(Engine::Scene& scene) = 0;
    // Removes everything Attach installed; called before the scene ends.
    virtual void Detach(Engine::Scene& scene) = 0;
    // Real seconds since the previous frame (the scene's clock clamps long stalls).
    virtual float NextFrameSeconds() = 0;
    // False once the player has closed the window.
    virtual bool IsOpen() const = 0;
    // Draws the scene's current frame and returns its pixels (rows from the top).
    virtual Engine::RgbaImage Capture(Engine::Scene& scene) = 0;
};

// Thrown by a backend factory that cannot open a window (no display, no GL context).
class BackendUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using WindowBackendFactory = std::function<std::unique_ptr<FrameBackend>(const RunOptions&)>;

// Installs the window backend of this build; returns true so it can initialise a
// namespace-scope constant in the backend's own file.
bool RegisterWindowBackend(WindowBackendFactory factory);

// Opens the window backend. Returns null, after saying on standard error that the game runs
// headless and how to ask for that explicitly, when the build has none or it is unavailable.
std::unique_ptr<FrameBackend> OpenWindowBackend(const RunOptions& options);

}  // namespace Tycoon::App
