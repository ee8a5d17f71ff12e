#pragma once

#include <cstdint>
#include <filesystem>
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

}  // namespace Engine
