#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/text_anchor.hpp"
#include "platform/sdl/font_atlas.hpp"
#include "platform/sdl/gl_batch.hpp"
#include "platform/sdl/gl_resources.hpp"
#include "platform/sdl/gl_shared_atlas.hpp"
#include "platform/sdl/screen_steps.hpp"

namespace Engine {

class Image;
struct Sprite;
class Scene;
class Text;

// Draws over the world: the UI of every canvas in drawing order (images with their fill,
// text labels), then the frame's immediate-mode textures and labels, in one upload of
// vertices; glyphs and the UI's pictures share one texture, so that they draw in few calls.
// Text is laid out again only when it changes, and the graphics come in drawing order from
// the scene's UiGraphics, so that a frame allocates nothing and searches nothing.
class GlOverlayRenderer {
public:
    GlOverlayRenderer(GlResources& resources, GlBatch& batch, const std::filesystem::path& font);

    void Render(Scene& scene, int width, int height);
    // How far the UI's graphics moved on the screen since the frame drawn before.
    const ScreenSteps& Steps() const { return steps_; }

    // Text in a rectangle (pixels from the lower-left corner), wrapped at spaces to its
    // width, at a line height of `pixelSize`.
    void DrawText(std::string_view text, Rect rect, float pixelSize, TextAnchor alignment,
                  Color color, bool outline);

private:
    // A text wrapped into lines for a size and width, kept while it is drawn every frame.
    struct TextLayout {
        std::string text;
        float pixelSize = 0, width = 0;
        const FontFace* face = nullptr;
        struct Line {
            float width;
            std::vector<GlyphQuad> glyphs;
        };
        std::vector<Line> lines;
        std::uint64_t drawnInFrame = 0;
    };

    const TextLayout& LayoutOf(std::string_view text, float pixelSize, float width);

    // `r`: the image's rectangle on the screen.
    void DrawImage(const Image& image, Rect r);
    // The nine parts of a sliced sprite, its border `screenPerPixel` screen pixels a sprite
    // pixel, as far as they lie inside `shown`.
    void DrawSliced(Rect r, const Sprite& sprite, float screenPerPixel, Color color,
                    bool fillCenter, Rect shown);
    void DrawLabel(const Text& text, const Rect& rect);
    void DrawImmediate(Scene& scene, int height);
    // Sets the batch's texture to the one holding `texture` (white when there is none).
    void UseTexture(const std::shared_ptr<Texture2D>& texture);
    std::vector<std::string> Wrap(std::string_view text, const FontFace& face, float scale,
                                  float width) const;

    GlResources& resources_;
    GlBatch& batch_;
    FontAtlas font_;
    GlSharedAtlas atlas_;
    // By the address of the text's characters: a string keeps them while it is unchanged.
    std::unordered_map<const char*, TextLayout> layouts_;
    std::uint64_t frame_ = 0;
    ScreenSteps steps_;
};

}  // namespace Engine
