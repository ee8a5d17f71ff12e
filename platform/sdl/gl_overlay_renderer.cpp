/*
 * Draws a scene's 2D layer: its shown UI graphics in list order, then its immediate commands on
 * top. Everything becomes vertices in the shared batch, in pixels with y pointing up, and reaches
 * the screen when Render flushes it. Glyphs and the pictures held by the shared atlas come from
 * one texture, so that neighbouring elements can go out in one draw call. Text is wrapped and laid
 * out once, then kept across frames for as long as it is drawn with the same size and width.
 */
#include "platform/sdl/gl_overlay_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/mathf.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tree.hpp"

namespace Engine {
namespace {

// Font sizes baked; text is drawn from the smallest one at least as large as it needs.
const std::vector<float> kBakedSizes = {28.0f, 64.0f};
// Texels a side of the texture shared by the glyphs and the UI's pictures: room for the
// glyphs and a 2048 x 1024 sprite atlas.
constexpr int kSharedAtlasSize = 2048;

// Maps pixels to clip space with the origin at the lower left: at a width of 800, x = 0 becomes
// -1, 400 becomes 0 and 800 becomes 1.
Matrix4x4 PixelMatrix(int width, int height) {
    Matrix4x4 m = Matrix4x4::Identity();
    m(0, 0) = 2.0f / static_cast<float>(width);
    m(1, 1) = 2.0f / static_cast<float>(height);
    m(0, 3) = -1.0f;
    m(1, 3) = -1.0f;
    return m;
}

void Corners(Rect r, Vector3 (&out)[4]) {
    out[0] = {r.XMin(), r.YMin(), 0};
    out[1] = {r.XMax(), r.YMin(), 0};
    out[2] = {r.XMax(), r.YMax(), 0};
    out[3] = {r.XMin(), r.YMax(), 0};
}

// Cuts a quad and its texture rectangle down to the part inside `shown`; false when
// nothing of it is left.
bool ClipQuad(Rect& quad, Rect& uv, const Rect& shown) {
    const float x0 = std::max(quad.XMin(), shown.XMin()), x1 = std::min(quad.XMax(), shown.XMax());
    const float y0 = std::max(quad.YMin(), shown.YMin()), y1 = std::min(quad.YMax(), shown.YMax());
    if (x1 <= x0 || y1 <= y0) {
        return false;
    }
    // Both functions measure against the uncut quad, so uv has to be replaced before quad is. A
    // quad from 0 to 100 shown up to 25 keeps the first quarter of its texture width.
    const auto u = [&](float x) { return uv.XMin() + (x - quad.XMin()) / quad.width * uv.width; };
    const auto v = [&](float y) { return uv.YMin() + (y - quad.YMin()) / quad.height * uv.height; };
    uv = Rect::MinMax(u(x0), v(y0), u(x1), v(y1));
    quad = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

// The part of `r` (a rectangle or its texture's) a bar filled from the left or the bottom
// shows.
Rect FilledPart(Rect r, const Image& image, float fill) {
    if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Horizontal) {
        r.width *= fill;
    } else if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Vertical) {
        r.height *= fill;
    }
    return r;
}

// The largest rectangle of the sprite's proportions centred in `r`.
Rect FitAspect(Rect r, const Sprite& sprite) {
    // Without a positive size on both sides there is no ratio to divide by, and the rectangle
    // stays as it is.
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0 || r.width <= 0 || r.height <= 0) {
        return r;
    }
    const float aspect = sprite.rect.width / sprite.rect.height;
    // A 2:1 sprite in a 300 x 100 rectangle is limited by the height: it becomes 200 wide and
    // moves 50 to the right.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
    }
    const float h = r.width / aspect;
    return Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
}

// A point of the rectangle's boundary in the direction of `angle` (clockwise from the
// top), as fractions 0..1 of the rectangle.
Vector2 RadialEdge(float angle) {
    // Dividing by the larger component pushes the direction out to the edge of the square: angle 0
    // gives (0.5, 1), an eighth of a turn gives the corner (1, 1). Sine and cosine are never both
    // zero, so the division holds.
    const float dx = std::sin(angle), dy = std::cos(angle);
    const float k = 1.0f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + 0.5f * dx * k, 0.5f + 0.5f * dy * k};
}

}  // namespace

// atlas_ is filled from font_'s pixels, so font_ has to be declared before it in the class.
GlOverlayRenderer::GlOverlayRenderer(GlResources& resources, GlBatch& batch,
                                     const std::filesystem::path& font)
    : resources_(resources),
      batch_(batch),
      font_(font, kBakedSizes),
      atlas_(kSharedAtlasSize, font_.Width(), font_.Height(), font_.Pixels().data()) {}

// Elements without a picture, and pictures found in the atlas, all select the atlas texture and
// differ only in their map, which does not break a run. Other pictures bring their own texture and
// so start a new run.
void GlOverlayRenderer::UseTexture(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) {
        batch_.SetTexture(atlas_.Texture(), atlas_.White());
    } else if (const auto map = atlas_.Find(texture)) {
        batch_.SetTexture(atlas_.Texture(), *map);
    } else {
        batch_.SetTexture(resources_.TextureOf(texture));
    }
}

void GlOverlayRenderer::Render(Scene& scene, int width, int height) {
    glViewport(0, 0, width, height);
    // Order alone decides what covers what, so depth must not reject later elements.
    glDisable(GL_DEPTH_TEST);
    batch_.SetMatrix(PixelMatrix(width, height));
    batch_.SetBlend(BlendMode::AlphaBlend);
    // Raised before anything is drawn: layouts used below are stamped with the new number, and
    // that stamp saves them from the clean-up at the end.
    ++frame_;
    const std::vector<Graphic*>& graphics = UiGraphics::Of(scene).Shown();
    steps_.BeginFrame();
    for (size_t i = 0; i < graphics.size(); ++i) {
        const Graphic* graphic = graphics[i];
        const Rect place = const_cast<Graphic*>(graphic)->Rect().ScreenRect();
        // A graphic that is neither an image nor a text draws nothing here and is not passed to
        // steps_.
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            DrawImage(*image, place);
            // A bar that fills moves its end.
            steps_.At(i, graphic,
                      image->type == ImageType::Filled
                          ? FilledPart(place, *image, image->FillAmount())
                          : place);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            DrawLabel(*text, place);
            steps_.At(i, graphic, place);
        }
    }
    DrawImmediate(scene, height);
    batch_.Flush();
    // Layouts that no text asked for in this frame are dropped, so the cache does not grow with
    // texts that have come and gone.
    std::erase_if(layouts_,
                  [this](const auto& entry) { return entry.second.drawnInFrame != frame_; });
}

// An entry is found by text.data() and reused only while text, size and width all match; otherwise
// it is rebuilt in place. The same storage drawn at two widths in one frame is therefore laid out
// each time. Use the returned reference before the next call, which may rewrite the entry.
const GlOverlayRenderer::TextLayout& GlOverlayRenderer::LayoutOf(std::string_view text,
                                                                 float pixelSize, float width) {
    TextLayout& layout = layouts_[text.data()];
    if (layout.face == nullptr || layout.text != text || layout.pixelSize != pixelSize ||
        layout.width != width) {
        layout.text = text;
        layout.pixelSize = pixelSize;
        layout.width = width;
        layout.face = &font_.FaceFor(pixelSize);
        const float scale = pixelSize / layout.face->PixelHeight();
        layout.lines.clear();
        for (const std::string& line : Wrap(text, *layout.face, scale, width)) {
            // The width is stored in screen pixels but the glyphs at the baked height, so whoever
            // draws them scales the glyphs and not the width.
            layout.lines.push_back({layout.face->Measure(line) * scale, layout.face->Layout(line)});
        }
    }
    layout.drawnInFrame = frame_;
    return layout;
}

void GlOverlayRenderer::DrawImage(const Image& image, Rect r) {
    const Color color = image.DrawColor();
    if (color.a <= 0.0f) {
        return;
    }
    const Sprite* sprite = image.sprite.get();
    UseTexture(sprite ? sprite->texture : nullptr);
    if (sprite && image.preserveAspect) {
        r = FitAspect(r, *sprite);
    }
    const Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    const float fill = image.type == ImageType::Filled ? image.FillAmount() : 1.0f;
    if (fill <= 0.0f) {
        return;
    }
    // A bar filled from the left or the bottom with a stretchable sprite keeps the sprite's
    // ends and shows the filled part of the sliced picture.
    const bool barFill =
        image.type == ImageType::Filled && image.fillMethod != FillMethod::Radial360;
    // A sprite without borders has nothing to keep unstretched and falls through to the plain quad
    // below.
    if ((image.type == ImageType::Sliced || barFill) && sprite && sprite->border.Any()) {
        const Canvas* canvas = const_cast<Image&>(image).Rect().GetCanvas();
        // With 50 pixels per unit and a multiplier of 1, a sprite pixel covers 2 canvas units; a
        // canvas scale of 1.5 makes that 3 screen pixels. The lower bound keeps a multiplier of 0
        // from dividing by zero.
        const float unitsPerPixel =
            100.0f / (sprite->pixelsPerUnit * std::max(image.pixelsPerUnitMultiplier, 1e-3f));
        DrawSliced(r, *sprite, unitsPerPixel * (canvas ? canvas->ScaleFactor() : 1.0f), color,
                   image.fillCenter, FilledPart(r, image, fill));
        return;
    }
    if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
        // A full circle takes 48 triangles and a quarter takes 12, so each spans at most 7.5
        // degrees.
        const int segments = std::max(1, static_cast<int>(std::ceil(48 * fill)));
        // Turns fractions of the rectangle into a position and the matching texture coordinate, so
        // the picture stays in place while the fan uncovers it.
        auto at = [&](Vector2 f) {
            return std::pair{Vector3(r.x + f.x * r.width, r.y + f.y * r.height, 0),
                             Vector2(uv.x + f.x * uv.width, uv.y + f.y * uv.height)};
        };
        const auto [center, centerUv] = at({0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            const float a0 =
                Mathf::Pi * 2 * fill * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 =
                Mathf::Pi * 2 * fill * static_cast<float>(i + 1) / static_cast<float>(segments);
            const auto [p0, t0] = at(RadialEdge(a0));
            const auto [p1, t1] = at(RadialEdge(a1));
            batch_.Vertex(center, centerUv.x, centerUv.y, color);
            batch_.Vertex(p0, t0.x, t0.y, color);
            batch_.Vertex(p1, t1.x, t1.y, color);
        }
        return;
    }
    Vector3 corners[4];
    // Position and texture are cut by the same share, so a partly filled bar shows part of the
    // picture instead of squeezing all of it.
    Corners(FilledPart(r, image, fill), corners);
    batch_.Quad(corners, FilledPart(uv, image, fill), color);
}

// Splits the sprite into three by three cells: the corners keep their proportions while the edges
// and the middle stretch. The cells are laid out for the whole rectangle and only then cut to
// `shown`, so a changing fill does not move the borders.
void GlOverlayRenderer::DrawSliced(Rect r, const Sprite& sprite, float screenPerPixel, Color color,
                                   bool fillCenter, Rect shown) {
    const SpriteBorder& b = sprite.border;
    // Borders wider than the rectangle shrink together.
    const float k = std::min(
        {1.0f, b.left + b.right > 0 ? r.width / ((b.left + b.right) * screenPerPixel) : 1.0f,
         b.bottom + b.top > 0 ? r.height / ((b.bottom + b.top) * screenPerPixel) : 1.0f});
    // Borders of 20 and 20 pixels at scale 1 in a width of 30 give k = 0.75: each becomes 15 wide,
    // and the empty middle column is skipped below.
    const float s = screenPerPixel * k;
    const float xs[] = {r.XMin(), r.XMin() + b.left * s, r.XMax() - b.right * s, r.XMax()};
    const float ys[] = {r.YMin(), r.YMin() + b.bottom * s, r.YMax() - b.top * s, r.YMax()};
    const Rect uv = sprite.UvRect();
    const float du = uv.width / sprite.rect.width, dv = uv.height / sprite.rect.height;
    // Texture borders are not shrunk by k, so a narrowed border still shows its whole strip of the
    // sprite.
    const float us[] = {uv.XMin(), uv.XMin() + b.left * du, uv.XMax() - b.right * du, uv.XMax()};
    const float vs[] = {uv.YMin(), uv.YMin() + b.bottom * dv, uv.YMax() - b.top * dv, uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if ((row == 1 && column == 1 && !fillCenter) || xs[column + 1] <= xs[column] ||
                ys[row + 1] <= ys[row]) {
                continue;
            }
            Rect quad = Rect::MinMax(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            Rect quadUv = Rect::MinMax(us[column], vs[row], us[column + 1], vs[row + 1]);
            if (!ClipQuad(quad, quadUv, shown)) {
                continue;
            }
            Vector3 corners[4];
            Corners(quad, corners);
            batch_.Quad(corners, quadUv, color);
        }
    }
}

void GlOverlayRenderer::DrawLabel(const Text& text, const Rect& rect) {
    const Canvas* canvas = const_cast<Text&>(text).Rect().GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    float pixelSize = static_cast<float>(text.fontSize) * scale;
    if (text.bestFit && !text.text.empty() && pixelSize > 0.0f) {
        // Measured with the face for the requested size; DrawText chooses again by the result. A
        // label of 40 is measured on the 64 face, and if it shrinks to 24 it is drawn from the 28
        // one.
        pixelSize = font_.FaceFor(pixelSize).FitToWidth(text.text, pixelSize, rect.width);
    }
    text.drawnSize = pixelSize;
    DrawText(text.text, rect, pixelSize, text.alignment, text.DrawColor(), text.outline);
}

// Breaks at newlines first, then at spaces wherever the next word would pass the width.
// Measurements are at the baked height, hence the scale.
std::vector<std::string> GlOverlayRenderer::Wrap(std::string_view text, const FontFace& face,
                                                 float scale, float width) const {
    std::vector<std::string> lines;
    size_t start = 0;
    // The comparison includes the end, so an empty text gives one empty line and a closing newline
    // adds one more.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        std::string line;
        size_t word = 0;
        while (word <= paragraph.size()) {
            const size_t space = std::min(paragraph.find(' ', word), paragraph.size());
            const std::string_view next = paragraph.substr(word, space - word);
            const std::string candidate =
                line.empty() ? std::string(next) : line + " " + std::string(next);
            // Only a line that already holds something is broken, so a word wider than the
            // rectangle stays whole and sticks out instead of looping or vanishing.
            if (!line.empty() && face.Measure(candidate) * scale > width) {
                lines.push_back(line);
                line = std::string(next);
            } else {
                line = candidate;
            }
            // After the last word this lies past the end of the paragraph, which stops the loop.
            word = space + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void GlOverlayRenderer::DrawText(std::string_view text, Rect rect, float pixelSize,
                                 TextAnchor alignment, Color color, bool outline) {
    if (text.empty() || pixelSize <= 0.0f || color.a <= 0.0f) {
        return;
    }
    const TextLayout& layout = LayoutOf(text, pixelSize, rect.width);
    const FontFace& face = *layout.face;
    const float scale = pixelSize / face.PixelHeight();
    const float lineHeight = face.LineHeight() * scale;
    const int anchor = static_cast<int>(alignment);
    // The anchor counts row by row from the upper left: 5 is row 1, column 2, the middle row at
    // the right.
    const int row = anchor / 3, column = anchor % 3;
    const float block = lineHeight * static_cast<float>(layout.lines.size());
    // This is the upper edge of the first line, with y pointing up. A block of 40 centred in a
    // rectangle from 0 to 100 starts at 70 and ends at 30.
    const float top = row == 0   ? rect.YMax()
                      : row == 1 ? rect.YMin() + (rect.height + block) * 0.5f
                                 : rect.YMin() + block;
    batch_.SetTexture(atlas_.Texture(), atlas_.Coverage(), false);
    auto emit = [&](Vector2 offset, Color c) {
        float lineTop = top;
        for (const TextLayout::Line& line : layout.lines) {
            const float left = column == 0   ? rect.XMin()
                               : column == 1 ? rect.XMin() + (rect.width - line.width) * 0.5f
                                             : rect.XMax() - line.width;
            // Only the line's origin is snapped to whole pixels; lineTop itself keeps its
            // fraction, so rounding errors do not add up from line to line.
            const float x = std::round(left) + offset.x, y = std::round(lineTop) + offset.y;
            lineTop -= lineHeight;
            for (const GlyphQuad& g : line.glyphs) {
                // Glyph boxes count y downwards from the top of the line, so they are subtracted,
                // and y1 is the lower edge. The texture rectangle below puts v1 at its lower side
                // to match.
                const Vector3 corners[4] = {{x + g.x0 * scale, y - g.y1 * scale, 0},
                                            {x + g.x1 * scale, y - g.y1 * scale, 0},
                                            {x + g.x1 * scale, y - g.y0 * scale, 0},
                                            {x + g.x0 * scale, y - g.y0 * scale, 0}};
                batch_.Quad(corners, Rect::MinMax(g.u0, g.v1, g.u1, g.v0), c);
            }
        }
    };
    if (outline) {
        // The outline is eight shifted copies at half the text's alpha, drawn first so that the
        // text covers them. A size of 36 shifts by 2 pixels; up to 18 it stays at 1.
        const float d = std::max(1.0f, pixelSize / 18.0f);
        const Color shade(0.05f, 0.06f, 0.1f, color.a * 0.5f);
        for (const Vector2 o : {Vector2{-d, 0}, Vector2{d, 0}, Vector2{0, -d}, Vector2{0, d},
                                Vector2{-d, -d}, Vector2{d, -d}, Vector2{-d, d}, Vector2{d, d}}) {
            emit(o, shade);
        }
    }
    emit({0, 0}, color);
}

void GlOverlayRenderer::DrawImmediate(Scene& scene, int height) {
    for (const ImmediateCommand& c : ImmediateDraw::Of(scene).Commands()) {
        // Commands count y from the top of the screen: at a height of 600, a rectangle at y = 10
        // that is 50 high gets its lower edge at 540.
        const Rect r(c.rect.x, static_cast<float>(height) - c.rect.y - c.rect.height, c.rect.width,
                     c.rect.height);
        // A texture command that holds no texture draws nothing, unlike an image without a sprite,
        // which becomes a plain coloured rectangle.
        if (c.kind == ImmediateCommand::Kind::Texture && c.texture) {
            UseTexture(c.texture);
            Vector3 corners[4];
            Corners(r, corners);
            batch_.Quad(corners, Rect(0, 0, 1, 1), c.color);
        } else if (c.kind == ImmediateCommand::Kind::Label) {
            DrawText(c.text, r, static_cast<float>(c.fontSize), c.alignment, c.color, false);
        }
    }
}

}  // namespace Engine
