#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/text_anchor.hpp"
#include "platform/sdl/font_atlas.hpp"
#include "platform/sdl/gl_batch.hpp"
#include "platform/sdl/gl_resources.hpp"

namespace Engine {

class Image;
struct Sprite;
class Scene;
class Text;

// Draws over the world: the UI of every canvas in drawing order (images with their fill,
// text labels), then the frame's immediate-mode textures and labels.
class GlOverlayRenderer {
public:
    GlOverlayRenderer(GlResources& resources, GlBatch& batch, const std::filesystem::path& font);

    void Render(Scene& scene, int width, int height);

    // Text in a rectangle (pixels from the lower-left corner), wrapped at spaces to its
    // width, at a line height of `pixelSize`.
    void DrawText(std::string_view text, Rect rect, float pixelSize, TextAnchor alignment,
                  Color color, bool outline);

private:
    struct Face {
        FontAtlas atlas;
        GLuint texture;
    };

    void DrawImage(const Image& image);
    // The nine parts of a sliced sprite, its border `screenPerPixel` screen pixels a sprite
    // pixel, as far as they lie inside `shown`.
    void DrawSliced(Rect r, const Sprite& sprite, float screenPerPixel, Color color,
                    bool fillCenter, Rect shown);
    void DrawLabel(const Text& text);
    void DrawImmediate(Scene& scene, int height);
    const Face& FaceFor(float pixelSize) const;
    std::vector<std::string> Wrap(std::string_view text, const Face& face, float scale,
                                  float width) const;

    GlResources& resources_;
    GlBatch& batch_;
    std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace Engine
