#pragma once

#include <SDL.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/subscription.hpp"
#include "platform/render/image_file.hpp"
#include "platform/sdl/frame_pace.hpp"

namespace Engine {

class GlBatch;
class GlMultisampleTarget;
class GlOverlayRenderer;
class GlResources;
class GlSceneRenderer;
class Scene;
class SdlInput;

// No window could be opened (no display, no OpenGL 3.3).
class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 4x multisampling: on with a GPU, off on a software renderer (the CPU draws every sample).
enum class Multisampling { Auto, On, Off };

struct WindowOptions {
    std::string title = "Roadside Tycoon";
    // Points; shrunk to fit the display, keeping the proportions.
    int width = 540;
    int height = 960;
    // Writes the pixels of that frame (counted from 1) as a PNG there.
    std::optional<std::filesystem::path> screenshot;
    std::int64_t screenshotFrame = 1;
    // Nothing: the player's choice kept by the option panel, Auto until there is one.
    std::optional<Multisampling> multisampling;
};

// The desktop front-end: an SDL2 window with an OpenGL 3.3 core context (sharp on
// high-density screens), SDL audio for the sound player, desktop haptics, and the
// scene's input, world and UI. Vertical sync where the driver has it, and always a frame
// cap of its own, which FramePace lowers while nobody plays. Multisampling draws into a
// framebuffer of its own, so the option panel turns it on and off at the next frame. While the
// window is hidden or minimised no frame runs, and the application hears of it
// (Application::SetHidden).
class SdlWindow {
public:
    // Throws WindowUnavailable saying why.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Keeps the scene's screen at the drawable size, feeds its input and draws it at the
    // end of each of its frames.
    void Attach(Scene& scene);
    void Detach(Scene& scene);
    // Waits for the next frame the pace allows (an input ends the wait at once), hands the
    // events since the last frame to the scene's input, and returns the real seconds since
    // the previous call.
    float NextFrameSeconds();
    bool IsOpen() const { return open_; }
    bool HasVsync() const { return vsync_; }
    bool Multisampled() const { return multisampled_; }
    std::int64_t FramesDrawn() const { return framesDrawn_; }
    // The farthest anything drawn moved on the screen, in pixels, from the frame drawn
    // before to the last one (the pace keeps the full rate while that is large).
    float LargestStep() const;
    // Draw calls made since the window opened, of meshes and of everything else.
    std::int64_t DrawCalls() const;

    // Draws the scene's current frame and returns its pixels (rows from the top) without
    // showing it.
    RgbaImage RenderToImage(Scene& scene);

private:
    bool OpenWindow(int width, int height);
    void SetMultisampled(bool on);
    void CloseWindow();
    double Now() const;
    // Frames drawn, their rate, draw calls and CPU time per frame since the window opened.
    std::string FrameReport() const;
    void WaitForNextFrame();
    void SetHidden(bool hidden);
    void WaitWhileHidden();
    // Handles one event; true when it was someone's input.
    bool HandleEvent(const SDL_Event& event);
    void UpdateSize();
    void ApplyRequestedResolution();
    void Draw(Scene& scene);
    void Render(Scene& scene);
    void ReportMotion(double sinceLastDrawn);
    RgbaImage ReadPixels() const;

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    bool multisampled_ = false;
    bool open_ = true;
    FramePace pace_;
    bool hidden_ = false;
    bool drawDue_ = true;
    double lastDrawnAt_ = 0.0;
    double openedAt_ = 0.0;
    std::clock_t cpuAtOpen_ = 0;
    bool fullScreen_ = false;
    int pixelsWide_ = 0, pixelsHigh_ = 0;
    std::uint64_t lastCounter_ = 0;
    std::int64_t framesDrawn_ = 0;
    Scene* scene_ = nullptr;
    std::unique_ptr<GlResources> resources_;
    std::unique_ptr<GlBatch> batch_;
    std::unique_ptr<GlSceneRenderer> world_;
    std::unique_ptr<GlOverlayRenderer> overlay_;
    std::unique_ptr<GlMultisampleTarget> multisample_;
    std::unique_ptr<SdlInput> input_;
    Subscription renderHook_;
};

}  // namespace Engine
