/*
 * Bakes a font file into one coverage bitmap and lays out text from it. The constructor does all
 * the baking: it reads the metrics, packs the glyphs into a bitmap that grows until they fit, and
 * copies their boxes into a table. Measure and Layout then walk the decoded text and add up
 * advances from that same table, so their widths agree.
 */
#include "platform/sdl/font_atlas.hpp"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

#include "platform/text/utf8.hpp"

namespace Engine {
namespace {

constexpr char32_t kAsciiFirst = 32;
constexpr int kAsciiCount = 95;
constexpr char32_t kLatinFirst = 160;
constexpr int kLatinCount = 96;

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FontError("cannot open font " + path.string() +
                        ": install fonts-dejavu-core (scripts/setup) or rebuild to copy it");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FontAtlas::FontAtlas(const std::filesystem::path& fontFile, float pixelHeight)
    : pixelHeight_(pixelHeight) {
    // stb_truetype keeps a pointer into this buffer instead of copying it, so it must live until
    // packing is done.
    auto data = ReadFile(fontFile);
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        throw FontError("not a TrueType font: " + fontFile.string());
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    ascent_ = ascent * scale;
    // stb_truetype gives the descent as a negative number, so subtracting it adds: ascent 1500,
    // descent -500 and gap 100 at 20 pixels give a scale of 0.01 and a line height of 21.
    lineHeight_ = (ascent - descent + gap) * scale;

    std::vector<stbtt_packedchar> packed(kAsciiCount + kLatinCount);
    // Both sides double from 512 up to 4096 until the two ranges fit; each try packs everything
    // again into an empty bitmap.
    while (true) {
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, pixels_.data(), width_, height_, 0, 1, nullptr)) {
            throw FontError("cannot start packing the font atlas");
        }
        // Glyphs are baked at twice the resolution each way, so a box in the bitmap is larger than
        // the glyph is drawn. This is why the table keeps the drawing offsets beside the box.
        stbtt_PackSetOversampling(&pack, 2, 2);
        stbtt_pack_range ranges[2] = {};
        ranges[0].font_size = pixelHeight;
        ranges[0].first_unicode_codepoint_in_range = kAsciiFirst;
        ranges[0].num_chars = kAsciiCount;
        ranges[0].chardata_for_range = packed.data();
        ranges[1].font_size = pixelHeight;
        ranges[1].first_unicode_codepoint_in_range = kLatinFirst;
        ranges[1].num_chars = kLatinCount;
        ranges[1].chardata_for_range = packed.data() + kAsciiCount;
        int ok = stbtt_PackFontRanges(&pack, data.data(), 0, ranges, 2);
        stbtt_PackEnd(&pack);
        if (ok) {
            break;
        }
        if (width_ >= 4096) {
            throw FontError("font atlas does not fit 4096x4096 at this pixel height");
        }
        width_ *= 2;
        height_ *= 2;
    }
    glyphs_.reserve(packed.size());
    for (const auto& p : packed) {
        glyphs_.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2});
    }
}

const FontAtlas::Glyph& FontAtlas::GlyphFor(char32_t cp) const {
    // The table holds the ASCII glyphs, then the Latin-1 ones: 'A' (65) is entry 33 and code point
    // 233 is entry 95 + 73 = 168.
    if (cp >= kAsciiFirst && cp < kAsciiFirst + kAsciiCount) {
        return glyphs_[cp - kAsciiFirst];
    }
    if (cp >= kLatinFirst && cp < kLatinFirst + kLatinCount) {
        return glyphs_[kAsciiCount + (cp - kLatinFirst)];
    }
    return glyphs_['?' - kAsciiFirst];
}

float FontAtlas::Measure(std::string_view utf8) const {
    float width = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        width += GlyphFor(cp).xadvance;
    }
    return width;
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view utf8) const {
    std::vector<GlyphQuad> quads;
    float pen = 0;
    float iw = 1.0f / width_, ih = 1.0f / height_;
    for (char32_t cp : DecodeUtf8(utf8)) {
        const Glyph& g = GlyphFor(cp);
        // A glyph with no box adds no quad, but its advance below still moves the pen.
        if (g.x1 > g.x0 && cp != U' ') {
            quads.push_back({pen + g.xoff, ascent_ + g.yoff, pen + g.xoff2, ascent_ + g.yoff2,
                             g.x0 * iw, g.y0 * ih, g.x1 * iw, g.y1 * ih});
        }
        pen += g.xadvance;
    }
    return quads;
}

}  // namespace Engine
