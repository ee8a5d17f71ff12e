/*
 * Packs pictures into one square texture, left to right in rows that stack in the direction of
 * growing V. The constructor uploads cleared storage, then the glyph coverage and the white patch;
 * Find adds textures later, on demand, through Reserve for a place and Copy for the texels. Places
 * are handed out once and not taken back, so the row cursor only moves forward.
 */
#include "platform/sdl/gl_shared_atlas.hpp"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

constexpr int kWhiteSide = 4;

// Rounds up to the next multiple of kAlign: 64 stays 64, 65 becomes 128.
int AlignUp(int value) {
    return (value + GlSharedAtlas::kAlign - 1) / GlSharedAtlas::kAlign * GlSharedAtlas::kAlign;
}

// Writes to whichever texture is bound, so callers bind the atlas first. The mipmaps are rebuilt
// after the upload because minification samples them.
void PutPixels(const UvMap& map, int size, int width, int height, const std::uint8_t* rgba) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(map.offsetU * static_cast<float>(size)),
                    static_cast<GLint>(map.offsetV * static_cast<float>(size)), width, height,
                    GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GlSharedAtlas::GlSharedAtlas(int size, int coverageWidth, int coverageHeight,
                             const std::uint8_t* coverage)
    : size_(std::max(size, coverageWidth)) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const std::vector<std::uint8_t> clear(static_cast<size_t>(size_) * size_ * 4, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_, size_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    std::vector<std::uint8_t> white(static_cast<size_t>(coverageWidth) * coverageHeight * 4, 255);
    for (size_t i = 0; i < white.size() / 4; ++i) {
        white[i * 4 + 3] = coverage[i];
    }
    // The result is used unchecked: the constructor widens the square to the coverage's width
    // only, so the caller's size must leave height for the coverage and the patch.
    coverage_ = *Reserve(coverageWidth, coverageHeight);
    PutPixels(coverage_, size_, coverageWidth, coverageHeight, white.data());

    // Every point of a picture without a texture reads the patch's middle.
    const UvMap patch = *Reserve(kWhiteSide, kWhiteSide);
    white.assign(static_cast<size_t>(kWhiteSide) * kWhiteSide * 4, 255);
    PutPixels(patch, size_, kWhiteSide, kWhiteSide, white.data());
    white_ = {patch.offsetU + patch.scaleU * 0.5f, patch.offsetV + patch.scaleV * 0.5f, 0, 0};
}

GlSharedAtlas::~GlSharedAtlas() {
    glDeleteTextures(1, &texture_);
}

std::optional<UvMap> GlSharedAtlas::Reserve(int width, int height) {
    if (width > size_ || height > size_) {
        return std::nullopt;
    }
    // With a side of 256, pictures 100 wide and 50 high start at 0 and 128; the third would end at
    // 356, so it opens a new row at 64.
    if (rowX_ + width > size_) {
        rowY_ += rowHeight_;
        rowX_ = 0;
        rowHeight_ = 0;
    }
    if (rowY_ + height > size_) {
        return std::nullopt;
    }
    const auto side = static_cast<float>(size_);
    const UvMap map{static_cast<float>(rowX_) / side, static_cast<float>(rowY_) / side,
                    static_cast<float>(width) / side, static_cast<float>(height) / side};
    rowX_ += AlignUp(width);
    rowHeight_ = std::max(rowHeight_, AlignUp(height));
    return map;
}

void GlSharedAtlas::Copy(const UvMap& map, Texture2D& texture) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    PutPixels(map, size_, texture.Width(), texture.Height(), texture.Pixels().data());
    texture.ReleasePixels();
}

std::optional<UvMap> GlSharedAtlas::Find(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->filterMode != FilterMode::Bilinear) {
        return std::nullopt;
    }
    // The key is a bare address, which a later texture may reuse. The weak pointer tells them
    // apart, and a mismatch starts a new entry with its own place.
    Entry& entry = entries_[texture.get()];
    if (entry.source.lock() != texture) {
        entry = {texture, 0, texture->Width(), texture->Height(),
                 Reserve(texture->Width(), texture->Height())};
    }
    if (entry.map && entry.version != texture->Version()) {
        if (entry.width == texture->Width() && entry.height == texture->Height()) {
            Copy(*entry.map, *texture);
        } else {
            // The reserved place fits the old size only. Without a map the entry yields nothing
            // from now on, as does one whose reservation failed, while the same texture lives.
            entry.map.reset();
        }
    }
    entry.version = texture->Version();
    return entry.map;
}

}  // namespace Engine
