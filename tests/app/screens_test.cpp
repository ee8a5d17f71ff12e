#include "app/scene/screens.hpp"

#include <gtest/gtest.h>

#include "platform/render/screen.hpp"
#include "platform/services/services.hpp"

namespace {

using namespace Tycoon::Scene;

class Screens : public ::testing::Test {
protected:
    Screens() {
        std::array<std::string, kStations> names;
        names.fill("Station");
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        screens = BuildScreens(scene, LoadScreenPictures(), names);
    }
    Engine::Scene scene;
    GameScreens screens;
};

TEST_F(Screens, OpenOnTheStartWithEveryPanelClosed) {
    EXPECT_TRUE(screens.hud.gameStart->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(screens.hud.logo->ActiveInHierarchy());
    EXPECT_TRUE(screens.hud.startBlock->ActiveInHierarchy());
    EXPECT_FALSE(screens.hud.coinDisable->ActiveInHierarchy());
    for (auto* panel : {screens.bonus.root, screens.offices.root, screens.dialogs.optionRoot,
                        screens.dialogs.exitRoot}) {
        EXPECT_FALSE(panel->ActiveInHierarchy()) << panel->Name();
    }
    for (auto* key : screens.hud.keys) {
        EXPECT_FALSE(key->Enabled());
    }
}

// The start screen on a phone held upright: the logo, its tagline and the start button
// sit between the HUD's corners and the station menu, and no two elements share pixels.
TEST_F(Screens, TheStartScreenLaysOutItsElementsApart) {
    Engine::Screen::Of(scene).SetSize(1080, 1920);
    const char* const paths[] = {"Coins",
                                 "Cars",
                                 "Keys",
                                 "Option button",
                                 "Office button",
                                 "Office button/Caption",
                                 "Logo",
                                 "Logo/Tagline",
                                 "Start button",
                                 "Free coin button",
                                 "Free coin button/Caption",
                                 "Free coin button/Amount",
                                 "Boost",
                                 "Boost/Caption",
                                 "Station menu"};
    std::vector<std::pair<std::string, Engine::Rect>> rects;
    for (const char* path : paths) {
        const Engine::Transform* element = screens.hudCanvas->GetTransform().Find(path);
        ASSERT_NE(element, nullptr) << path;
        rects.emplace_back(
            path, element->GetSceneObject().GetComponent<Engine::RectTransform>()->ScreenRect());
    }
    const Engine::Rect screen(0, 0, 1080, 1920);
    for (size_t i = 0; i < rects.size(); ++i) {
        const Engine::Rect a = rects[i].second;
        if (rects[i].first != "Station menu") {
            EXPECT_TRUE(a.XMin() >= 0 && a.YMin() >= 0 && a.XMax() <= screen.XMax() &&
                        a.YMax() <= screen.YMax())
                << rects[i].first << " leaves the screen";
        }
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Engine::Rect b = rects[j].second;
            const bool apart = a.XMax() <= b.XMin() || b.XMax() <= a.XMin() ||
                               a.YMax() <= b.YMin() || b.YMax() <= a.YMin();
            const bool nested = rects[j].first.rfind(rects[i].first + "/", 0) == 0;
            EXPECT_TRUE(apart || nested) << rects[i].first << " overlaps " << rects[j].first;
        }
    }
}

TEST_F(Screens, GiveEveryStationSlotItsWidgets) {
    for (const SlotWidgets& slot : screens.menu.slots) {
        const std::vector<const void*> widgets = {
            slot.baseRoot,  slot.levelUpObject, slot.blockObject,  slot.levelUp,    slot.open,
            slot.level,     slot.name,          slot.time,         slot.nextTime,   slot.price,
            slot.openPrice, slot.percent,       slot.progressRoot, slot.progressBar};
        for (const void* widget : widgets) {
            EXPECT_NE(widget, nullptr);
        }
        EXPECT_FALSE(slot.progressRoot->ActiveSelf());
    }
}

TEST_F(Screens, SwitchesShowTheirCheckOnlyWhileOn) {
    Engine::Toggle& tab = *screens.menu.tabs[1];
    EXPECT_FALSE(tab.graphic->Enabled());
    tab.SetIsOn(true);
    EXPECT_TRUE(tab.graphic->Enabled());
    screens.menu.tabs[2]->SetIsOn(true);
    EXPECT_FALSE(tab.IsOn()) << "the office tabs exclude each other";
    EXPECT_FALSE(tab.graphic->Enabled());
}

TEST_F(Screens, OfficeVariantsShowTheirOwnPictures) {
    for (int office = 0; office < kOffices; ++office) {
        for (int v = 0; v < kVariantLooks; ++v) {
            auto* toggle =
                screens.offices.variants[static_cast<size_t>(office)][static_cast<size_t>(v)];
            auto* picture = toggle->GetSceneObject().GetTransform().Find("Picture");
            ASSERT_NE(picture, nullptr);
            const auto* image = picture->GetSceneObject().GetComponent<Engine::Image>();
            ASSERT_NE(image->sprite, nullptr);
            EXPECT_EQ(image->sprite->name,
                      "office" + std::to_string(office + 1) + "-" + std::to_string(v + 1));
        }
    }
}

}  // namespace
