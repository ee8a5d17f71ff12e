/*
 * Checks the rounded faces that the UI kit gives to panels, buttons and switches. Each test
 * creates widgets below one root and works out the corner a face would be drawn with from its
 * sprite's border and scaling, then compares it with the expected radius.
 */
#include "app/assembly/ui_kit.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/services.hpp"

namespace {

using namespace Tycoon::Scene;

class UiKit : public ::testing::Test {
protected:
    UiKit() {
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        root = &Ui::Fill(Ui::Canvas(scene, "Canvas", 0), "Root");
    }
    // Clears the installed services so that the assets folder chosen here does not carry over into
    // later tests.
    ~UiKit() override { Engine::Services::Reset(); }

    Engine::Scene scene;
    Engine::SceneObject* root = nullptr;
};

// The corner of a sliced face in canvas units, before the renderer shrinks a face that is
// taller than its rectangle (only the lip makes it so here).
float CornerUnits(const Engine::Image& image) {
    // A border of 48 at 100 pixels per unit with a multiplier of 1.2 gives 48 * 100 / 120 = 40
    // units.
    return image.sprite->border.left * 100.0f /
           (image.sprite->pixelsPerUnit * image.pixelsPerUnitMultiplier);
}

TEST_F(UiKit, PanelsAreSlicedFacesOfTheUiAtlasRoundedAsAsked) {
    // The corner is the radius asked for, up to half the shorter side: a face of 300 by 60 asked
    // for 48 gets 30.
    const struct {
        Engine::Vector2 size;
        float radius;
        float corner;
    } cases[] = {
        {{700, 200}, 34, 34},   {{760, 150}, 40, 40}, {{300, 140}, 48, 48}, {{1080, 600}, 56, 56},
        {{1000, 1380}, 60, 60}, {{460, 30}, 15, 15},  {{210, 70}, 35, 35},  {{220, 90}, 45, 45},
        {{96, 96}, 48, 48},     {{300, 60}, 48, 30},  {{180, 180}, 90, 90}, {{240, 40}, 200, 20},
    };
    std::shared_ptr<Engine::Texture2D> texture;
    for (const auto& c : cases) {
        const Engine::Image& face =
            Ui::Panel(*root, "Face", {{0.5f, 0.5f}, c.size}, Engine::Color::White(), c.radius);
        ASSERT_NE(face.sprite, nullptr) << c.radius;
        EXPECT_EQ(face.type, Engine::ImageType::Sliced);
        EXPECT_NEAR(CornerUnits(face), c.corner, 0.01f) << c.size << " radius " << c.radius;
        EXPECT_GE(face.pixelsPerUnitMultiplier, 1.0f)
            << "a face is never drawn larger than it was painted";
        // The first face sets the texture that the later ones and the ring must share.
        if (!texture) {
            texture = face.sprite->texture;
        }
        EXPECT_EQ(face.sprite->texture, texture) << "every face shares the atlas texture";
    }
    EXPECT_EQ(Ui::RingFace(scene)->texture, texture);
}

TEST_F(UiKit, ButtonsAndSwitchesArePillsUpToTheirCornerLimit) {
    const auto button = Ui::PushButton(*root, "Button", {{0.5f, 0.5f}, {400, 80}},
                                       Engine::Color::White(), "GO", 40);
    EXPECT_NEAR(CornerUnits(*button.face), 40, 0.01f);
    const auto tall =
        Ui::PushButton(*root, "Tall", {{0.5f, 0.5f}, {400, 140}}, Engine::Color::White(), "GO", 40);
    // Half of 140 would be 70, but a button's corner stops at 48. The switch below, 110 high,
    // stops at 40 instead of 55.
    EXPECT_NEAR(CornerUnits(*tall.face), 48, 0.01f);
    const auto toggle = Ui::Switch(*root, "Switch", {{0.5f, 0.5f}, {220, 110}},
                                   Engine::Color::White(), Engine::Color::Black(), "", 40);
    EXPECT_NEAR(CornerUnits(*toggle.face), 40, 0.01f);
    EXPECT_NEAR(CornerUnits(*toggle.check), 40, 0.01f);
}

}  // namespace
