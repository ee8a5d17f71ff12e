#include "platform/render/texture.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/render/image_file.hpp"

namespace Engine {
namespace {

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("texture size must be positive, not " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    pixels_.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = ToByte(fill.r);
        pixels_[i + 1] = ToByte(fill.g);
        pixels_[i + 2] = ToByte(fill.b);
        pixels_[i + 3] = ToByte(fill.a);
    }
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) {
    RgbaImage image = ReadImage(path);
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    texture->name = path.stem().string();
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&texture->pixels_[row * (image.height - 1 - y)], &image.pixels[row * y], row);
    }
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const auto white = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->name = "white";
        return t;
    }();
    return white;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const auto* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    auto* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace Engine
