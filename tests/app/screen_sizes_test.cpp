// Every screen at every window shape the game meets, from a small phone to a wide desktop
// screen: each shown element lies on the screen, the elements of each screen that have
// places of their own do not cover each other, and every shown label is drawn large enough
// to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/assembly/portrait_fit.hpp"
#include "app/assembly/save_warning.hpp"
#include "app/assembly/screens.hpp"
#include "platform/render/screen.hpp"
#include "platform/sdl/font_atlas.hpp"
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
    // Returns the object that the paths in `apart` start from. What it switches on or off is not
    // undone, so a case meets the state left by the cases before it.
    std::function<Engine::SceneObject*(GameScreens&)> show;
    std::vector<std::string> apart;
};

// Every test runs once for each window shape, with a scene and screens built anew.
class ScreenSizes : public ::testing::TestWithParam<WindowShape> {
protected:
    ScreenSizes() {
        std::array<std::string, kStations> names;
        names.fill("Inspection Lane");
        // The pictures are loaded from this folder, so it must be set before LoadScreenPictures()
        // runs.
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        screens = BuildScreens(scene, LoadScreenPictures(scene), names);
        // The size is set before the scene starts and runs its first frame, so that both already
        // work with the tested window.
        Engine::Screen::Of(scene).SetSize(GetParam().width, GetParam().height);
        scene.Start();
        scene.RunFrames(1);
    }

    // Taken from the test's parameter and not from the engine, so the expected bounds do not
    // depend on the code under test.
    Engine::Rect ScreenRect() const {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    // Every shown element of the screens lies on the screen (a pixel of rounding allowed).
    void ExpectAllOnScreen(const std::string& screen) {
        const Engine::Rect bounds = ScreenRect();
        // The argument false leaves out hidden elements, so panels that are closed are not
        // measured.
        for (const auto* rect :
             screens.hudCanvas->GetComponentsInChildren<Engine::RectTransform>(false)) {
            const Engine::Rect r = rect->ScreenRect();
            // In a window 320 wide, a right edge at 321 still passes and one at 321.5 fails.
            EXPECT_TRUE(r.XMin() >= bounds.XMin() - 1 && r.YMin() >= bounds.YMin() - 1 &&
                        r.XMax() <= bounds.XMax() + 1 && r.YMax() <= bounds.YMax() + 1)
                << screen << ": " << rect->GetSceneObject().Name() << " is off screen";
        }
    }

    // The static atlas is loaded on first use and kept for the whole run, so the returned
    // reference stays valid and later tests reuse it. One size, 64, is asked for, and the face for
    // it is the front one.
    static const Engine::FontFace& Font() {
        static const Engine::FontAtlas font(TYCOON_BUILT_ASSETS "/fonts/DejaVuSans-Bold.ttf", {64});
        return font.Faces().front();
    }

    // Every shown label under `root` is drawn at least `kLegiblePixels` high, as the
    // overlay draws it: its font size on the screen, shrunk where best fit makes it fit.
    void ExpectLegible(const Engine::SceneObject& root) {
        for (const auto* text : root.GetComponentsInChildren<Engine::Text>(false)) {
            if (text->text.empty()) {
                continue;
            }
            // The cast is for calling Rect() on the label; nothing in the label is changed here.
            auto& label = const_cast<Engine::Text&>(*text);
            // A font size of 30 on a canvas scaled by 0.5 is drawn 15 pixels high and passes; a
            // size of 20 gives 10 and fails.
            float pixels =
                static_cast<float>(text->fontSize) * label.Rect().GetCanvas()->ScaleFactor();
            if (text->bestFit) {
                // The shrunk size replaces the full one, so both the legibility check and the wrap
                // check below judge the text as drawn.
                pixels = Font().FitToWidth(text->text, pixels, label.Rect().ScreenRect().width);
            }
            EXPECT_GE(pixels, kLegiblePixels)
                << text->GetSceneObject().Name() << " \"" << text->text << "\" is too small";
            ExpectNoWrapOutOfItsBox(*text, pixels, label.Rect().ScreenRect());
        }
    }

    // A line wider than its label wraps onto the next: the label must be tall enough for the
    // lines it takes.
    static void ExpectNoWrapOutOfItsBox(const Engine::Text& text, float pixels, Engine::Rect box) {
        // Measure() gives the width at the face's own pixel height, so it is scaled to the drawn
        // height. With a face height of 64, a text measuring 640 drawn at 16 pixels is 160 wide;
        // in a box 100 wide that is 1.6, rounded up to 2 lines.
        const float wide = Font().Measure(text.text) * pixels / Font().PixelHeight();
        const float lines = std::ceil(wide / box.width);
        // The line height is scaled in the same way, and the text may exceed the box by a tenth.
        // If a line is 75 high at 64, it is 18.75 at 16 pixels; two lines need 37.5, so a box 35
        // high passes and one 34 high fails.
        EXPECT_LE(lines * Font().LineHeight() * pixels / Font().PixelHeight(), box.height * 1.1f)
            << text.GetSceneObject().Name() << " \"" << text.text << "\" wraps out of its box";
    }

    // Screen pixels; in the page, CSS pixels.
    static constexpr float kLegiblePixels = 12.0f;
    Engine::Scene scene;
    GameScreens screens;
};

// Lets the cases list a panel's parts by their paths below its card. The root must have a child
// named "Card", as the result of Find() is used unchecked.
Engine::SceneObject* Card(Engine::SceneObject* root) {
    return &root->GetTransform().Find("Card")->GetSceneObject();
}

// Paths below the safe area. An element must come before those inside it: ExpectApart() accepts an
// overlap only when the later path begins with the earlier one and a slash, as with "Boost" and
// "Boost/Caption".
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

// The order matters, because all cases of a test are shown one after another on the same screens.
// The start screen comes first, while nothing has been changed; the next case switches its parts
// off for good.
std::vector<ScreenCase> Cases() {
    std::vector<std::string> start = kHud;
    start.insert(start.end(), {"Logo", "Logo/Tagline", "Start button"});
    std::vector<std::string> playing = kHud;
    playing.insert(playing.end(), {"Guide/Hint", "Boost/Speed-up", "On the road"});
    return {
        {"StartScreen", [](GameScreens& s) { return s.safeArea.Get(); }, start},
        {"PlayWithGuide",
         [](GameScreens& s) {
             // The logo and the start button give way to the guide's hint, the boost's badge and
             // the pill for cars on the road, which are then checked along with the same HUD
             // parts.
             s.hud.hub._GameStart->GetSceneObject().SetActive(false);
             s.hud.hub._Logo->SetActive(false);
             s.hud.hub._StartBlock->SetActive(false);
             s.guide.root->SetActive(true);
             s.hud.boostBadge->SetActive(true);
             s.hud.onRoadPill->SetActive(true);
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
             // Both buttons are switched on by hand so that the checks that pass over hidden
             // elements measure them too.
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
        // What the case has just switched on gets a frame before its rectangles are read.
        scene.RunFrames(1);
        // This check covers the listed parts, with no tolerance at the screen's edge. The one
        // after it covers every shown element and allows a pixel.
        ExpectApart(root->GetTransform(), c.apart, ScreenRect());
        ExpectAllOnScreen(c.name);
    }
}

// The world keeps a good part of the screen clear of the station menu; side by side, no
// element of the screens' column lies over it.
TEST_P(ScreenSizes, TheWorldKeepsItsPartOfTheScreenClearOfTheMenu) {
    const Engine::Rect screen = ScreenRect();
    const Engine::Rect menu =
        screens.menu.root->GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect world = FreeView(screens.menu.root->GetComponent<Engine::RectTransform>(),
                                        screen.width, screen.height);
    EXPECT_TRUE(Apart(world, menu));
    // At 1280 by 720 the screen has 921,600 pixels, so the free view must be larger than 368,640.
    EXPECT_GT(world.width * world.height, 0.4f * screen.width * screen.height);
    // The checks below hold only for windows where the world and the screens lie side by side; for
    // other shapes the test ends here.
    if (!SideBySide(screen.width, screen.height)) {
        return;
    }
    EXPECT_FLOAT_EQ(world.XMin(), 0.0f);
    // Where the check above looked at the menu alone, this one takes every shown element below the
    // safe area.
    for (const auto* rect :
         screens.safeArea->GetComponentsInChildren<Engine::RectTransform>(false)) {
        EXPECT_TRUE(Apart(world, rect->ScreenRect()))
            << rect->GetSceneObject().Name() << " lies over the world";
    }
}

// The widest texts of a long game in the labels the game fills as it plays.
void ShowTextsOfALongGame(GameScreens& s) {
    s.hud.hub._Coin->text = "12,345,678$";
    s.hud.hub._Car->text = "123,456";
    s.hud.income->text = "+12,345$/min";
    s.hud.onRoad->text = "99 driving";
    s.hud.hub._FreeCoinValue->text = "12,345$";
    s.hud.boostSpeedUp->text = "x2.4";
    s.guide.hint->text = "LEVEL UP: CARS ARE SERVED FASTER";
    // Every row is filled, not just the first, since the label checks walk all shown labels below
    // the safe area.
    for (StationRow& row : s.menu.rows) {
        row.title._Level->text = "LEVEL.25";
        row.title._Time->text = "Time 100";
        row.title._NextTime->text = "100";
        row.title._Price->text = "1,234,567$";
        row.title._Percent->text = "100%";
        // The percentage is part of the progress display, which starts switched off;
        // ExpectLegible() would pass over it if it stayed hidden.
        row.title._ProgressRoot->SetActive(true);
        row.slot._OpenPrice->text = "1,234,567$";
    }
    for (Tycoon::CapacityCueStation& gains : s.menu.capacity.stations) {
        gains.levelUpGain->text = "+12,345$/min";
        gains.openGain->text = "+12,345$/min";
    }
    for (Tycoon::CapacityCueOffice& office : s.menu.capacity.offices) {
        office.capacity->text = "12.3/min - road 8.1";
        office.bottleneck->SetActive(true);
    }
    s.bonus.payRiseText->text = "OFFICE 3 PAY PER CAR +150%";
    s.bonus.payRise->SetActive(true);
    for (auto& rise : s.offices.payRise) {
        rise->text = "PAY PER CAR +150%";
    }
    s.dialogs.welcome.amount->text = "1,234,567$";
    s.dialogs.welcome.detail->text = "2 h 30 min away at 12,345$/min (2 h 00 min paid)";
}

TEST_P(ScreenSizes, EveryShownLabelIsLargeEnoughToRead) {
    // The texts are set once and stay for all cases, as showing a case only switches objects on
    // and off.
    ShowTextsOfALongGame(screens);
    for (const ScreenCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* root = c.show(screens);
        scene.RunFrames(1);
        // Only labels below the returned object are checked, so for a panel that means its card
        // and not the HUD behind it.
        ExpectLegible(*root);
    }
}

// The save banner lies on the screen and covers no part of any screen, but for the
// panels it steps aside for.
TEST_P(ScreenSizes, TheSaveBannerCoversNoPartOfAnyScreenItStaysOver) {
    // The same list goes to the banner and to the checks below, so both agree on which panels it
    // steps aside for.
    const std::vector<Engine::Ref<Engine::SceneObject>> panels = {screens.bonus.root,
                                                                  screens.offices.root};
    const SaveWarning& warning = AddSaveWarning(scene, panels);
    // The fixture has already started the scene and run its frame, so the banner added since needs
    // one of its own before it is measured.
    scene.RunFrames(1);
    const auto& banner = *warning.banner->GetComponent<Engine::RectTransform>();
    // No save has failed here: the test needs only the banner's rectangle, not a message.
    const Engine::Rect shown = banner.ScreenRect();
    EXPECT_TRUE(shown.XMin() >= 0 && shown.YMin() >= 0 && shown.XMax() <= ScreenRect().XMax() &&
                shown.YMax() <= ScreenRect().YMax());
    for (const ScreenCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Cases leave their panels open. Without this, the bonus panel would still be open in
        // every later case, and the condition below would skip the option, exit and welcome back
        // dialogs.
        for (const auto& panel : panels) {
            panel->SetActive(false);
        }
        Engine::SceneObject* root = c.show(screens);
        scene.RunFrames(1);
        // Cases that open one of these panels are left out, because the banner is hidden there and
        // may share their pixels.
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
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs each to be unique, so no shape may be listed twice.
                             // The first becomes "320x640".
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
