#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/color.hpp"

namespace Engine {

enum class FilterMode { Point, Bilinear };

// RGBA8 pixels, rows from the bottom (texture coordinate v = 0 is the first row).
class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::White());

    // Loads a PNG (or other image stb_image reads); throws ImageFileError.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);
    // A shared 1x1 white texture.
    static const std::shared_ptr<Texture2D>& White();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::uint64_t Version() const { return version_; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Marks the pixels as changed so the backend uploads them again.
    void Apply() { ++version_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace Engine
