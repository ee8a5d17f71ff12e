/*
 * Checks where interface elements end up on the screen and which of them lie under a point.
 * Rectangles are given by their lower-left corner and size, with y pointing up, and follow from
 * anchors, pivots, the scale of parents and the scale of the canvas. The hit tests build on the
 * same layout, then add drawing order, visibility and the sorting order of canvases.
 */
#include <gtest/gtest.h>

#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/ui_rig.hpp"

namespace {

using Engine::Rect;
using Engine::Vector2;

TEST(UiLayout, HelloAnchorsPlaceElementsInTheirParent) {
    UiRig ui;
    auto& panel = ui.scene.CreateObject("Panel", &ui.canvas);
    panel.AddComponent<Engine::RectTransform>().Stretch(20, 100, 20, 100);
    // The canvas is 720 by 1280 here: margins of 20 and 100 on both sides leave 680 by 1080.
    EXPECT_EQ(panel.GetComponent<Engine::RectTransform>()->ScreenRect(), Rect(20, 100, 680, 1080));

    // A button pinned 40 units in from the top-right corner of the panel.
    auto& button = ui.scene.CreateObject("Close", &panel).AddComponent<Engine::RectTransform>();
    // The panel's top-right corner is at (700, 1180), and 40 units in from it is (660, 1140). The
    // pivot is the button's own top-right corner, so taking off its size of 80 by 60 gives (580,
    // 1080).
    button.Place({1, 1}, {80, 60}, {-40, -40}, {1, 1});
    EXPECT_EQ(button.ScreenRect(), Rect(580, 1080, 80, 60));
}

TEST(UiLayout, TheCanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 follows the width and 1 the height. A 720 by 2560 screen has the reference width but
    // twice its height, so the scale is 1 or 2 depending on the match.
    for (const Case& c : {Case{1440, 2560, 0.5f, 2}, Case{360, 640, 0, 0.5f}, Case{720, 2560, 1, 2},
                          Case{720, 2560, 0, 1}}) {
        UiRig ui;
        Engine::Screen::Of(ui.scene).SetSize(c.width, c.height);
        auto& canvas = *ui.canvas.GetComponent<Engine::Canvas>();
        canvas.matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.width << "x" << c.height;
        auto& box = ui.Box("Box", 100, 100, 50, 50);
        // A box of 50 centred on 100 starts at 75, before the canvas scale is applied.
        EXPECT_EQ(box.Rect().ScreenRect(),
                  Rect(75 * c.scale, 75 * c.scale, 50 * c.scale, 50 * c.scale));
    }
}

TEST(UiLayout, TransformScaleGrowsAnElementAndItsChildrenAboutThePivot) {
    UiRig ui;
    auto& parent = ui.Box("Parent", 200, 200, 100, 100);
    auto& child = ui.Box("Child", 0, 0, 20, 20, &parent.GetSceneObject());
    parent.GetTransform().SetLocalScale({2, 2, 1});
    // The parent keeps its centre at (200, 200) while its size doubles from 100 to 200, which
    // moves its corner to (100, 100).
    EXPECT_EQ(parent.Rect().ScreenRect(), Rect(100, 100, 200, 200));
    // The child's anchor is the parent's lower-left corner: it scales with the parent.
    EXPECT_EQ(child.Rect().ScreenRect(), Rect(80, 80, 40, 40));
}

TEST(UiLayout, AScreenPointInTheLocalSpaceOfARectangle) {
    UiRig ui;
    auto& box = ui.Box("Box", 300, 400, 200, 100);
    // Local coordinates count from the pivot, here the centre of the box, so its own position maps
    // to zero.
    EXPECT_EQ(box.Rect().ScreenToLocalPoint({300, 400}), Vector2(0, 0));
    EXPECT_EQ(box.Rect().ScreenToLocalPoint({350, 380}), Vector2(50, -20));
}

// The widgets under a point: topmost first, without hidden ones or ones that do not
// catch the pointer.
TEST(UiHitList, ListsTheWidgetsUnderAPointTopmostFirst) {
    UiRig ui;
    auto& back = ui.Box("Back", 360, 640, 720, 1280);
    auto& card = ui.Box("Card", 360, 640, 400, 400);
    auto& icon = ui.Box("Icon", 0, 0, 100, 100, &card.GetSceneObject());
    // Moves the icon from the card's lower-left corner to its centre, so that the point tested
    // below falls on it.
    icon.Rect().Place({0.5f, 0.5f}, {100, 100});
    auto& label =
        ui.scene.CreateObject("Label", &card.GetSceneObject()).AddComponent<Engine::Text>();
    label.Rect().Place({0.5f, 0.5f}, {300, 50});
    // Made last and placed over the tested point, so it would be listed if inactive objects were
    // not skipped.
    auto& hidden = ui.Box("Hidden", 360, 640, 50, 50);
    hidden.GetSceneObject().SetActive(false);

    auto& events = Engine::EventSystem::Of(ui.scene);
    // Children come before their parent and later siblings before earlier ones. The label also
    // covers this point but is missing, as it does not catch the pointer.
    EXPECT_EQ(events.RaycastAll({360, 640}), (std::vector<Engine::Graphic*>{&icon, &card, &back}));
    // The card spans x from 160 to 560, so at 100 only the back is hit.
    EXPECT_EQ(events.RaycastAll({100, 640}), (std::vector<Engine::Graphic*>{&back}));
    EXPECT_TRUE(events.RaycastAll({-5, 640}).empty());
    EXPECT_FALSE(events.IsPointerOverUi({800, 10}));

    // A canvas with a higher sorting order lies on top of the first one.
    auto& overlay = ui.scene.CreateObject("Overlay");
    overlay.AddComponent<Engine::Canvas>().sortingOrder = 5;
    auto& toast = ui.Box("Toast", 100, 640, 100, 100, &overlay);
    EXPECT_EQ(events.RaycastAll({100, 640}), (std::vector<Engine::Graphic*>{&toast, &back}));
}

}  // namespace
