#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {

class ImageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// RGBA pixels, 8 bits a channel, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * width + x) * 4];
    }
};

// Writes the image as a PNG; throws ImageFileError naming the path when it cannot.
void WritePng(const std::filesystem::path& path, const RgbaImage& image);
// Reads a PNG (or any format stb_image knows) as RGBA; throws ImageFileError.
RgbaImage ReadImage(const std::filesystem::path& path);

// Decoded RGBA pixels as the decoder allocated them.
using PixelBuffer = std::unique_ptr<std::uint8_t, void (*)(void*)>;

// The width and height of an image file, read from its header alone; throws ImageFileError.
void ReadImageSize(const std::filesystem::path& path, int& width, int& height);
// Decodes an image file as RGBA with its rows from the bottom, as textures hold them;
// throws ImageFileError.
PixelBuffer ReadImageBottomUp(const std::filesystem::path& path, int& width, int& height);

}  // namespace Engine
