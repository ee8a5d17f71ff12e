#include <gtest/gtest.h>

#include "platform/ui/ui_tree.hpp"
#include "tests/platform/ui/ui_rig.hpp"

namespace {

using Engine::DrawOrderCache;
using Engine::GraphicsInDrawOrder;

// The cached list is the fresh look-up's, through shows, hides, a second canvas moved in
// front and a graphic added.
TEST(DrawOrderCache, KeepsTheDrawingOrderAsGraphicsComeAndGoAndShowAndHide) {
    UiRig ui;
    auto& back = ui.Box("Back", 360, 640, 720, 1280);
    auto& button = ui.Box("Button", 360, 200, 300, 100, &back.GetSceneObject());
    ui.Box("Badge", 400, 50, 40, 40, &button.GetSceneObject());
    Engine::SceneObject& dialogCanvas = ui.scene.CreateObject("Dialogs");
    auto& dialogs = dialogCanvas.AddComponent<Engine::Canvas>();
    dialogs.sortingOrder = -1;
    ui.Box("Dialog", 360, 640, 500, 500, &dialogCanvas);
    ui.scene.RunFrame();

    DrawOrderCache cache;
    const auto expectSame = [&](const char* step) {
        EXPECT_EQ(cache.Shown(ui.scene), GraphicsInDrawOrder(ui.scene)) << step;
    };
    expectSame("built");
    EXPECT_EQ(cache.Shown(ui.scene).size(), 4u);
    button.GetSceneObject().SetActive(false);
    expectSame("button hidden");
    EXPECT_EQ(cache.Shown(ui.scene).size(), 2u);
    button.GetSceneObject().SetActive(true);
    button.SetEnabled(false);
    expectSame("button disabled");
    dialogs.sortingOrder = 5;
    expectSame("dialogs in front");
    dialogCanvas.SetActive(false);
    expectSame("dialogs hidden");
    ui.Box("Toast", 360, 900, 200, 60);
    expectSame("toast added");
    EXPECT_EQ(cache.Shown(ui.scene).back()->GetSceneObject().Name(), "Toast");
}

}  // namespace
