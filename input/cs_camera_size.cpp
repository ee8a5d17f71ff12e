/*
 * Computes a reduced resolution and a centred viewport for a target aspect, then applies both once
 * at creation. The calculation is a static function without side effects, so it can be used apart
 * from a scene.
 */
#include "input/cs_camera_size.hpp"

#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"

namespace Tycoon {

// Sizes are only ever reduced, and both targets must be positive. For target 720 x 1280, a 1080 x
// 2400 screen has aspect 0.45 against 0.5625, so it becomes 720 x 1600 with a viewport 1.25 wide
// and 0.8 high, starting at y 0.1.
csCameraSize::Fit csCameraSize::FitScreen(float screenWidth, float screenHeight, float targetWidth,
                                          float targetHeight) {
    const float t = targetWidth / targetHeight;
    float w = screenWidth;
    float h = screenHeight;
    const float a = w / h;
    // The tolerance treats nearly equal aspects as equal, so rounding does not choose a branch.
    if (std::fabs(a - t) <= 0.01f) {
        if (h >= targetHeight) {
            w = targetWidth;
            h = targetHeight;
        }
    } else if (a > t) {
        if (h >= targetHeight) {
            w = a * targetHeight;
            h = targetHeight;
        }
    } else if (w >= targetWidth) {
        h = targetWidth / a;
        w = targetWidth;
    }
    const float rectW = (h * targetWidth / targetHeight) / w;
    const float rectH = (w * targetHeight / targetWidth) / h;
    return {static_cast<int>(w), static_cast<int>(h),
            Engine::Rect((1.0f - rectW) * 0.5f, (1.0f - rectH) * 0.5f, rectW, rectH)};
}

void csCameraSize::OnCreate() {
    // Written as a negated comparison so that NaN is refused as well as zero and negative sizes.
    if (!(tw > 0.0f) || !(th > 0.0f)) {
        Engine::Log::Error("csCameraSize on \"" + GetSceneObject().Name() +
                           "\": the target size must be positive");
        return;
    }
    Engine::Screen& screen = Engine::Screen::Of(GetScene());
    const Fit fit =
        FitScreen(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()), tw, th);
    if (auto* camera = GetComponent<Engine::Camera>()) {
        camera->rect = fit.viewport;
    }
    screen.SetResolution(fit.width, fit.height, true);
}

}  // namespace Tycoon
