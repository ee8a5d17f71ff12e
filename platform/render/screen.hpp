#pragma once

namespace Engine {

class Scene;

// The size of the screen the scene is drawn on, in pixels. Headless scenes get a
// 720x1280 portrait screen; a backend keeps it at its window's drawable size.
class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    // The scene's screen, created with the default size on first use.
    static Screen& Of(Scene& scene);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Dpi() const { return dpi_; }
    bool FullScreen() const { return fullScreen_; }

    // Asks for a resolution; headless it takes effect at once, a backend applies it to
    // its window. Sizes below 1 pixel are refused.
    void SetResolution(int width, int height, bool fullScreen);
    // The backend reports the drawable size and density.
    void SetSize(int width, int height, float dpi = 96.0f);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = 96.0f;
    bool fullScreen_ = false;
};

}  // namespace Engine
