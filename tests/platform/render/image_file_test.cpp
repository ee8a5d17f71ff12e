/*
 * Writes small PNG files into a temporary folder and reads them back, as raw images and as
 * textures. Raw images count rows from the top while textures count them from the bottom, so
 * several expected pixels look swapped. The texture tests also follow the life of the pixels:
 * decoded when first needed, dropped on release and decoded again from the file, unless code has
 * changed them. Failures are checked both as exceptions and as logged errors.
 */
#include "platform/render/image_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/render/texture.hpp"
#include "tests/support/temp_folder.hpp"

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
    // The name is the file name without folder or extension.
    EXPECT_EQ(texture->name, "t");
    // The image's bottom row, blue and white, becomes texture row 0, and the red pixel from the
    // top left is found at y = 1.
    EXPECT_EQ(texture->GetPixel(0, 0), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(texture->GetPixel(0, 1), Engine::Color(1, 0, 0, 1));
}

TEST(ImageFile, LoadedTextureDecodesOnFirstUseAndAgainAfterRelease) {
    Engine::Testing::TempFolder dir;
    const auto file = dir.Path() / "t.png";
    Engine::WritePng(file, TwoByTwo());
    const auto texture = Engine::Texture2D::Load(file);
    // The size is known without decoding, as HasPixels shows two lines further down.
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->HasPixels()) << "nothing drew it yet";
    // Asking for the pixels decodes them: 2 * 2 pixels of 4 bytes make 16.
    EXPECT_EQ(texture->Pixels().size(), 16u);
    EXPECT_TRUE(texture->HasPixels());
    texture->ReleasePixels();
    EXPECT_FALSE(texture->HasPixels());
    // Decodes the file a second time, so the file must still be there after a release. This is the
    // bottom right pixel, white with alpha 128.
    EXPECT_EQ(texture->GetPixel(1, 0), Engine::Color(1, 1, 1, 128 / 255.0f));
}

TEST(ImageFile, PixelsSetInCodeOutliveRelease) {
    Engine::Testing::TempFolder dir;
    const auto file = dir.Path() / "t.png";
    Engine::WritePng(file, TwoByTwo());
    for (const bool loaded : {true, false}) {
        const auto texture =
            loaded ? Engine::Texture2D::Load(file) : std::make_shared<Engine::Texture2D>(2, 2);
        texture->SetPixel(0, 0, Engine::Color::Red());
        // Dropping these pixels would lose the change: the file still has blue at (0, 0), and the
        // texture made in code has no file to read again.
        texture->ReleasePixels();
        EXPECT_TRUE(texture->HasPixels()) << loaded;
        EXPECT_EQ(texture->GetPixel(0, 0), Engine::Color::Red()) << loaded;
    }
}

TEST(ImageFile, TextureThatNoLongerDecodesIsTransparentAndLogged) {
    Engine::Testing::TempFolder dir;
    const auto file = dir.Path() / "t.png";
    Engine::WritePng(file, TwoByTwo());
    const auto texture = Engine::Texture2D::Load(file);
    // A PNG's signature and header chunk take 33 bytes, so the size survives the cut but the pixel
    // data does not. Load comes first because it needs the intact file.
    std::filesystem::resize_file(file, 40);
    std::vector<std::string> errors;
    Engine::ScopedLogSink sink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    EXPECT_EQ(texture->GetPixel(0, 0), Engine::Color(0, 0, 0, 0));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos);
    // The failure is remembered: a further read gives transparent again without another log line.
    EXPECT_EQ(texture->GetPixel(1, 1), Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(errors.size(), 1u) << "logged once";
}

TEST(ImageFile, ErrorsNameThePath) {
    Engine::Testing::TempFolder dir;
    // Two folder levels are missing, and WritePng does not create them.
    const auto missingFolder = dir.Path() / "no" / "such" / "shot.png";
    try {
        Engine::WritePng(missingFolder, TwoByTwo());
        FAIL() << "writing into a missing folder succeeded";
    } catch (const Engine::ImageFileError& e) {
        EXPECT_NE(std::string(e.what()).find(missingFolder.string()), std::string::npos);
    }
    // An image without width, height or pixels is refused.
    EXPECT_THROW(Engine::WritePng(dir.Path() / "empty.png", RgbaImage{}), Engine::ImageFileError);
    EXPECT_THROW(Engine::ReadImage(dir.Path() / "missing.png"), Engine::ImageFileError);
    // A missing file is reported at Load, although pixels are decoded only later.
    EXPECT_THROW(Engine::Texture2D::Load(dir.Path() / "missing.png"), Engine::ImageFileError);
}

}  // namespace
