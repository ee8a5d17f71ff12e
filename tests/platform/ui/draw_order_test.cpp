/*
 * Takes one scene through a chain of changes and after each compares the list UiGraphics holds
 * with one worked out anew by GraphicsInDrawOrder. Each step starts from the state the last one
 * left, so a step added or moved can change the counts and last names expected further down.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_tree.hpp"
#include "tests/platform/ui/ui_rig.hpp"

namespace {

using Engine::GraphicsInDrawOrder;
using Engine::UiGraphics;

// The list kept by events is the fresh look-up's, through shows, hides, a second canvas
// moved in front, a graphic added, one moved under another parent and one destroyed.
TEST(UiGraphics, KeepsTheDrawingOrderAsGraphicsComeGoMoveAndShowAndHide) {
    UiRig ui;
    auto& back = ui.Box("Back", 360, 640, 720, 1280);
    auto& button = ui.Box("Button", 360, 200, 300, 100, &back.GetSceneObject());
    ui.Box("Badge", 400, 50, 40, 40, &button.GetSceneObject());
    Engine::SceneObject& dialogCanvas = ui.scene.CreateObject("Dialogs");
    auto& dialogs = dialogCanvas.AddComponent<Engine::Canvas>();
    dialogs.sortingOrder = -1;
    ui.Box("Dialog", 360, 640, 500, 500, &dialogCanvas);
    ui.scene.RunFrame();

    UiGraphics& cache = UiGraphics::Of(ui.scene);
    const auto expectSame = [&](const char* step) {
        EXPECT_EQ(cache.Shown(), GraphicsInDrawOrder(ui.scene)) << step;
    };
    expectSame("built");
    EXPECT_EQ(cache.Shown().size(), 4u);
    button.GetSceneObject().SetActive(false);
    expectSame("button hidden");
    // Badge is a child of Button and goes with it, leaving Back and Dialog.
    EXPECT_EQ(cache.Shown().size(), 2u);
    button.GetSceneObject().SetActive(true);
    button.SetEnabled(false);
    expectSame("button disabled");
    dialogs.sortingOrder = 5;
    expectSame("dialogs in front");
    dialogCanvas.SetActive(false);
    expectSame("dialogs hidden");
    ui.Box("Toast", 360, 900, 200, 60);
    expectSame("toast added");
    // On top because the dialog canvas, in front since its order became 5, is hidden.
    EXPECT_EQ(cache.Shown().back()->GetSceneObject().Name(), "Toast");
    dialogCanvas.SetActive(true);
    button.GetTransform().SetParent(&dialogCanvas.GetTransform());
    expectSame("button moved onto the dialogs");
    EXPECT_EQ(cache.Shown().back()->GetSceneObject().Name(), "Badge");
    dialogCanvas.Destroy();
    ui.scene.RunFrame();
    expectSame("dialogs destroyed");
    // Back and Toast: Button and Badge went with the canvas they were moved to.
    EXPECT_EQ(cache.Shown().size(), 2u);
}

}  // namespace
