/*
 * Holds RGBA8 pixels that are either filled in code or decoded from a file at first access. A
 * loaded texture starts with only its size and path; pixel reads and writes go through
 * EnsurePixels, which decodes into a cached buffer. While the path is kept, ReleasePixels may drop
 * that buffer. Once a pixel is set or decoding fails, the path is cleared and the buffer stays.
 */
#include "platform/render/texture.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/log/log.hpp"

namespace Engine {
namespace {

// Adding a half rounds to nearest: the clamped value is never negative.
std::uint8_t ToByte(float v) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::size_t ByteCount(int width, int height) {
    // Widened before multiplying, since 32768 x 32768 x 4 bytes does not fit a 32-bit int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

PixelBuffer Allocate(int width, int height) {
    // Zeroed memory reads as transparent black, which EnsurePixels relies on after a failed
    // decode; calloc pairs with the free deleter.
    PixelBuffer pixels(static_cast<std::uint8_t*>(std::calloc(ByteCount(width, height), 1)),
                       std::free);
    if (!pixels) {
        throw std::bad_alloc();
    }
    return pixels;
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("texture size must be positive, not " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    pixels_ = Allocate(width, height);
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    std::uint8_t* p = pixels_.get();
    for (std::size_t i = 0; i < ByteCount(width, height); i += 4) {
        std::copy_n(rgba, 4, p + i);
    }
}

Texture2D::Texture2D(int width, int height, std::filesystem::path source)
    : width_(width), height_(height), source_(std::move(source)) {}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) {
    int width = 0, height = 0;
    ReadImageSize(path, width, height);
    if (width <= 0 || height <= 0) {
        throw ImageFileError("image " + path.string() + " has no pixels");
    }
    // The constructor is private, so std::make_shared cannot call it.
    std::shared_ptr<Texture2D> texture(new Texture2D(width, height, path));
    texture->name = path.stem().string();
    return texture;
}

std::uint8_t* Texture2D::EnsurePixels() const {
    if (pixels_) {
        return pixels_.get();
    }
    try {
        int width = 0, height = 0;
        PixelBuffer decoded = ReadImageBottomUp(source_, width, height);
        // ByteCount and the pixel offsets use the stored size, so a decoded image of another size
        // would be indexed wrongly; it counts as a failed decode.
        if (width != width_ || height != height_) {
            throw ImageFileError("image " + source_.string() + " is now " + std::to_string(width) +
                                 "x" + std::to_string(height) + ", not the " +
                                 std::to_string(width_) + "x" + std::to_string(height_) +
                                 " it was when loaded");
        }
        pixels_ = std::move(decoded);
    } catch (const ImageFileError& error) {
        Log::Error(std::string(error.what()) + "; the texture is drawn transparent");
        pixels_ = Allocate(width_, height_);
        // With no source left, ReleasePixels keeps this blank buffer, so the decode is not
        // retried.
        source_.clear();
    }
    return pixels_.get();
}

std::span<const std::uint8_t> Texture2D::Pixels() const {
    return {EnsurePixels(), ByteCount(width_, height_)};
}

void Texture2D::ReleasePixels() {
    if (!source_.empty()) {
        pixels_.reset();
    }
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    // Built once and shared by all callers, so a SetPixel on it shows everywhere it is used.
    static const auto white = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->name = "white";
        return t;
    }();
    return white;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Coordinates outside read the nearest edge pixel, whereas SetPixel ignores them.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const auto* p = EnsurePixels() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
            static_cast<float>(p[2]) / 255.0f, static_cast<float>(p[3]) / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    auto* p = EnsurePixels() + (static_cast<size_t>(y) * width_ + x) * 4;
    // Cleared only after EnsurePixels, which may need the path to decode the surrounding pixels.
    // The version does not move until Apply() is called.
    source_.clear();
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace Engine
