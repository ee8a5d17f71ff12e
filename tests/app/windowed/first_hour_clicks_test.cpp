// A new player's first hour in a window, with real mouse clicks: the guide's steps from
// START to the first opening and on through the offices and the boost, a tap the coins cannot pay
// (a shake and "Not enough coins", nothing bought), the burst of a level-up, and the welcome-back
// dialog after a save made three hours ago, at every window shape the screens must hold.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/services/preference_store.hpp"
#include "tests/app/windowed/game_widgets.hpp"
#include "tests/app/windowed/game_window.hpp"
#include "tests/app/windowed/save_record.hpp"
#include "tests/app/windowed/windowed_play.hpp"
#include "tests/support/shown_number.hpp"

namespace {

using namespace WindowedTest;
using Engine::Testing::ShownNumber;

constexpr const char* kHint = "Guide/Hint/Text";
constexpr const char* kArrow = "Guide/Arrow";
constexpr const char* kLevelUp = "Slot 1/Level up area/Level up button";
constexpr const char* kBought = "Slot 1/Bought";
constexpr const char* kShortNote = "Slot 2/Short of coins";
constexpr const char* kWelcome = "Welcome back dialog";
constexpr const char* kWelcomeAmount = "Welcome back dialog/Card/Earned/Amount";
constexpr const char* kWelcomeDetail = "Welcome back dialog/Card/Detail";
constexpr const char* kCollect = "Welcome back dialog/Card/Collect";
constexpr const char* kOfficeClose = "Office screen/Card/Close";

// The preference entries of the guide and of the last save's time and rate.
constexpr const char* kGuideEntry = "Roadside TycoonGuide";
constexpr const char* kAwayEntry = "savedata.away";

// TextOf gives an empty text while the hint is absent, so a wait with this predicate keeps polling
// instead of failing at once.
auto HintIs(const std::string& hint) {
    return [hint](const Json& map) { return TextOf(map, kHint) == hint; };
}

// Looks at the active flag alone. A widget can be shown and still be covered or not pressable,
// which Click then reports through its own assertions.
auto Shown(const std::string& path) {
    return [path](const Json& map) { return IsShown(map, path); };
}

// Needs a screen where Escape brings up the exit dialog, so close any open panel first. It returns
// only after the process has ended, which lets the caller read the save and the preferences
// without the game still writing them.
void Leave(GameWindow& game, const std::string& step) {
    game.Key("Escape");
    const Json map = game.WaitFor(step, [](const Json& m) { return IsShown(m, kLeave); });
    game.Click(map, kLeave);
    EXPECT_EQ(game.WaitForEnd(), 0) << game.LogTail();
}

class FirstHour : public WindowedPlay {};

TEST_P(FirstHour, TheGuideLeadsThroughTheFirstStepsAndARefusedTapBuysNothing) {
    const WindowSize size = GetParam();
    const auto out = FreshOutput("first-hour", size);
    {
        GameWindow game({"", size.width, size.height, out / "data", out / "poor"});
        Json map = game.WaitFor("01-guide-at-start", HintIs("TAP START TO OPEN THE ROAD"));
        EXPECT_TRUE(IsShown(map, kArrow));
        const std::string coins = TextOf(map, kCoins);

        game.Click(map, kOpen);
        map = game.WaitFor("02-not-enough-coins", Shown(kShortNote));
        EXPECT_EQ(TextOf(map, kShortNote + std::string("/Note")), "Not enough coins");
        EXPECT_EQ(TextOf(map, kCoins), coins);
        EXPECT_TRUE(IsShown(map, kClosedCover));
        Leave(game, "03-leaving");
    }
    Json record = ReadSave(out / "data");
    EXPECT_EQ(record["Step2"]["Value"], -1) << "the refused tap opened nothing";
    EXPECT_EQ(record["Coin"]["Value"], 0) << "and took no coins";

    // Rich now: each step of the guide can be paid.
    record["Coin"]["Value"] = 1'000'000;
    WriteSave(out / "data", record);
    GameWindow game({"", size.width, size.height, out / "data", out / "rich"});
    Json map = game.WaitFor("04-guide-start", HintIs("TAP START TO OPEN THE ROAD"));
    game.Click(map, kStart);
    map = game.WaitFor("05-guide-free-gift", HintIs("TAP THE GIFT FOR FREE COINS"));
    game.Click(map, kFreeCoins);
    map = game.WaitFor("06-guide-level-up", HintIs("LEVEL UP: CARS ARE SERVED FASTER"));
    game.Click(map, kLevelUp);
    map = game.WaitFor("07-level-up-reward", Shown(kBought));
    EXPECT_EQ(TextOf(map, "Slot 1/Level"), "LEVEL.2");
    map = game.WaitFor("08-guide-open", HintIs("OPEN A STATION: MORE CARS PAY"));
    game.Click(map, kOpen);
    // Then once through the rest of the game.
    map = game.WaitFor("09-guide-office-2", HintIs("OFFICE 2 SERVES THE CARS NEXT"));
    EXPECT_FALSE(IsShown(map, kClosedCover));
    game.Click(map, "Office tabs/Office tab 2");
    map = game.WaitFor("10-guide-office-3", HintIs("OFFICE 3 SERVES THE LAST STOPS"));
    game.Click(map, "Office tabs/Office tab 3");
    map = game.WaitFor("11-guide-offices", HintIs("OFFICES: FINDS BRING NEW LOOKS"));
    game.Click(map, "Office button");
    map = game.WaitFor("12-offices", [](const Json& m) { return IsShown(m, kOfficeClose); });
    game.Click(map, kOfficeClose);
    map = game.WaitFor("13-guide-boost", [](const Json& m) {
        return !IsShown(m, "Office screen") &&
               TextOf(m, kHint) == "TAP BOOST: STATIONS WORK FASTER";
    });
    game.Click(map, "Boost/Boost button");
    // Left: the drone and its keys, which wait for a drone in the sky.
    map = game.WaitFor("14-guide-waits-for-the-drone", [](const Json& m) {
        return !IsShown(m, "Guide") || TextOf(m, kHint) == "TAP THE FLYING DRONE FOR A KEY";
    });
    Leave(game, "15-leaving");
    EXPECT_EQ(Engine::PreferenceStore(out / "data" / Engine::PreferenceStore::kFileName)
                  .GetString(kGuideEntry, ""),
              "On 1111111100");
}

INSTANTIATE_TEST_SUITE_P(Portrait, FirstHour, ::testing::ValuesIn(kPlaySizes), SizeName);

// Every window shape the screens must hold, portrait and landscape.
constexpr WindowSize kShapes[] = {{540, 960}, {1080, 1920}, {1280, 720}, {800, 900}, {2560, 1440}};

// Every shown element lies in the window.
void ExpectOnScreen(const Json& map, const std::string& step) {
    // Widget rectangles are compared directly with the map's own screen size, so both must be in
    // the same units.
    const double w = map["screen"]["w"].get<double>(), h = map["screen"]["h"].get<double>();
    for (const Json& widget : map["widgets"]) {
        // Hidden widgets are skipped, and so is each path that begins with "World labels":
        // find(...) == 0 is a prefix test.
        if (!widget["active"].get<bool>() ||
            widget["path"].get<std::string>().find("World labels") == 0) {
            continue;
        }
        const Json& r = widget["rect"];
        const double x = r["x"].get<double>(), y = r["y"].get<double>();
        // One unit of slack on each side absorbs rounding: in a window 540 wide, a left edge of -1
        // and a right edge of 541 still pass.
        EXPECT_TRUE(x >= -1 && y >= -1 && x + r["w"].get<double>() <= w + 1 &&
                    y + r["h"].get<double>() <= h + 1)
            << step << ": " << widget["path"].get<std::string>() << " is off screen";
    }
}

class WelcomeBack : public WindowedPlay {};

TEST_P(WelcomeBack, ASaveFromThreeHoursAgoPaysTwoHoursOfTheRoadsModelledRate) {
    const WindowSize size = GetParam();
    const auto out = FreshOutput("welcome-back", size);
    Json record = ReadSave(out / "data");
    record["Coin"]["Value"] = 1000;
    WriteSave(out / "data", record);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    {
        Engine::PreferenceStore store(out / "data" / Engine::PreferenceStore::kFileName);
        store.SetString(kGuideEntry, "Done");
        // A session too short for a car to reach the road's end measured nothing; the road's
        // stations still earn while the game is closed. Three hours ago: the cap pays two.
        store.SetString(kAwayEntry, Json{{"savedAt", now - std::int64_t{3} * 3600},
                                         {"carsPerMinute", 0.0},
                                         {"payPerCar", 0}}
                                        .dump());
    }
    GameWindow game({"", size.width, size.height, out / "data", out});
    Json map = game.WaitFor("01-welcome-back", Shown(kCollect));
    const std::string detail = TextOf(map, kWelcomeDetail);
    const std::string prefix = "3 h 00 min away at ";
    const std::string suffix = "$/min (2 h 00 min paid)";
    ASSERT_EQ(detail.rfind(prefix, 0), 0u) << detail;
    ASSERT_GT(detail.size(), prefix.size() + suffix.size()) << detail;
    ASSERT_EQ(detail.substr(detail.size() - suffix.size()), suffix) << detail;
    const std::int64_t rate =
        ShownNumber(detail.substr(prefix.size(), detail.size() - prefix.size() - suffix.size()));
    const std::int64_t paid = ShownNumber(TextOf(map, kWelcomeAmount));
    EXPECT_GT(rate, 0);
    EXPECT_NEAR(static_cast<double>(paid), 120.0 * static_cast<double>(rate), 120.0);
    EXPECT_EQ(ShownNumber(TextOf(map, kCoins)), 1000 + paid);
    ExpectOnScreen(map, "welcome back");
    game.Click(map, kCollect);
    map = game.WaitFor("02-collected", [](const Json& m) { return !IsShown(m, kWelcome); });
    ExpectOnScreen(map, "start screen");
    game.Click(map, "Option button");
    map = game.WaitFor("03-settings", Shown("Option panel/Card/GUIDE/Switch"));
    ExpectOnScreen(map, "settings");
    game.Key("Escape");
    game.WaitFor("04-settings-closed", [](const Json& m) { return !IsShown(m, "Option panel"); });
    Leave(game, "05-leaving");
    EXPECT_GE(ReadSave(out / "data")["Coin"]["Value"].get<std::int64_t>(), 1000 + paid);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WelcomeBack, ::testing::ValuesIn(kShapes), SizeName);

}  // namespace
