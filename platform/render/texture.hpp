#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/render/color.hpp"
#include "platform/render/image_file.hpp"

namespace Engine {

enum class FilterMode { Point, Bilinear };

// RGBA8 pixels, rows from the bottom (texture coordinate v = 0 is the first row).
class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::White());

    // A PNG (or other image stb_image reads). Only its size is read now; its pixels are
    // decoded when first needed, so a run that draws nothing never decodes them. Throws
    // ImageFileError when the file is not an image.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);
    // A shared 1x1 white texture.
    static const std::shared_ptr<Texture2D>& White();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes a loaded file on first use; a file that no longer decodes is logged once and
    // reads as transparent.
    std::span<const std::uint8_t> Pixels() const;
    bool HasPixels() const { return pixels_ != nullptr; }
    // Frees the pixels of a loaded file that nothing has changed (once the GPU holds them);
    // they are decoded again if needed. Pixels set in code stay.
    void ReleasePixels();
    std::uint64_t Version() const { return version_; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Marks the pixels as changed so the backend uploads them again.
    void Apply() { ++version_; }

private:
    Texture2D(int width, int height, std::filesystem::path source);
    std::uint8_t* EnsurePixels() const;

    int width_;
    int height_;
    // The file the pixels can be decoded from again; empty once they are changed in code.
    mutable std::filesystem::path source_;
    mutable PixelBuffer pixels_{nullptr, std::free};
    std::uint64_t version_ = 1;
};

}  // namespace Engine
