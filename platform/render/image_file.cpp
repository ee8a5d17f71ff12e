/*
 * Reads and writes image files through stb_image, always as four channels, and turns its failures
 * into ImageFileError. The row order depends on flip settings kept inside that library, so each
 * change to them here matters to later calls.
 */
#include "platform/render/image_file.hpp"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace Engine {

void WritePng(const std::filesystem::path& path, const RgbaImage& image) {
    // The encoder reads width * height * 4 bytes from a bare pointer, so the buffer must hold
    // exactly that many.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        throw ImageFileError("cannot write " + path.string() + ": the image has no pixels");
    }
    // Rows are stored from the top, as PNG expects, so the writer must not flip them.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        throw ImageFileError("cannot write " + path.string() +
                             ": check that its folder exists and is writable");
    }
}

void ReadImageSize(const std::filesystem::path& path, int& width, int& height) {
    int channels = 0;
    if (!stbi_info(path.string().c_str(), &width, &height, &channels)) {
        throw ImageFileError("cannot read image " + path.string() + ": " + stbi_failure_reason());
    }
}

PixelBuffer ReadImageBottomUp(const std::filesystem::path& path, int& width, int& height) {
    int channels = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    PixelBuffer data(stbi_load(path.string().c_str(), &width, &height, &channels, 4),
                     stbi_image_free);
    // Restored before the failure check, so even a failed load leaves later ReadImage calls on
    // this thread with rows from the top.
    stbi_set_flip_vertically_on_load_thread(0);
    if (!data) {
        throw ImageFileError("cannot read image " + path.string() + ": " + stbi_failure_reason());
    }
    return data;
}

RgbaImage ReadImage(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load(path.string().c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!data) {
        throw ImageFileError("cannot read image " + path.string() + ": " + stbi_failure_reason());
    }
    RgbaImage image{w, h, {}};
    // A 100 by 50 image copies 20000 bytes; the decoder's buffer is then freed on return.
    image.pixels.assign(data.get(), data.get() + static_cast<size_t>(w) * h * 4);
    return image;
}

}  // namespace Engine
