#include "platform/render/image_file.hpp"

#include <gtest/gtest.h>

#include "platform/render/texture.hpp"
#include "tests/platform/services/temp_folder.hpp"

namespace {

using Engine::RgbaImage;

RgbaImage TwoByTwo() {
    // Top row red, green; bottom row blue, half-transparent white.
    return {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
}

TEST(ImageFile, PngRoundTripKeepsEveryPixel) {
    Engine::Testing::TempFolder dir;
    const auto file = dir.Path() / "shot.png";
    Engine::WritePng(file, TwoByTwo());
    const RgbaImage back = Engine::ReadImage(file);
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, TwoByTwo().pixels);
}

TEST(ImageFile, TextureRowsStartAtTheBottom) {
    Engine::Testing::TempFolder dir;
    const auto file = dir.Path() / "t.png";
    Engine::WritePng(file, TwoByTwo());
    const auto texture = Engine::Texture2D::Load(file);
    EXPECT_EQ(texture->name, "t");
    EXPECT_EQ(texture->GetPixel(0, 0), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(texture->GetPixel(0, 1), Engine::Color(1, 0, 0, 1));
}

TEST(ImageFile, ErrorsNameThePath) {
    Engine::Testing::TempFolder dir;
    const auto missingFolder = dir.Path() / "no" / "such" / "shot.png";
    try {
        Engine::WritePng(missingFolder, TwoByTwo());
        FAIL() << "writing into a missing folder succeeded";
    } catch (const Engine::ImageFileError& e) {
        EXPECT_NE(std::string(e.what()).find(missingFolder.string()), std::string::npos);
    }
    EXPECT_THROW(Engine::WritePng(dir.Path() / "empty.png", RgbaImage{}), Engine::ImageFileError);
    EXPECT_THROW(Engine::ReadImage(dir.Path() / "missing.png"), Engine::ImageFileError);
}

}  // namespace
