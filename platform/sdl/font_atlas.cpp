/*
 * Bakes one TrueType font at several pixel heights into a single bitmap and lays out text from it.
 * The constructor packs the glyphs, trims the bitmap, then turns the packed boxes into texture
 * coordinates and metrics for each face. Text is measured and laid out in a face's baked pixels,
 * with GlyphFor mapping characters to slots. The constructor and GlyphFor rely on the same slot
 * order, so they must change together.
 */
#include "platform/sdl/font_atlas.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/text/utf8.hpp"

namespace Engine {
namespace {

// Codes 32 to 126 and 160 to 255 are baked: 191 slots per face, the ASCII ones first.
constexpr char32_t kAsciiFirst = 32;
constexpr int kAsciiCount = 95;
constexpr char32_t kLatinFirst = 160;
constexpr int kLatinCount = 96;
constexpr int kGlyphsPerFace = kAsciiCount + kLatinCount;
constexpr int kLargestSide = 4096;
// The atlas is cut to the rows its glyphs take, rounded up to this.
constexpr int kRowStep = 64;

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FontError("cannot open font " + path.string() +
                        ": install fonts-dejavu-core (scripts/setup) or rebuild to copy it");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FontAtlas::FontAtlas(const std::filesystem::path& fontFile,
                     const std::vector<float>& pixelHeights) {
    auto data = ReadFile(fontFile);
    // The font info keeps pointing into data, so data must stay alive and unmoved until the
    // metrics are read below.
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        throw FontError("not a TrueType font: " + fontFile.string());
    }
    std::vector<stbtt_packedchar> packed(pixelHeights.size() * kGlyphsPerFace);
    std::vector<stbtt_pack_range> ranges(pixelHeights.size() * 2);
    for (size_t face = 0; face < pixelHeights.size(); ++face) {
        stbtt_pack_range* range = &ranges[face * 2];
        range[0].font_size = pixelHeights[face];
        range[0].first_unicode_codepoint_in_range = kAsciiFirst;
        range[0].num_chars = kAsciiCount;
        // Face 1, for example, owns slots 191 to 381: its ASCII range starts at 191 and its Latin
        // range at 286.
        range[0].chardata_for_range = packed.data() + face * kGlyphsPerFace;
        range[1].font_size = pixelHeights[face];
        range[1].first_unicode_codepoint_in_range = kLatinFirst;
        range[1].num_chars = kLatinCount;
        range[1].chardata_for_range = packed.data() + face * kGlyphsPerFace + kAsciiCount;
    }
    // Grows a side at a time, the width first, until every face fits.
    while (true) {
        pixels_.assign(static_cast<size_t>(width_) * height_, 0);
        stbtt_pack_context pack;
        // The stride of 0 means tightly packed rows; the 1 is a pixel of padding, which keeps
        // neighbouring glyphs from bleeding in when filtered.
        if (!stbtt_PackBegin(&pack, pixels_.data(), width_, height_, 0, 1, nullptr)) {
            throw FontError("cannot start packing the font atlas");
        }
        // Glyphs are rasterized at twice their size both ways, while their offsets and advances
        // stay in pixels of the baked height.
        stbtt_PackSetOversampling(&pack, 2, 2);
        const int ok = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        if (ok) {
            break;
        }
        // From equal sides the width doubles first, so the height reaches the limit last:
        // 2048x2048, 4096x2048, 4096x4096.
        if (height_ >= kLargestSide) {
            throw FontError("font atlas does not fit 4096x4096 at these pixel heights");
        }
        (width_ > height_ ? height_ : width_) *= 2;
    }
    int usedRows = 1;
    for (const auto& p : packed) {
        usedRows = std::max<int>(usedRows, p.y1 + 1);
    }
    // Rounds up to whole steps: 130 used rows become 192. Only bottom rows are cut and the width
    // stays, so the remaining pixels keep their places.
    height_ = std::min(height_, (usedRows + kRowStep - 1) / kRowStep * kRowStep);
    pixels_.resize(static_cast<size_t>(width_) * height_);

    // Taken after the trim, because v coordinates must divide by the final height.
    const float iw = 1.0f / static_cast<float>(width_), ih = 1.0f / static_cast<float>(height_);
    for (size_t face = 0; face < pixelHeights.size(); ++face) {
        FontFace& f = faces_.emplace_back();
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeights[face]);
        f.pixelHeight_ = pixelHeights[face];
        f.ascent_ = static_cast<float>(ascent) * scale;
        // stb_truetype gives the descent as negative below the baseline, so subtracting it adds to
        // the height.
        f.lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
        f.glyphs_.reserve(kGlyphsPerFace);
        for (int i = 0; i < kGlyphsPerFace; ++i) {
            const stbtt_packedchar& p = packed[face * kGlyphsPerFace + i];
            f.glyphs_.push_back({static_cast<float>(p.x0) * iw, static_cast<float>(p.y0) * ih,
                                 static_cast<float>(p.x1) * iw, static_cast<float>(p.y1) * ih,
                                 p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2, p.x1 > p.x0});
        }
    }
}

// Picks the smallest face at least as high as asked, so text shrinks rather than grows, or else
// the largest. With faces of 16, 32 and 64, a size of 20 gives 32 and 80 gives 64. The atlas must
// hold at least one face.
const FontFace& FontAtlas::FaceFor(float pixelSize) const {
    const FontFace* best = nullptr;
    const FontFace* largest = &faces_.front();
    for (const FontFace& face : faces_) {
        if (face.PixelHeight() >= pixelSize &&
            (best == nullptr || face.PixelHeight() < best->PixelHeight())) {
            best = &face;
        }
        if (face.PixelHeight() > largest->PixelHeight()) {
            largest = &face;
        }
    }
    return best != nullptr ? *best : *largest;
}

const FontFace::Glyph& FontFace::GlyphFor(char32_t cp) const {
    if (cp >= kAsciiFirst && cp < kAsciiFirst + kAsciiCount) {
        return glyphs_[cp - kAsciiFirst];
    }
    if (cp >= kLatinFirst && cp < kLatinFirst + kLatinCount) {
        // Latin slots follow the 95 ASCII ones: code 233 lands in slot 95 + 73 = 168.
        return glyphs_[kAsciiCount + (cp - kLatinFirst)];
    }
    // Characters that were not baked, line feeds included, show as a question mark.
    return glyphs_['?' - kAsciiFirst];
}

float FontFace::Measure(std::string_view utf8) const {
    float width = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        width += GlyphFor(cp).xadvance;
    }
    return width;
}

// Text measuring 400 in a 32 pixel face is 200 wide at size 16; for a width of 100 the room is 96,
// so the size becomes 7.68. Empty text measures 0 and keeps its size, with no division.
float FontFace::FitToWidth(std::string_view utf8, float pixelSize, float width) const {
    const float wide = Measure(utf8) * pixelSize / pixelHeight_;
    // A little room for the other baked sizes measuring slightly wider.
    const float room = width * 0.96f;
    return wide > room ? pixelSize * room / wide : pixelSize;
}

std::vector<GlyphQuad> FontFace::Layout(std::string_view utf8) const {
    std::vector<GlyphQuad> quads;
    float pen = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        const Glyph& g = GlyphFor(cp);
        if (g.drawn && cp != U' ') {
            // Glyph offsets run downward from the baseline, so adding the ascent puts the top of
            // the line at 0.
            quads.push_back({pen + g.xoff, ascent_ + g.yoff, pen + g.xoff2, ascent_ + g.yoff2, g.u0,
                             g.v0, g.u1, g.v1});
        }
        // Spaces and undrawn glyphs add no quad but still move the pen.
        pen += g.xadvance;
    }
    return quads;
}

}  // namespace Engine
