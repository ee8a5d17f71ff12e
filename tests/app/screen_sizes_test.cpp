// Every screen at every window shape the game meets, from a small phone to a wide desktop
// screen: each shown element lies on the screen, and the elements of each screen that
// have places of their own do not cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/assembly/save_warning.hpp"
#include "app/assembly/screens.hpp"
#include "platform/render/screen.hpp"
#include "platform/services/services.hpp"
#include "tests/app/layout_check.hpp"

namespace {

using namespace Tycoon::Scene;

struct WindowShape {
    int width;
    int height;
};

// A screen: how to show it on the fresh start screen, and its parts that must stay apart.
struct ScreenCase {
    const char* name;
    std::function<Engine::SceneObject*(GameScreens&)> show;
    std::vector<std::string> apart;
};

class ScreenSizes : public ::testing::TestWithParam<WindowShape> {
protected:
    ScreenSizes() {
        std::array<std::string, kStations> names;
        names.fill("Station");
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        screens = BuildScreens(scene, LoadScreenPictures(), names);
        Engine::Screen::Of(scene).SetSize(GetParam().width, GetParam().height);
        scene.Start();
        scene.RunFrames(1);
    }

    Engine::Rect ScreenRect() const {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    // Every shown element of the screens lies on the screen (a pixel of rounding allowed).
    void ExpectAllOnScreen(const std::string& screen) {
        const Engine::Rect bounds = ScreenRect();
        for (const auto* rect :
             screens.hudCanvas->GetComponentsInChildren<Engine::RectTransform>(false)) {
            const Engine::Rect r = rect->ScreenRect();
            EXPECT_TRUE(r.XMin() >= bounds.XMin() - 1 && r.YMin() >= bounds.YMin() - 1 &&
                        r.XMax() <= bounds.XMax() + 1 && r.YMax() <= bounds.YMax() + 1)
                << screen << ": " << rect->GetSceneObject().Name() << " is off screen";
        }
    }

    Engine::Scene scene;
    GameScreens screens;
};

Engine::SceneObject* Card(Engine::SceneObject* root) {
    return &root->GetTransform().Find("Card")->GetSceneObject();
}

const std::vector<std::string> kHud = {"Coins",
                                       "Income",
                                       "Cars",
                                       "Keys",
                                       "Option button",
                                       "Office button",
                                       "Office button/Caption",
                                       "Free coin button",
                                       "Free coin button/Caption",
                                       "Free coin button/Amount",
                                       "Boost",
                                       "Boost/Caption",
                                       "Station menu"};

std::vector<ScreenCase> Cases() {
    std::vector<std::string> start = kHud;
    start.insert(start.end(), {"Logo", "Logo/Tagline", "Start button"});
    std::vector<std::string> playing = kHud;
    playing.insert(playing.end(), {"Guide/Hint", "Boost/Speed-up"});
    return {
        {"StartScreen", [](GameScreens& s) { return s.safeArea.Get(); }, start},
        {"PlayWithGuide",
         [](GameScreens& s) {
             s.hud.hub._GameStart->GetSceneObject().SetActive(false);
             s.hud.hub._Logo->SetActive(false);
             s.hud.hub._StartBlock->SetActive(false);
             s.guide.root->SetActive(true);
             s.hud.boostBadge->SetActive(true);
             return s.safeArea.Get();
         },
         playing},
        {"StationMenu",
         [](GameScreens& s) { return s.menu.rows[0].slot.BaseRoot.Get(); },
         {"Badge", "Name", "Level", "Time clock", "Time", "Next clock", "Next caption", "Next time",
          "Progress", "Level up area"}},
        {"BonusPanel",
         [](GameScreens& s) {
             s.bonus.root->SetActive(true);
             s.bonus.widgets._KeyAdd->GetSceneObject().SetActive(true);
             s.bonus.widgets._Close->GetSceneObject().SetActive(true);
             return Card(s.bonus.root.Get());
         },
         {"Title", "Hint", "Box keys", "Next find", "Boxes", "Key add", "Close"}},
        {"OfficeScreen",
         [](GameScreens& s) {
             s.offices.root->SetActive(true);
             return Card(s.offices.root.Get());
         },
         {"Title", "Hint", "Tabs", "Page 1", "Unlock", "Close"}},
        {"OptionPanel",
         [](GameScreens& s) {
             s.dialogs.hub._OptionRoot->SetActive(true);
             return Card(s.dialogs.hub._OptionRoot.Get());
         },
         {"Title", "SOUND", "HAPTICS", "WELCOME BACK", "GUIDE", "Close"}},
        {"ExitDialog",
         [](GameScreens& s) {
             s.dialogs.hub._ExitRoot->SetActive(true);
             return Card(s.dialogs.hub._ExitRoot.Get());
         },
         {"Title", "Note", "Yes", "No"}},
        {"WelcomeBackDialog",
         [](GameScreens& s) {
             s.dialogs.welcome.dialog->SetActive(true);
             return Card(s.dialogs.welcome.dialog.Get());
         },
         {"Title", "Note", "Earned", "Collect"}},
    };
}

TEST_P(ScreenSizes, EveryScreenHoldsTogether) {
    for (const ScreenCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* root = c.show(screens);
        scene.RunFrames(1);
        ExpectApart(root->GetTransform(), c.apart, ScreenRect());
        ExpectAllOnScreen(c.name);
    }
}

// The save banner lies on the screen and covers no part of any screen, but for the
// panels it steps aside for.
TEST_P(ScreenSizes, TheSaveBannerCoversNoPartOfAnyScreenItStaysOver) {
    const std::vector<Engine::Ref<Engine::SceneObject>> panels = {screens.bonus.root,
                                                                  screens.offices.root};
    const SaveWarning& warning = AddSaveWarning(scene, panels);
    scene.RunFrames(1);
    const auto& banner = *warning.banner->GetComponent<Engine::RectTransform>();
    const Engine::Rect shown = banner.ScreenRect();
    EXPECT_TRUE(shown.XMin() >= 0 && shown.YMin() >= 0 && shown.XMax() <= ScreenRect().XMax() &&
                shown.YMax() <= ScreenRect().YMax());
    for (const ScreenCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (const auto& panel : panels) {
            panel->SetActive(false);
        }
        Engine::SceneObject* root = c.show(screens);
        scene.RunFrames(1);
        if (std::none_of(panels.begin(), panels.end(),
                         [](const auto& panel) { return panel->ActiveInHierarchy(); })) {
            ExpectUncovered(banner, root->GetTransform(), c.apart);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenSizes,
                         ::testing::Values(WindowShape{320, 640}, WindowShape{360, 800},
                                           WindowShape{540, 960}, WindowShape{1080, 1920},
                                           WindowShape{1280, 720}, WindowShape{800, 900},
                                           WindowShape{2560, 1440}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
