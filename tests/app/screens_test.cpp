/*
 * Builds all the game's screens and checks them as they stand before the scene has started or run
 * a frame. Some tests look at the opening state, the wiring of the station slots, the switches and
 * the office pictures. The others set an upright phone's size and hand paths of elements to the
 * shared layout checks, which compare their rectangles on the screen.
 */
#include "app/assembly/screens.hpp"

#include <gtest/gtest.h>

#include "platform/render/screen.hpp"
#include "platform/services/services.hpp"
#include "tests/app/layout_check.hpp"
#include "tests/app/wired_parts.hpp"

namespace {

using namespace Tycoon::Scene;

// The assets folder is set before the pictures are loaded from it. No window size is chosen here,
// so a test that measures rectangles sets one first.
class Screens : public ::testing::Test {
protected:
    Screens() {
        std::array<std::string, kStations> names;
        names.fill("Station");
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        screens = BuildScreens(scene, LoadScreenPictures(scene), names);
    }
    Engine::Scene scene;
    GameScreens screens;
};

TEST_F(Screens, OpenOnTheStartWithEveryPanelClosed) {
    const Tycoon::UiManagerHud& hud = screens.hud.hub;
    EXPECT_TRUE(hud._GameStart->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(hud._Logo->ActiveInHierarchy());
    EXPECT_TRUE(hud._StartBlock->ActiveInHierarchy());
    EXPECT_FALSE(hud._CoinDisable->ActiveInHierarchy());
    for (const auto& panel :
         {screens.bonus.root, screens.offices.root, screens.dialogs.hub._OptionRoot,
          screens.dialogs.hub._ExitRoot, screens.dialogs.welcome.dialog}) {
        EXPECT_FALSE(panel->ActiveInHierarchy()) << panel->Name();
    }
    // A key is judged by whether its component is enabled, not by whether its object is active.
    for (const auto& key : hud._Keys) {
        EXPECT_FALSE(key->Enabled());
    }
}

// The start screen on a phone held upright: the logo, its tagline and the start button
// sit between the HUD's corners and the station menu, and no two elements share pixels.
TEST_F(Screens, TheStartScreenLaysOutItsElementsApart) {
    Engine::Screen::Of(scene).SetSize(1080, 1920);
    const Engine::Transform& hud = screens.safeArea->GetTransform();
    // The menu's top edge is the lower bound for everything else, as y grows upwards. If the menu
    // ended at 700, the elements would have to lie between 700 and 1920.
    const Engine::Rect menu = hud.Find("Station menu")
                                  ->GetSceneObject()
                                  .GetComponent<Engine::RectTransform>()
                                  ->ScreenRect();
    ExpectApart(
        hud,
        {"Coins", "Income", "Cars", "Keys", "Option button", "Office button",
         "Office button/Caption", "Logo", "Logo/Tagline", "Start button", "Free coin button",
         "Free coin button/Caption", "Free coin button/Amount", "Boost", "Boost/Caption"},
        Engine::Rect::MinMax(0, menu.YMax(), 1080, 1920));
}

// A station slot's name, level, times, progress bar and buttons each have a place of
// their own on the card.
TEST_F(Screens, AStationSlotLaysOutItsElementsApart) {
    Engine::Screen::Of(scene).SetSize(1080, 1920);
    // The first row stands for the others. Its own rectangle is the bound, so a part that sticks
    // out of the card fails even if it touches no other part.
    const Engine::SceneObject& slot = *screens.menu.rows[0].slot.BaseRoot;
    ExpectApart(slot.GetTransform(),
                {"Badge", "Name", "Level", "Time clock", "Time", "Next clock", "Next caption",
                 "Next time", "Progress", "Level up area"},
                slot.GetComponent<Engine::RectTransform>()->ScreenRect());
}

// A refused tap's note sits over the name and level: the times and the buy buttons stay
// readable beside it.
TEST_F(Screens, TheShortOfCoinsNoteLeavesTheTimesAndButtonsClear) {
    Engine::Screen::Of(scene).SetSize(1080, 1920);
    const Engine::Transform& slot = screens.menu.rows[0].slot.BaseRoot->GetTransform();
    auto& note =
        *slot.Find("Short of coins")->GetSceneObject().GetComponent<Engine::RectTransform>();
    note.GetSceneObject().SetActive(true);
    // The name and level are missing from this list because the note may cover them. Elements that
    // are hidden are passed over.
    ExpectUncovered(
        note, slot,
        {"Time clock", "Time", "Next clock", "Next caption", "Next time", "Level up area"});
}

// The bonus panel: the title, the keys and the next find above the six boxes, the key
// and close buttons below them.
TEST_F(Screens, TheBonusPanelLaysOutItsElementsApart) {
    Engine::Screen::Of(scene).SetSize(1080, 1920);
    // The panel stays closed: ExpectApart() reads rectangles without asking whether the elements
    // are shown.
    const Engine::Transform& card = *screens.bonus.root->GetTransform().Find("Card");
    // The boxes may overlap "Boxes", which holds them and is listed before them, but not one
    // another.
    ExpectApart(card,
                {"Title", "Hint", "Box keys", "Next find", "Boxes", "Boxes/Box 1", "Boxes/Box 2",
                 "Boxes/Box 3", "Boxes/Box 4", "Boxes/Box 5", "Boxes/Box 6", "Key add", "Close"},
                card.GetSceneObject().GetComponent<Engine::RectTransform>()->ScreenRect());
}

TEST_F(Screens, GiveEveryStationSlotItsWidgets) {
    for (const StationRow& row : screens.menu.rows) {
        ExpectWired(row.title, "title");
        ExpectWired(row.slot, "slot");
        ExpectWired(row.levelUp, "level up");
        ExpectWired(row.open, "open");
        EXPECT_FALSE(row.title._ProgressRoot->ActiveSelf());
    }
}

TEST_F(Screens, SwitchesShowTheirCheckOnlyWhileOn) {
    Engine::Toggle& tab = *screens.menu.tabs._Step02Toggle;
    EXPECT_FALSE(tab.graphic->Enabled());
    tab.SetIsOn(true);
    EXPECT_TRUE(tab.graphic->Enabled());
    // Nothing switches the first tab off directly; turning on its neighbour must do it, and its
    // check must go as well.
    screens.menu.tabs._Step03Toggle->SetIsOn(true);
    EXPECT_FALSE(tab.IsOn()) << "the office tabs exclude each other";
    EXPECT_FALSE(tab.graphic->Enabled());
}

TEST_F(Screens, OfficeVariantsShowTheirOwnPictures) {
    const Tycoon::OfficeUiWidgets& offices = screens.offices.widgets;
    // The position in this array is the office's index. Pointers are kept so that the lists are
    // not copied.
    const std::array<const std::vector<Engine::Ref<Engine::Toggle>>*, kOffices> pages = {
        &offices._StepPage01Toggle, &offices._StepPage02Toggle, &offices._StepPage03Toggle};
    for (int office = 0; office < kOffices; ++office) {
        // An assertion that ends the test, because the loop below indexes the list up to this
        // size.
        ASSERT_EQ(pages[static_cast<size_t>(office)]->size(), static_cast<size_t>(kVariantLooks));
        for (int v = 0; v < kVariantLooks; ++v) {
            const auto& toggle = (*pages[static_cast<size_t>(office)])[static_cast<size_t>(v)];
            auto* picture = toggle->GetSceneObject().GetTransform().Find("Picture");
            ASSERT_NE(picture, nullptr);
            const auto* image = picture->GetSceneObject().GetComponent<Engine::Image>();
            ASSERT_NE(image->sprite, nullptr);
            // Picture names count from 1 while the indices count from 0: office 1 with variant 0
            // must show "office2-1".
            EXPECT_EQ(image->sprite->name,
                      "office" + std::to_string(office + 1) + "-" + std::to_string(v + 1));
        }
    }
}

}  // namespace
