#pragma once

#include "platform/core/component.hpp"
#include "platform/render/rect.hpp"

namespace Tycoon {

// At creation, fits the camera on its object to the target size tw × th: the screen
// resolution is brought down to the target's height (or width, on a narrower screen) and the
// camera's viewport rectangle is set so that the target's aspect fills it.
class csCameraSize : public Engine::Component {
public:
    // Scene wiring
    float tw = 720.0f;
    float th = 1280.0f;

    struct Fit {
        int width;
        int height;
        Engine::Rect viewport;
    };
    // The resolution and viewport rectangle for a screen of the given size.
    static Fit FitScreen(float screenWidth, float screenHeight, float targetWidth,
                         float targetHeight);

protected:
    void OnCreate() override;
};

}  // namespace Tycoon
