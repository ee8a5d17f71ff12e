#pragma once

#include "platform/sdl/gl_api.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/texture.hpp"
#include "platform/sdl/gl_batch.hpp"

namespace Engine {

// One RGBA texture that holds the overlay's pictures side by side (the glyphs, a white patch,
// the smoothly filtered textures of the UI's sprites as they are first drawn), so that the
// UI and its text draw in one call. Each picture starts at a multiple of kAlign texels,
// which keeps its first mipmap levels what they were on its own texture. Needs a current
// context for its whole life.
class GlSharedAtlas {
public:
    static constexpr int kAlign = 64;

    // A square of `size` texels, at least as wide as the glyph coverage it starts with
    // (`coverageWidth` x `coverageHeight`, one byte a texel), which goes in as white of
    // that alpha.
    GlSharedAtlas(int size, int coverageWidth, int coverageHeight, const std::uint8_t* coverage);
    ~GlSharedAtlas();
    GlSharedAtlas(const GlSharedAtlas&) = delete;
    GlSharedAtlas& operator=(const GlSharedAtlas&) = delete;

    GLuint Texture() const { return texture_; }
    const UvMap& Coverage() const { return coverage_; }
    // A patch of white texels, for pictures without a texture.
    const UvMap& White() const { return white_; }
    // Where the texture lies, copied in when first asked for and again when its version
    // changes; nothing for a point-filtered texture or one that no longer fits.
    std::optional<UvMap> Find(const std::shared_ptr<Texture2D>& texture);

private:
    struct Entry {
        std::weak_ptr<Texture2D> source;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::optional<UvMap> map;
    };
    // A free place of that size, or nothing; rows of pictures one above the other.
    std::optional<UvMap> Reserve(int width, int height);
    void Copy(const UvMap& map, Texture2D& texture);

    int size_;
    GLuint texture_ = 0;
    UvMap coverage_, white_;
    int rowY_ = 0, rowX_ = 0, rowHeight_ = 0;
    std::unordered_map<const Texture2D*, Entry> entries_;
};

}  // namespace Engine
