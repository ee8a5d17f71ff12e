/*
 * Opens the window and its OpenGL context, then drives frames from them. NextFrameSeconds waits
 * for the pace, handles events and decides whether a drawing is due; the hook that Attach puts on
 * the scene's render phase then draws, measures motion and swaps buffers. Input and motion both
 * feed the pace, which sets how long the next wait lasts. The renderers share one resource store
 * and one batch, and everything that holds GL objects lives between OpenWindow and CloseWindow.
 */
#include "platform/sdl/sdl_window.hpp"

#include "platform/sdl/gl_api.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/core/scene.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/log/log.hpp"
#include "platform/render/image_file.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/render/screen.hpp"
#include "platform/sdl/desktop_haptics.hpp"
#include "platform/sdl/gl_batch.hpp"
#include "platform/sdl/gl_multisample_target.hpp"
#include "platform/sdl/gl_overlay_renderer.hpp"
#include "platform/sdl/gl_resources.hpp"
#include "platform/sdl/gl_scene_renderer.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_sound_player.hpp"
#include "platform/services/services.hpp"

namespace Engine {
namespace {

// A frame is drawn once this share of the pace's interval has passed since the last one
// drawn: the frames the wait (or the browser) hands out come a little early or late.
constexpr double kDueShare = 0.75;
constexpr const char* kFontResource = "fonts/DejaVuSans-Bold.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Points the window frame and title bar take beside the drawable.
constexpr int kDecorationMargin = 48;

// The resource wins when it resolves; the system path is returned without a check that it exists.
std::filesystem::path FontFile() {
    if (auto path = Services::Resources().Resolve(kFontResource)) {
        return *path;
    }
    return kSystemFont;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestContext() {
#ifdef __EMSCRIPTEN__
    // WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The window's own framebuffer stays single-sampled. Smoothing comes from the separate
    // multisample target, which is why it can be switched while the window is open.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// Renderers that draw on the CPU, where every sample of multisampling costs CPU time.
bool IsSoftwareRenderer(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (renderer.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The command line's choice, else the player's, else Auto.
Multisampling ChosenMultisampling(const std::optional<Multisampling>& option) {
    if (option) {
        return *option;
    }
    // A stored value other than exactly On or Off counts as Auto, which the constructor turns into
    // on for a hardware renderer and off for a software one.
    const std::string stored =
        Services::Preferences().GetString(Services::App().MultisamplingKey(), "");
    return stored == "On"    ? Multisampling::On
           : stored == "Off" ? Multisampling::Off
                             : Multisampling::Auto;
}

std::string FixedPoint(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The window size in points: the asked size, shrunk to fit the display.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    // Without usable bounds the asked size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0) {
        return;
    }
    // The leading 1 means the window is only ever shrunk, and one factor for both sides keeps its
    // shape. On a usable area of 1920x1080, asking for 800x1376 gives 1032 / 1376 = 0.75, so
    // 600x1032.
    const float k = std::min(
        {1.0f, static_cast<float>(usable.h - kDecorationMargin) / static_cast<float>(height),
         static_cast<float>(usable.w - kDecorationMargin) / static_cast<float>(width)});
    // The lower bound of 1 keeps the size valid even where the usable area is smaller than the
    // margin.
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * k)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * k)));
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : options_(options) {
    // Touches and the mouse each arrive as themselves: the input mapper decides how one
    // stands in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A windowed game leaves the desktop's compositor running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw WindowUnavailable(std::string("SDL video: ") + SDL_GetError());
    }
    // Without a display SDL falls back to drivers that show nothing; those only on request.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // Setting SDL_VIDEODRIVER is the request: with it present, these drivers are accepted and the
    // window opens without a display.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // A constructor that throws gets no destructor call, so SDL is shut down here by hand.
        SDL_Quit();
        throw WindowUnavailable("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    }
    int width = options.width, height = options.height;
    FitToDisplay(width, height);
    if (!OpenWindow(width, height)) {
        // The error text is copied before SDL_Quit, which may discard it.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw WindowUnavailable("no window with OpenGL 3.3 core: " + reason);
    }
    // This needs a current context, which SDL_GL_CreateContext has just made.
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = IsSoftwareRenderer(renderer);
    const Multisampling chosen = ChosenMultisampling(options.multisampling);
    SDL_SetWindowTitle(window_, options.title.c_str());
    // The window was created hidden and appears only now, once its context exists and its title is
    // set.
    SDL_ShowWindow(window_);
#ifdef __EMSCRIPTEN__
    vsync_ = true;  // the browser's animation frame paces the frames
#else
    // The interval -1 asks for adaptive sync, which swaps late frames at once; where that is
    // refused, plain sync is tried. If both fail, vsync_ stays false and the log line speaks of a
    // frame cap.
    vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
#endif
    const bool multisample =
        chosen == Multisampling::On || (chosen == Multisampling::Auto && !software);
    Log::Info(std::string("window: OpenGL ") +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " + renderer +
              (vsync_ ? ", vertical sync" : ", frame cap") +
              (multisample ? ", 4x multisampling"
               : software  ? ", no multisampling (software renderer; the settings' SMOOTH EDGES "
                             "switch or --multisampling on turns it on)"
                           : ", no multisampling"));

    // Missing audio is logged and does not stop the window from opening; the sound player is
    // installed either way.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("sound: no SDL audio (") + SDL_GetError() + ")");
    }
    Services::Install(
        std::make_unique<SdlSoundPlayer>(&Services::Preferences(), Services::Resources()));
    Services::Install(std::make_unique<DesktopHaptics>());

    // These come after the context. Both renderers take the resources and the batch by reference,
    // so those two are built first and must outlive them.
    resources_ = std::make_unique<GlResources>();
    batch_ = std::make_unique<GlBatch>();
    world_ = std::make_unique<GlSceneRenderer>(*resources_, *batch_);
    overlay_ = std::make_unique<GlOverlayRenderer>(*resources_, *batch_, FontFile());
    multisample_ = std::make_unique<GlMultisampleTarget>();
    SetMultisampled(multisample);
    // The clocks start after the set-up work, so the first frame's time and the final report leave
    // the loading out.
    lastCounter_ = SDL_GetPerformanceCounter();
    openedAt_ = Now();
    cpuAtOpen_ = std::clock();
    pace_.Input(openedAt_);
}

// On failure it leaves no window behind and window_ null, so the caller only has to shut SDL down.
bool SdlWindow::OpenWindow(int width, int height) {
    RequestContext();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_ =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ == nullptr) {
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    return true;
}

// The one place that changes the flag, so that the app service shows the state really in use, also
// after the driver has refused a target.
void SdlWindow::SetMultisampled(bool on) {
    multisampled_ = on;
    Services::App().SetMultisampled(on);
}

void SdlWindow::CloseWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

// The order matters. The report reads the draw counts of world_ and batch_, so it goes first. The
// hook goes before the renderers it uses, and the GL holders go in reverse order of creation while
// the context still exists.
SdlWindow::~SdlWindow() {
    Log::Info(FrameReport());
    renderHook_.Unsubscribe();
    input_.reset();
    multisample_.reset();
    overlay_.reset();
    world_.reset();
    batch_.reset();
    resources_.reset();
    // Back to players that need no SDL, before SDL ends.
    Services::Install(std::unique_ptr<SoundPlayer>());
    CloseWindow();
    SDL_Quit();
}

// The hook keeps a reference to the scene, so Detach has to run before the scene is destroyed. The
// input object is made before UpdateSize, which passes it the window's size.
void SdlWindow::Attach(Scene& scene) {
    scene_ = &scene;
    input_ = std::make_unique<SdlInput>(InputMapper::Of(scene));
    ImmediateDraw::Of(scene);
    UpdateSize();
    renderHook_ = scene.AddFrameHook(FramePhase::Render, [this, &scene](float) { Render(scene); });
}

void SdlWindow::Detach(Scene&) {
    renderHook_.Unsubscribe();
    input_.reset();
    scene_ = nullptr;
}

void SdlWindow::UpdateSize() {
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &pixelsWide_, &pixelsHigh_);
    if (input_) {
        input_->SetWindowSize(pointsWide, pointsHigh, pixelsWide_, pixelsHigh_);
    }
    if (scene_ != nullptr) {
        // The starting value serves when SDL reports no dpi. On a high-density display, 800 points
        // backed by 1600 pixels give a density of 2, so 96 dpi becomes 192.
        float dpi = 96.0f;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), nullptr, &dpi, nullptr);
        const float density = pointsWide > 0
                                  ? static_cast<float>(pixelsWide_) / static_cast<float>(pointsWide)
                                  : 1.0f;
        Screen::Of(*scene_).SetSize(pixelsWide_, pixelsHigh_, dpi * density);
    }
}

// The game asked the screen for another size (Screen::SetResolution): the window follows,
// and the screen then reports what the window really got.
void SdlWindow::ApplyRequestedResolution() {
    if (scene_ == nullptr) {
        return;
    }
    const Screen& screen = Screen::Of(*scene_);
    // UpdateSize writes the window's real size into the screen, so a difference from pixelsWide_
    // and pixelsHigh_ here means that something else has set the screen since.
    if (screen.Width() == pixelsWide_ && screen.Height() == pixelsHigh_ &&
        screen.FullScreen() == fullScreen_) {
        return;
    }
    fullScreen_ = screen.FullScreen();
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    // The screen counts pixels but SDL sizes windows in points: at a density of 2, a request for
    // 1600 pixels becomes 800 points. A full-screen window takes the desktop's size, so the asked
    // size is then left unused.
    const float density =
        pointsWide > 0 ? static_cast<float>(pixelsWide_) / static_cast<float>(pointsWide) : 1.0f;
    SDL_SetWindowFullscreen(window_, screen.FullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!screen.FullScreen()) {
        SDL_SetWindowSize(
            window_, std::max(1, static_cast<int>(static_cast<float>(screen.Width()) / density)),
            std::max(1, static_cast<int>(static_cast<float>(screen.Height()) / density)));
    }
    // Reporting the size obtained also settles the request; otherwise a size the system refused
    // would be asked for again at the next frame.
    UpdateSize();
}

std::string SdlWindow::FrameReport() const {
    const double seconds = Now() - openedAt_;
    // At least 1, so that the averages divide safely when nothing was drawn.
    const double frames = static_cast<double>(std::max<std::int64_t>(framesDrawn_, 1));
    // std::clock counts the processor time of the whole process, all threads together, not just
    // the drawing.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuAtOpen_) / CLOCKS_PER_SEC;
    const auto meshDraws = static_cast<double>(world_->DrawCalls());
    const auto allDraws = static_cast<double>(DrawCalls());
    return "window: " + std::to_string(framesDrawn_) + " frames drawn in " + FixedPoint(seconds) +
           " s (" + FixedPoint(seconds > 0 ? static_cast<double>(framesDrawn_) / seconds : 0.0) +
           " per second), " + FixedPoint(allDraws / frames) + " draw calls per frame (" +
           FixedPoint(meshDraws / frames) + " of meshes), " +
           FixedPoint(1000.0 * cpuSeconds / frames) + " CPU-ms per frame";
}

float SdlWindow::LargestStep() const {
    return std::max(world_->Steps().Largest(), overlay_->Steps().Largest());
}

std::int64_t SdlWindow::DrawCalls() const {
    return world_->DrawCalls() + batch_->DrawCalls();
}

double SdlWindow::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps inside SDL's event wait rather than in a plain sleep, so that input is handled at once.
// The interval is asked for again on each pass, because input reported to the pace may change it
// and so end the wait early.
void SdlWindow::WaitForNextFrame() {
    const double frameStart =
        static_cast<double>(lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    for (double now = Now(); now < frameStart + pace_.Interval(now); now = Now()) {
        const double wait = frameStart + pace_.Interval(now) - now;
        SDL_Event event;
        // With the last frame at 10.000 s, an interval of 16.7 ms and the time now 10.005 s, 11.7
        // ms remain and the timeout is 11. The minimum of 1 ms keeps the last fraction from
        // becoming a zero timeout, which would spin; the frame may start up to about a millisecond
        // late for it.
        if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(wait * 1000.0))) != 0 &&
            HandleEvent(event)) {
            pace_.Input(Now());
        }
    }
}

// The result says whether the event should count as activity for the pace: callers pass true on to
// pace_.Input. A resized or newly shown window counts as well, though no key or pointer was used.
bool SdlWindow::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        open_ = false;
        return false;
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                UpdateSize();
                return true;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED:
                SetHidden(true);
                return false;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_EXPOSED:
                SetHidden(false);
                return true;
            default:
                return false;
        }
    }
    // Between Detach and the next Attach there is no input object, and such events are ignored.
    return input_ && input_->Handle(event);
}

// The game pays the time away when it is shown again (as at a start), so meanwhile no
// frame runs.
void SdlWindow::SetHidden(bool hidden) {
    // Hiding can arrive as more than one event, for instance minimized and hidden, so only a real
    // change is passed on.
    if (hidden != hidden_) {
        hidden_ = hidden;
        Services::App().SetHidden(hidden);
    }
}

void SdlWindow::WaitWhileHidden() {
    SDL_Event event;
    // Only events change either flag, so the loop just keeps handling them; quitting while hidden
    // ends it through open_.
    while (hidden_ && open_) {
        if (SDL_WaitEventTimeout(&event, 1000) != 0 && HandleEvent(event)) {
            pace_.Input(Now());
        }
    }
}

// Called once per frame, before the scene's hooks run. The rate is set first because the wait
// depends on it, and events still queued after the wait are drained so that the frame sees the
// latest input.
float SdlWindow::NextFrameSeconds() {
    pace_.SetTargetRate(Services::App().TargetFrameRate());
    // Taking the request consumes it, so one that matches the present state is simply dropped.
    if (const auto request = Services::App().TakeMultisamplingRequest();
        request && *request != multisampled_) {
        SetMultisampled(*request);
        Log::Info(std::string("window: 4x multisampling ") + (*request ? "on" : "off"));
    }
// In the browser a wait would block the page: its animation frame paces the frames (and
// stops while the page is hidden), and frames the pace does not want are not drawn.
#ifndef __EMSCRIPTEN__
    WaitForNextFrame();
    WaitWhileHidden();
#endif
    ApplyRequestedResolution();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (HandleEvent(event)) {
            pace_.Input(Now());
        }
    }
    // Read after the waiting and the events, so the returned time runs from the same point of the
    // previous call and includes any time spent hidden.
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(counter - lastCounter_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = counter;
    const double now = Now();
    // At 60 frames per second the interval is 16.7 ms and the threshold 12.5 ms: a frame 12 ms
    // after the last drawing is skipped, one 13 ms after is drawn. A skipped frame still returns
    // its seconds, so the game's time runs on.
    drawDue_ = !hidden_ && now - lastDrawnAt_ >= kDueShare * pace_.Interval(now);
    return static_cast<float>(seconds);
}

void SdlWindow::Draw(Scene& scene) {
    // The passes come before the world, whose renderer draws the frame's immediate-mode lines.
    ImmediateDraw::Of(scene).RunPasses();
    // A refusal switches multisampling off, so this frame goes straight to the window and later
    // ones do not try again until a new request. The flag is read again below, so Resolve runs
    // only after a successful Begin.
    if (multisampled_ && !multisample_->Begin(pixelsWide_, pixelsHigh_)) {
        SetMultisampled(false);
        Log::Error(
            "window: the OpenGL driver made no multisampled framebuffer, so edges are "
            "drawn without multisampling");
    }
    world_->Render(scene, pixelsWide_, pixelsHigh_);
    overlay_->Render(scene, pixelsWide_, pixelsHigh_);
    if (multisampled_) {
        multisample_->Resolve();
    }
}

void SdlWindow::Render(Scene& scene) {
    if (!drawDue_) {
        return;
    }
    // Kept before the overwrite, since the motion is measured over the time between two drawings,
    // not between two calls.
    const double previous = lastDrawnAt_;
    lastDrawnAt_ = Now();
    Draw(scene);
    ++framesDrawn_;
    ReportMotion(lastDrawnAt_ - previous);
    // Taken before the swap, after which the contents of the back buffer are undefined.
    if (options_.screenshot && framesDrawn_ == options_.screenshotFrame) {
        WritePng(*options_.screenshot, ReadPixels());
        Log::Console("screenshot: " + options_.screenshot->string() + " (" +
                     std::to_string(pixelsWide_) + "x" + std::to_string(pixelsHigh_) + ", frame " +
                     std::to_string(framesDrawn_) + ")");
    }
    SDL_GL_SwapWindow(window_);
    // Counts drawn frames, so at 60 per second this happens every 10 seconds.
    if (framesDrawn_ % 600 == 0) {
        resources_->Prune();
    }
}

// The fastest step of anything drawn, as a speed, for the pace.
void SdlWindow::ReportMotion(double sinceLastDrawn) {
    if (sinceLastDrawn <= 0 || pixelsHigh_ <= 0) {
        return;
    }
    // The speed is in screen heights per second, which makes it independent of the resolution: 54
    // pixels on a height of 1080 within 0.05 s give 0.05 / 0.05 = 1.
    pace_.Motion(lastDrawnAt_, LargestStep() / static_cast<double>(pixelsHigh_) / sinceLastDrawn);
}

// Draws whether or not a frame is due and leaves the result in the back buffer: no swap, and no
// change to the frame count or the time of the last drawing.
RgbaImage SdlWindow::RenderToImage(Scene& scene) {
    Draw(scene);
    return ReadPixels();
}

RgbaImage SdlWindow::ReadPixels() const {
    RgbaImage image;
    image.width = pixelsWide_;
    image.height = pixelsHigh_;
    std::vector<std::uint8_t> rows(static_cast<size_t>(pixelsWide_) * pixelsHigh_ * 4);
    glFinish();
    // Rows are packed without padding, matching the buffer's size and the stride used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, pixelsWide_, pixelsHigh_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run from the bottom; an image's from the top. The window is opaque.
    image.pixels.resize(rows.size());
    const size_t stride = static_cast<size_t>(pixelsWide_) * 4;
    for (int y = 0; y < pixelsHigh_; ++y) {
        // With a height of 3, image row 0 takes GL row 2, row 1 takes row 1 and row 2 takes row 0.
        std::copy_n(rows.data() + static_cast<size_t>(pixelsHigh_ - 1 - y) * stride, stride,
                    image.pixels.data() + static_cast<size_t>(y) * stride);
    }
    // Alpha is every fourth byte from index 3. Blending can leave other values there, which would
    // make the saved picture partly transparent.
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
    }
    return image;
}

}  // namespace Engine
