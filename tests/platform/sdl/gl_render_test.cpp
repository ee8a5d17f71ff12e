// The OpenGL renderer drawing into an SDL window on the offscreen (EGL) video driver: what
// the camera math says is where the pixels appear.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/app/idle/allocation_count.hpp"
#include "tests/support/temp_folder.hpp"

// The leak check of the sanitizer build reads these: memory the software GL driver
// itself never frees, and D-Bus, which SDL opens for the desktop session.
extern "C" const char* __lsan_default_suppressions() {
    // One pattern to a line; the leak checker drops a leak when a pattern matches a module or
    // function in its allocation stack.
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}

namespace {

using Engine::Color;
using Engine::RgbaImage;
using Engine::Vector3;

// Gives each test its own scene, a 200x300 window attached to it and a temporary data folder. The
// helpers build small scenes in flat colours, and the tests render them to an image and compare
// single pixels with the place where the camera or the layout puts things.
class GlRender : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. SDL reads the driver names when it starts its
    // subsystems, so they must be set before the first window is made.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The GL driver stays loaded to the end of the process, so the leak check sees
        // what it still refers to instead of memory of an unmapped library.
        for (const char* library :
             {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX_mesa.so.0",
              "libgallium_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            // A library that this machine lacks makes dlopen return null, which is ignored, so the
            // list can cover several driver setups. RTLD_NODELETE keeps a library mapped even
            // after its last dlclose.
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
    }

    void SetUp() override {
        // The data folder comes before the window because a window reads the kept multisampling
        // choice when it is created; an empty folder per test keeps one test's choice out of the
        // next.
        Engine::Services::UseDataFolder(data_.Path());
        try {
            Engine::WindowOptions options;
            options.width = 200;
            options.height = 300;
            window_ = std::make_unique<Engine::SdlWindow>(options);
        } catch (const Engine::WindowUnavailable& error) {
            // A machine without a suitable GL driver skips the test instead of failing it. The
            // test body does not run then, but TearDown still does, with window_ null.
            GTEST_SKIP() << "no OpenGL 3.3 window on SDL's offscreen driver: " << error.what();
        }
        window_->Attach(scene_);
    }
    void TearDown() override {
        // Null when SetUp skipped the test or a test closed its window without opening another.
        // The window is detached while the scene still exists and destroyed before the services
        // are reset.
        if (window_) {
            window_->Detach(scene_);
        }
        window_.reset();
        Engine::Services::Reset();
    }

    // The camera stands above and behind the origin and looks at it, so the origin falls in the
    // middle of the screen. The black background lets a test read black as "nothing drawn here".
    Engine::Camera& AddCamera() {
        auto& object = scene_.CreateObject("Camera");
        object.GetTransform().SetPosition({0, 6, -12});
        object.GetTransform().LookAt(Vector3::Zero());
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.backgroundColor = Color::Black();
        return camera;
    }
    void AddBox(Vector3 at, Color color) {
        auto& object = scene_.CreateObject("Box");
        object.GetTransform().SetPosition(at);
        object.AddComponent<Engine::MeshFilter>().sharedMesh = Engine::MeshPrimitives::Box();
        // An unlit shader gives pixels the exact material colour, so the tests need no light and
        // can compare colours directly.
        object.AddComponent<Engine::MeshRenderer>().SetMaterial(
            Engine::Material::Create("Unlit/Color", color));
    }
    // A canvas of one unit per pixel.
    Engine::SceneObject& AddCanvas() {
        auto& object = scene_.CreateObject("Canvas");
        const Engine::Screen& screen = Engine::Screen::Of(scene_);
        // With the reference size equal to the screen's size, a rectangle placed as {120, 60}
        // covers 120x60 pixels, and the tests can use pixel offsets within it.
        object.AddComponent<Engine::Canvas>().referenceResolution = {
            static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
        return object;
    }
    // A graphic of the kind on a rectangle in the middle of the screen.
    template <class Kind>
    Kind& AddWidget(const char* name, Engine::SceneObject& parent, Color color) {
        auto& graphic = scene_.CreateObject(name, &parent).AddComponent<Kind>();
        graphic.color = color;
        // Widgets made here share the same centred rectangle unless a test places them again, so a
        // later one lies exactly over an earlier one.
        graphic.Rect().Place({0.5f, 0.5f}, {180, 80});
        return graphic;
    }
    // A 16x16 picture: a red frame 4 pixels wide around blue, its border the frame.
    static std::shared_ptr<Engine::Sprite> FrameSprite() {
        auto texture = std::make_shared<Engine::Texture2D>(16, 16, Color::Blue());
        // Point filtering keeps the edge between red and blue sharp; blended texels there would
        // blur the colours the tests sample.
        texture->filterMode = Engine::FilterMode::Point;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Columns and rows 0 to 3 and 12 to 15 are red, which leaves an 8x8 blue middle.
                if (x < 4 || y < 4 || x >= 12 || y >= 12) {
                    texture->SetPixel(x, y, Color::Red());
                }
            }
        }
        texture->Apply();
        auto sprite = Engine::Sprite::Create(texture, "frame");
        sprite->border = {4, 4, 4, 4};
        return sprite;
    }
    // The pixel under a screen point (from the lower-left corner).
    static Color At(const RgbaImage& image, float x, float y) {
        // Image rows count from the top and screen points from the bottom, so y is flipped: in an
        // image 300 high, y = 10.7 reads row 300 - 1 - 10 = 289. The point must lie within the
        // image, as nothing is clamped here.
        const std::uint8_t* p =
            image.At(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
        return Color(static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
                     static_cast<float>(p[2]) / 255.0f);
    }
    // Allows a difference of up to 5 steps of 255 in each channel (5/255 is just under 0.02, 6/255
    // is over it), which absorbs rounding. Alpha is not compared. A failure prints both colours.
    static ::testing::AssertionResult Near(Color actual, Color expected) {
        if (std::abs(actual.r - expected.r) < 0.02f && std::abs(actual.g - expected.g) < 0.02f &&
            std::abs(actual.b - expected.b) < 0.02f) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << actual << " is not " << expected;
    }

    // Members are destroyed in reverse order, so the window goes before the scene, and the scene
    // before the folder.
    Engine::Testing::TempFolder data_;
    Engine::Scene scene_;
    std::unique_ptr<Engine::SdlWindow> window_;
};

TEST_F(GlRender, HelloAWorldPointIsDrawnWhereTheCameraProjectsIt) {
    const Engine::Camera& camera = AddCamera();
    AddBox({2.5f, 0.5f, 2}, Color::Red());
    AddBox({-3, 0.5f, -1}, Color::Green());
    const RgbaImage image = window_->RenderToImage(scene_);

    const Vector3 red = camera.WorldToScreenPoint({2.5f, 0.5f, 2});
    const Vector3 green = camera.WorldToScreenPoint({-3, 0.5f, -1});
    // No box stands at this point, so the background must show there; a picture flooded with one
    // colour would fail.
    const Vector3 empty = camera.WorldToScreenPoint({0, 0, 6});
    EXPECT_GT(red.x, green.x);  // the camera looks along +z: +x is to the right
    EXPECT_TRUE(Near(At(image, red.x, red.y), Color::Red()));
    EXPECT_TRUE(Near(At(image, green.x, green.y), Color::Green()));
    EXPECT_TRUE(Near(At(image, empty.x, empty.y), Color::Black()));
}

TEST_F(GlRender, TheNearerOfTwoMeshesHidesTheOther) {
    const Engine::Camera& camera = AddCamera();
    // Drawn first, yet in front: depth decides, not order.
    AddBox({0, 0.5f, -4}, Color::Blue());
    AddBox({0, 0.5f, 4}, Color::Red());
    const RgbaImage image = window_->RenderToImage(scene_);
    const Vector3 p = camera.WorldToScreenPoint({0, 0.5f, -4});
    EXPECT_TRUE(Near(At(image, p.x, p.y), Color::Blue()));
}

TEST_F(GlRender, ASharedMaterialChangedLaterChangesEveryMeshThatUsesIt) {
    const Engine::Camera& camera = AddCamera();
    auto shared = Engine::Material::Create("Unlit/Color", Color::Red());
    for (float x : {-2.0f, 2.0f}) {
        auto& object = scene_.CreateObject("Box");
        object.GetTransform().SetPosition({x, 0.5f, 0});
        object.AddComponent<Engine::MeshFilter>().sharedMesh = Engine::MeshPrimitives::Box();
        // Both renderers hold the same material object, and neither is touched again after this.
        object.AddComponent<Engine::MeshRenderer>().sharedMaterials = {shared};
    }
    // The first picture is drawn in red so that anything the renderer keeps about the material
    // already exists when the colour changes.
    window_->RenderToImage(scene_);
    shared->SetMainColor(Color::Green());
    const RgbaImage image = window_->RenderToImage(scene_);
    for (float x : {-2.0f, 2.0f}) {
        const Vector3 p = camera.WorldToScreenPoint({x, 0.5f, 0});
        EXPECT_TRUE(Near(At(image, p.x, p.y), Color::Green())) << x;
    }
}

TEST_F(GlRender, ATexturedMeshBesideAPlainOneShowsItsTextureTintedByItsColour) {
    const Engine::Camera& camera = AddCamera();
    // The plain box is drawn in the same picture to show that the texture of one mesh does not
    // carry over to the other.
    AddBox({-2, 0.5f, 0}, Color::Green());
    auto texture = std::make_shared<Engine::Texture2D>(4, 4, Color::Blue());
    texture->filterMode = Engine::FilterMode::Point;
    texture->Apply();
    // Texture and colour multiply channel by channel: blue (0, 0, 1) times (1, 1, 0.5) gives (0,
    // 0, 0.5).
    auto material = Engine::Material::Create("Unlit/Texture", Color(1, 1, 0.5f));
    material->mainTexture = texture;
    auto& object = scene_.CreateObject("Textured");
    object.GetTransform().SetPosition({2, 0.5f, 0});
    object.AddComponent<Engine::MeshFilter>().sharedMesh = Engine::MeshPrimitives::Box();
    object.AddComponent<Engine::MeshRenderer>().SetMaterial(material);
    const RgbaImage image = window_->RenderToImage(scene_);
    const Vector3 plain = camera.WorldToScreenPoint({-2, 0.5f, 0});
    const Vector3 textured = camera.WorldToScreenPoint({2, 0.5f, 0});
    EXPECT_TRUE(Near(At(image, plain.x, plain.y), Color::Green()));
    EXPECT_TRUE(Near(At(image, textured.x, textured.y), Color(0, 0, 0.5f)));
}

TEST_F(GlRender, FramesOfAStillSceneAllocateNothing) {
    AddCamera();
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        AddBox({x, 0.5f, 0}, Color::Red());
    }
    auto& lamp = scene_.CreateObject("Lamp");
    lamp.GetTransform().SetPosition({0, 2, 0});
    lamp.AddComponent<Engine::Light>();
    auto& sign = scene_.CreateObject("Sign");
    sign.AddComponent<Engine::SpriteRenderer>().sprite = FrameSprite();
    auto& sparks = scene_.CreateObject("Sparks").AddComponent<Engine::ParticleSystem>();
    // The test runs 230 frames of 1/60 s, less than 4 seconds, so no particle reaches the end of a
    // 100 second life while it is measured.
    sparks.startLifetime = 100.0f;
    sparks.gravityModifier = 0.0f;
    auto& canvasObject = AddCanvas();
    AddWidget<Engine::Image>("Card", canvasObject, Color::White());
    auto& label = AddWidget<Engine::Text>("Label", canvasObject, Color::Green());
    // The text is long enough to wrap and has an outline, so line breaking and the extra outline
    // drawing are part of what must not allocate.
    label.text = "Coins 1,234$ and more words to wrap";
    label.outline = true;
    // The first frames upload meshes and textures and grow the renderer's lists.
    for (int i = 0; i < 30; ++i) {
        scene_.RunFrame(1.0f / 60.0f);
    }
    // Counting starts when this object is made, so it has to come after the warm-up loop and
    // before the measured one.
    const Tycoon::Testing::AllocationCount allocations;
    for (int i = 0; i < 200; ++i) {
        scene_.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(allocations.Count(), 0u) << "first at:\n" << allocations.FirstCaller();
}

TEST_F(GlRender, UiImagesFillTheirRectanglesOverTheWorld) {
    AddCamera();
    AddBox({0, 0.5f, 0}, Color::Red());
    auto& canvasObject = AddCanvas();
    auto& bar = scene_.CreateObject("Bar", &canvasObject).AddComponent<Engine::Image>();
    bar.color = Color::Blue();
    bar.type = Engine::ImageType::Filled;
    bar.SetFillAmount(0.5f);
    bar.Rect().Stretch();  // the whole screen, half filled from the left
    const RgbaImage image = window_->RenderToImage(scene_);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    EXPECT_TRUE(Near(At(image, w * 0.25f, h * 0.5f), Color::Blue()));
    // Right of the cut the bar must be absent, whatever shows there instead, so the check only
    // rules out blue.
    EXPECT_FALSE(Near(At(image, w * 0.75f, h * 0.1f), Color::Blue()));
}

TEST_F(GlRender, ASlicedImageKeepsItsBorderAtItsSize) {
    const auto sprite = FrameSprite();
    auto& panel = scene_.CreateObject("Panel", &AddCanvas()).AddComponent<Engine::Image>();
    panel.sprite = sprite;
    panel.type = Engine::ImageType::Sliced;
    // Stretched plainly from 16x16 to 120x60, the 4 pixel frame would become 30 wide and 15 high.
    // Sliced, it stays 4, so the points 2 pixels in are red and those 6 pixels in are blue.
    panel.Rect().Place({0.5f, 0.5f}, {120, 60});
    const RgbaImage image = window_->RenderToImage(scene_);

    const Engine::Rect r = panel.Rect().ScreenRect();
    const float midY = r.y + r.height / 2;
    EXPECT_TRUE(Near(At(image, r.x + 2, midY), Color::Red()));
    EXPECT_TRUE(Near(At(image, r.x + 6, midY), Color::Blue()));  // stretched, it would be red
    EXPECT_TRUE(Near(At(image, r.XMax() - 2, midY), Color::Red()));
    EXPECT_TRUE(Near(At(image, r.x + r.width / 2, r.YMax() - 2), Color::Red()));
    EXPECT_TRUE(Near(At(image, r.x + r.width / 2, r.YMax() - 6), Color::Blue()));
}

TEST_F(GlRender, ASlicedImageShorterThanItsBorderShrinksItsCornersIntoAPill) {
    AddCamera();
    // A 32x32 white disc, all of it border: drawn 16 high, its corners are 8 round.
    auto texture = std::make_shared<Engine::Texture2D>(32, 32, Color::Clear());
    texture->filterMode = Engine::FilterMode::Point;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 16,
                        dy = static_cast<float>(y) + 0.5f - 16;
            // A texel belongs to the disc when its centre, hence the added 0.5, lies within 16 of
            // the middle; 256 is 16 squared.
            if (dx * dx + dy * dy <= 256) {
                texture->SetPixel(x, y, Color::White());
            }
        }
    }
    texture->Apply();
    auto sprite = Engine::Sprite::Create(texture, "disc");
    sprite->border = {16, 16, 16, 16};
    auto& pill = scene_.CreateObject("Pill", &AddCanvas()).AddComponent<Engine::Image>();
    pill.sprite = sprite;
    pill.type = Engine::ImageType::Sliced;
    // Top and bottom borders ask for 16 + 16 = 32 pixels of a height of 16, so the corners shrink
    // by half, to 8, in both directions.
    pill.Rect().Place({0.5f, 0.5f}, {120, 16});
    const RgbaImage image = window_->RenderToImage(scene_);

    const Engine::Rect r = pill.Rect().ScreenRect();
    // Points from a corner, mirrored at both ends: round corners 8 wide and 8 high (not
    // 16 wide and squashed), with the straight middle between them.
    const struct {
        float x, y;
        bool inside;
    } points[] = {{1.5f, 1.5f, false},
                  {3.5f, 2.5f, true},
                  {0.5f, 7.5f, true},
                  {8.5f, 0.5f, true},
                  {60, 8, true}};
    for (const auto& p : points) {
        const Color expected = p.inside ? Color::White() : Color::Black();
        EXPECT_TRUE(Near(At(image, r.x + p.x, r.y + p.y), expected)) << p.x << ", " << p.y;
        // The same offsets taken from the opposite corner check the top right end of the pill.
        EXPECT_TRUE(Near(At(image, r.XMax() - p.x, r.YMax() - p.y), expected))
            << "mirrored " << p.x << ", " << p.y;
    }
    EXPECT_TRUE(Near(At(image, r.x - 1.5f, r.y + 8), Color::Black())) << "nothing outside";
}

TEST_F(GlRender, AFilledBarOfAStretchableSpriteKeepsItsEndsAndCutsAtTheFill) {
    AddCamera();
    const auto sprite = FrameSprite();
    auto& bar = scene_.CreateObject("Bar", &AddCanvas()).AddComponent<Engine::Image>();
    bar.sprite = sprite;
    bar.type = Engine::ImageType::Filled;
    bar.fillMethod = Engine::FillMethod::Horizontal;
    // Half of a bar 120 wide puts the cut 60 pixels from its left edge, between the samples at 58
    // and 62 below.
    bar.SetFillAmount(0.5f);
    bar.Rect().Place({0.5f, 0.5f}, {120, 60});
    const RgbaImage image = window_->RenderToImage(scene_);

    const Engine::Rect r = bar.Rect().ScreenRect();
    const float midY = r.y + r.height / 2;
    EXPECT_TRUE(Near(At(image, r.x + 2, midY), Color::Red()));
    EXPECT_TRUE(Near(At(image, r.x + 6, midY), Color::Blue())) << "the left end keeps its size";
    // If the whole picture were squeezed into the filled half, its right frame would cover 56 to
    // 60 and this point would be red.
    EXPECT_TRUE(Near(At(image, r.x + 58, midY), Color::Blue())) << "cut, not squeezed";
    EXPECT_TRUE(Near(At(image, r.x + 58, r.YMax() - 2), Color::Red()));
    EXPECT_TRUE(Near(At(image, r.x + 62, midY), Color::Black()));
    // The right end lies beyond the cut, so the frame's right side is not drawn and the camera's
    // black background shows.
    EXPECT_TRUE(Near(At(image, r.XMax() - 2, midY), Color::Black()));
}

// The UI's smooth pictures, plain rectangles and text share one texture: a screen of them
// in turn is one draw call, and each picture still shows its own part of its texture.
TEST_F(GlRender, PicturesRectanglesAndTextInTurnDrawInOneCall) {
    auto halves = std::make_shared<Engine::Texture2D>(64, 64, Color::Red());
    // Only columns 32 to 63 are painted, so the left half stays red and the right half turns
    // green. A wrong texture rectangle would show up as a wrong colour at one end.
    for (int y = 0; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) {
            halves->SetPixel(x, y, Color::Green());
        }
    }
    halves->Apply();
    const auto sprite = Engine::Sprite::Create(halves, "halves");
    auto& canvasObject = AddCanvas();
    std::vector<Engine::Image*> pictures;
    for (int i = 0; i < 4; ++i) {
        auto& picture = scene_.CreateObject("Picture", &canvasObject).AddComponent<Engine::Image>();
        picture.sprite = sprite;
        // The offsets are -90, -30, 30 and 90; with a height of 40, the pictures stand 20 pixels
        // apart and fit the 300 pixel window.
        picture.Rect().Place({0.5f, 0.5f}, {160, 40}, {0, 60.0f * static_cast<float>(i) - 90});
        pictures.push_back(&picture);
        auto& plain = AddWidget<Engine::Image>("Plain", picture.GetSceneObject(), Color::Blue());
        // The blue square covers 20 to 40 pixels right of the middle, inside the green half and
        // clear of the picture's ends, which are sampled too.
        plain.Rect().Place({0.5f, 0.5f}, {20, 20}, {30, 0});
        AddWidget<Engine::Text>("Label", picture.GetSceneObject(), Color::White()).text = "12";
    }
    // The first picture may still fill the shared texture. The counter runs on from frame to
    // frame, so the calls of the second picture are the difference of two readings.
    window_->RenderToImage(scene_);
    const std::int64_t before = window_->DrawCalls();
    const RgbaImage image = window_->RenderToImage(scene_);

    EXPECT_EQ(window_->DrawCalls() - before, 1);
    for (const Engine::Image* picture : pictures) {
        const Engine::Rect r = const_cast<Engine::Image*>(picture)->Rect().ScreenRect();
        const float midY = r.y + r.height / 2;
        EXPECT_TRUE(Near(At(image, r.x + 4, midY), Color::Red()));
        EXPECT_TRUE(Near(At(image, r.XMax() - 4, midY), Color::Green()));
        EXPECT_TRUE(Near(At(image, r.x + r.width / 2 + 30, midY), Color::Blue()));
    }
}

// What the pace reads: how far the drawn UI and meshes moved from one drawn frame to the
// next, on the screen.
TEST_F(GlRender, TheLargestStepIsHowFarAMeshOrAUiElementMovedOnTheScreen) {
    const Engine::Camera& camera = AddCamera();
    AddBox({0, 0.5f, 0}, Color::Red());
    auto& box = scene_.CreateObject("Moving box");
    box.AddComponent<Engine::MeshFilter>().sharedMesh = Engine::MeshPrimitives::Box();
    box.AddComponent<Engine::MeshRenderer>().SetMaterial(
        Engine::Material::Create("Unlit/Color", Color::Green()));
    auto& card = AddWidget<Engine::Image>("Card", AddCanvas(), Color::White());
    // A step compares two drawn frames, so the scene is drawn twice unchanged to start from a step
    // of 0.
    window_->RenderToImage(scene_);
    window_->RenderToImage(scene_);
    EXPECT_EQ(window_->LargestStep(), 0);

    // Only the card moves, 12 canvas units up, which are 12 pixels on this canvas.
    card.Rect().Place({0.5f, 0.5f}, {180, 80}, {0, 12});
    window_->RenderToImage(scene_);
    EXPECT_FLOAT_EQ(window_->LargestStep(), 12);

    // The card now rests, so the largest step comes from the box alone: the distance on screen
    // between the projections of its old and new positions.
    box.GetTransform().SetPosition({1, 0, 0});
    window_->RenderToImage(scene_);
    const float moved = (camera.WorldToScreenPoint({1, 0, 0}) - camera.WorldToScreenPoint({})).x;
    EXPECT_NEAR(window_->LargestStep(), moved, 0.5f);
    // Makes sure the expected movement is large enough for the half pixel tolerance above to mean
    // something.
    EXPECT_GT(moved, 5);
}

// The option panel's request turns multisampling on at the window's next frame: a slanted
// edge then has pixels between its two colours, none without it.
TEST_F(GlRender, MultisamplingTurnsOnAndOffAtTheNextFrameWithoutANewWindow) {
    AddCamera();
    auto& box = scene_.CreateObject("Box");
    box.GetTransform().SetPosition({0, 1, 0});
    // Turned by 30 degrees, the box has edges that cut across pixels; edges along the pixel grid
    // could look the same with and without multisampling.
    box.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 30));
    box.AddComponent<Engine::MeshFilter>().sharedMesh = Engine::MeshPrimitives::Box();
    box.AddComponent<Engine::MeshRenderer>().SetMaterial(
        Engine::Material::Create("Unlit/Color", Color::White()));
    // Draws the scene and counts the pixels that are neither nearly black nor nearly white. The
    // scene is white on black, so one channel is enough, and such pixels can come only from
    // smoothed edges.
    const auto between = [this] {
        const RgbaImage image = window_->RenderToImage(scene_);
        int count = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t red = image.At(x, y)[0];
                count += red > 40 && red < 215 ? 1 : 0;
            }
        }
        return count;
    };
    // Stops the test here if the window already smooths edges, since the comparison below needs a
    // start without it.
    ASSERT_FALSE(window_->Multisampled()) << "the software renderer starts without";
    EXPECT_EQ(between(), 0);

    Engine::Services::App().RequestMultisampling(true);
    window_->NextFrameSeconds();
    EXPECT_TRUE(window_->Multisampled());
    // The window and the application service must agree, since the service is where other code
    // asks for the state.
    EXPECT_TRUE(Engine::Services::App().Multisampled());
    EXPECT_GT(between(), 20);

    Engine::Services::App().RequestMultisampling(false);
    window_->NextFrameSeconds();
    EXPECT_FALSE(Engine::Services::App().Multisampled());
    EXPECT_EQ(between(), 0);
}

TEST_F(GlRender, TheKeptChoiceOfSmoothEdgesHoldsAtTheNextStartAndTheCommandLineOverIt) {
    // The choice is read when a window is created, so the fixture's window is closed first and the
    // preference is written before the next one opens.
    window_->Detach(scene_);
    window_.reset();
    Engine::Services::Preferences().SetString(Engine::Services::App().MultisamplingKey(), "On");
    Engine::WindowOptions options;
    options.width = 200;
    options.height = 300;
    window_ = std::make_unique<Engine::SdlWindow>(options);
    EXPECT_TRUE(window_->Multisampled());
    window_.reset();
    // The preference still says On, so a window without multisampling shows that an explicit
    // option wins over the kept choice.
    options.multisampling = Engine::Multisampling::Off;
    window_ = std::make_unique<Engine::SdlWindow>(options);
    EXPECT_FALSE(window_->Multisampled());
    // TearDown detaches the scene from whatever window is left, so the last one is attached to
    // keep the pair matched.
    window_->Attach(scene_);
}

TEST_F(GlRender, TextLabelsDrawInsideTheirRectangle) {
    auto& canvasObject = AddCanvas();
    auto& label = scene_.CreateObject("Label", &canvasObject).AddComponent<Engine::Text>();
    label.text = "Trips 42";
    label.fontSize = 24;
    label.color = Color::White();
    label.Rect().Place({0.5f, 0.5f}, {160, 40});
    const RgbaImage image = window_->RenderToImage(scene_);

    const Engine::Rect r = label.Rect().ScreenRect();
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[0] > 128) {
                // Turns an image pixel into the screen point at its centre: row 0 of an image 300
                // high becomes y = 299.5. The half pixel keeps pixels along the rectangle's edge
                // on the right side of it.
                const Engine::Vector2 p(static_cast<float>(x) + 0.5f,
                                        static_cast<float>(image.height - y) - 0.5f);
                (r.Contains(p) ? inside : outside)++;
            }
        }
    }
    // Without a lower limit, a label that drew nothing would pass the check for stray pixels.
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

// UI elements draw in hierarchy order, text included: an opaque later sibling hides an
// earlier sibling's label and its children, and a label inside the cover shows on it.
TEST_F(GlRender, ALaterSiblingHidesTheTextUnderItAndItsOwnTextShows) {
    auto& canvasObject = AddCanvas();
    auto& card = AddWidget<Engine::Image>("Card", canvasObject, Color::White());
    AddWidget<Engine::Text>("Under", card.GetSceneObject(), Color::Red()).text = "MMM";
    // Cover has the same rectangle as Card and comes after it under the same canvas, so it must
    // hide both the card and the label that is the card's child.
    auto& cover = AddWidget<Engine::Image>("Cover", canvasObject, Color::Blue());
    AddWidget<Engine::Text>("Over", cover.GetSceneObject(), Color::Green()).text = "OPEN";
    const RgbaImage image = window_->RenderToImage(scene_);

    const Engine::Rect r = cover.Rect().ScreenRect();
    int red = 0, green = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            if (r.Contains(
                    {static_cast<float>(x) + 0.5f, static_cast<float>(image.height - y) - 0.5f})) {
                // The cover is pure blue and its label pure green, so any red inside it shines
                // through from the white card or the red label. The low limit of 3 catches even a
                // faint trace.
                red += p[0] > 3 ? 1 : 0;
                // Low red is required as well, so that white pixels of the card are not counted as
                // letters.
                green += p[1] > 128 && p[0] < 40 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(red, 0) << "the label under the cover shows through it";
    EXPECT_GT(green, 30) << "the cover's own label is missing";
    // A corner free of letters shows that the cover itself was drawn.
    EXPECT_TRUE(Near(At(image, r.x + 2, r.y + 2), Color::Blue()));
}

}  // namespace
