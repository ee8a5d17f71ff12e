// The game in a window, played with the mouse and the keyboard as a person would: start,
// open a station, level it up, boost, take the free coins, look at the offices, open bonus
// boxes, switch a setting, then back out with Escape and leave through the exit dialog.
// Each step's effect is read from the screen's widget map; the save is read at the end.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/windowed/game_widgets.hpp"
#include "tests/app/windowed/game_window.hpp"
#include "tests/app/windowed/save_record.hpp"
#include "tests/app/windowed/windowed_play.hpp"

namespace {

using namespace WindowedTest;

constexpr const char* kLevelUp = "Slot 2/Level up area/Level up button";
constexpr const char* kLevel = "Slot 2/Level";
constexpr const char* kBoost = "Boost/Boost button";
constexpr const char* kMeter = "Boost/Meter";
constexpr const char* kCooldown = "Free coin button/Cooldown";
constexpr const char* kOffices = "Office button";
constexpr const char* kOfficeScreen = "Office screen";
constexpr const char* kOfficeClose = "Office screen/Card/Close";
constexpr const char* kGetBoxes = "Office screen/Card/Unlock";
constexpr const char* kBonusPanel = "Bonus panel";
constexpr const char* kBonusClose = "Bonus panel/Card/Close";
// A prefix: the box number is appended, as in kBox + "1". It is a std::string so that + joins the
// text.
const std::string kBox = "Bonus panel/Card/Boxes/Box ";
constexpr const char* kOptions = "Option button";
constexpr const char* kOptionPanel = "Option panel";
constexpr const char* kSound = "Option panel/Card/SOUND/Switch";
constexpr const char* kExitDialog = "Exit dialog";

// A player who has saved up for a second station.
constexpr std::int64_t kSavedCoins = 5000;
// The prices and the gift serve as bounds on the coin label rather than exact sums, since cars may
// pay between two shots.
constexpr std::int64_t kOpenPrice = 2000;
constexpr std::int64_t kLevelTwoPrice = 100;
constexpr std::int64_t kFirstFreeCoins = 300;

// The number in a label such as "4,000$" (-1 when there is none).
std::int64_t NumberIn(const std::string& text) {
    // Keeps the digits and drops everything else, so "4,000$" becomes "4000" and then 4000. A
    // minus sign or a decimal point is dropped too, which suits whole, non-negative amounts only.
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

// A missing coin label gives -1, which no real amount can equal.
std::int64_t Coins(const Json& map) {
    return NumberIn(TextOf(map, kCoins));
}

// Checks the same three flags that Click asserts, and treats a missing widget as not pressable.
// Waiting for this before a click keeps the click from failing on a widget that is still appearing
// or covered.
bool Pressable(const Json& map, const std::string& path) {
    const Json* widget = FindWidget(map, path);
    return widget != nullptr && (*widget)["active"].get<bool>() &&
           (*widget)["interactable"].get<bool>() && (*widget)["hit"].get<bool>();
}

auto PressableNow(const std::string& path) {
    return [path](const Json& map) { return Pressable(map, path); };
}

// Also true when the widget is not in the map at all, so a misspelt path would end the wait at
// once.
auto Hidden(const std::string& path) {
    return [path](const Json& map) { return !IsShown(map, path); };
}

auto Shown(const std::string& path) {
    return [path](const Json& map) { return IsShown(map, path); };
}

class GameClicks : public WindowedPlay {};

// One long session in which each wait hands its map to the next click or check. The steps build on
// each other: the station must be opened before it can be levelled up, and the keys must be spent
// before the bonus panel can be closed.
TEST_P(GameClicks, PlaysTheMainStepsWithMouseAndKeys) {
    const WindowSize size = GetParam();
    const auto out = FreshOutput("game", size);
    Json record = ReadSave(out / "data");
    record["Coin"]["Value"] = kSavedCoins;
    // The record must be in place before the game starts, as the first check expects these coins
    // on the label.
    WriteSave(out / "data", record);
    GameWindow game({"", size.width, size.height, out / "data", out});

    Json map = game.WaitFor("01-start", PressableNow(kStart));
    // WaitFor only records a failure when it times out and then returns its last map. The fatal
    // assertion stops the test here instead of playing on without a start button.
    ASSERT_TRUE(Pressable(map, kStart)) << "the game scene shows no start button";
    EXPECT_EQ(Coins(map), kSavedCoins);

    game.Click(map, kStart);
    map = game.WaitFor("02-started", Hidden(kStart));
    ASSERT_FALSE(IsShown(map, kStart));

    map = game.WaitFor("03-second-station-offered", PressableNow(kOpen));
    game.Click(map, kOpen);
    map = game.WaitFor("04-station-opened", Hidden(kClosedCover));
    EXPECT_FALSE(IsShown(map, kClosedCover));
    // At most 5,000 - 2,000 + 300 = 3,300: the price must be gone, with 300 coins of room for what
    // came in meanwhile.
    EXPECT_LE(Coins(map), kSavedCoins - kOpenPrice + kFirstFreeCoins);

    map = game.WaitFor("05-level-up-offered", PressableNow(kLevelUp));
    EXPECT_EQ(TextOf(map, kLevel), "LEVEL.1");
    game.Click(map, kLevelUp);
    map = game.WaitFor("06-levelled-up",
                       [](const Json& m) { return TextOf(m, kLevel) == "LEVEL.2"; });
    EXPECT_EQ(TextOf(map, kLevel), "LEVEL.2");

    // Six clicks in one burst, 60 ms apart; any fill above zero in the meter counts as boosted.
    game.Click(map, kBoost, 6);
    map = game.WaitFor("07-boosted", [](const Json& m) {
        const Json* meter = FindWidget(m, kMeter);
        return meter != nullptr && meter->value("fill", 0.0) > 0.0;
    });
    EXPECT_GT(FindWidget(map, kMeter)->value("fill", 0.0), 0.0);

    map = game.WaitFor("08-free-coins-ready", PressableNow(kFreeCoins));
    // Taken from the very map the click uses, so the comparison below spans just the gift and
    // whatever cars pay meanwhile.
    const std::int64_t before = Coins(map);
    game.Click(map, kFreeCoins);
    map = game.WaitFor("09-free-coins-taken", Shown(kCooldown));
    EXPECT_TRUE(IsShown(map, kCooldown));
    EXPECT_GE(Coins(map), before + kFirstFreeCoins);

    game.Click(map, kOffices);
    map = game.WaitFor("10-offices", PressableNow(kOfficeClose));
    EXPECT_TRUE(IsShown(map, kOfficeScreen));
    game.Click(map, kOfficeClose);
    map = game.WaitFor("11-offices-closed", Hidden(kOfficeScreen));

    // The office screen's reward opens the bonus boxes with three keys: one box a key.
    game.Click(map, kOffices);
    map = game.WaitFor("12-offices-again", PressableNow(kGetBoxes));
    game.Click(map, kGetBoxes);
    map = game.WaitFor("13-bonus-boxes", PressableNow(kBox + "1"));
    EXPECT_FALSE(IsShown(map, kOfficeScreen));
    EXPECT_FALSE(IsShown(map, kBonusClose)) << "the panel closes only once the keys are spent";
    for (int box = 1; box <= 3; ++box) {
        const std::string path = kBox + std::to_string(box);
        game.Click(map, path);
        // The step number continues from 13, so boxes 1 to 3 give steps 14, 15 and 16, ahead of
        // "17-keys-spent".
        map = game.WaitFor(std::to_string(13 + box) + "-box-" + std::to_string(box) + "-opened",
                           Hidden(path + "/Closed box"));
        EXPECT_FALSE(IsShown(map, path + "/Closed box"));
        // The default is true, so a widget without the flag fails the check instead of passing as
        // spent.
        EXPECT_FALSE(FindWidget(map, path)->value("interactable", true)) << path;
    }
    map = game.WaitFor("17-keys-spent", PressableNow(kBonusClose));
    EXPECT_TRUE(IsShown(map, kBox + "4/Closed box")) << "a box without a key stays shut";
    game.Click(map, kBonusClose);
    map = game.WaitFor("18-bonus-closed", Hidden(kBonusPanel));

    game.Click(map, kOptions);
    map = game.WaitFor("19-settings", PressableNow(kSound));
    // The switch's starting state is read, not assumed; the wait below only asks for the opposite.
    const bool soundOn = FindWidget(map, kSound)->value("on", false);
    game.Click(map, kSound);
    map = game.WaitFor("20-sound-switched", [soundOn](const Json& m) {
        // With soundOn as the default, a map that lacks the "on" value counts as not switched yet
        // and the wait goes on.
        return FindWidget(m, kSound)->value("on", soundOn) != soundOn;
    });

    // Escape works in two stages: the first press closes the open panel and must not bring up the
    // exit dialog, the second one asks to leave.
    game.Key("Escape");
    map = game.WaitFor("21-escape-closes-settings", Hidden(kOptionPanel));
    EXPECT_FALSE(IsShown(map, kExitDialog));
    game.Key("Escape");
    map = game.WaitFor("22-escape-asks-to-leave", PressableNow(kLeave));
    EXPECT_TRUE(IsShown(map, kExitDialog));

    game.Click(map, kLeave);
    EXPECT_EQ(game.WaitForEnd(), 0) << game.LogTail();
    // Exit code 0 alone does not show how the game ended, so the log must name the quit as well.
    // LogTail covers only the last 4,000 characters, so the entry has to be near the end.
    EXPECT_NE(game.LogTail().find("(quit)"), std::string::npos) << game.LogTail();

    const Json saved = ReadSave(out / "data");
    // The saved value is one below the level on the label: LEVEL.2 is stored as 1.
    EXPECT_EQ(saved["Step2"]["Value"], 1) << "the second station, opened and at level 2";
    EXPECT_EQ(saved["AdCount"]["Value"], 1) << "the free coins taken once";
    // At least 5,000 - 2,000 - 100 + 300 = 3,200; income from cars can only raise it.
    EXPECT_GE(saved["Coin"]["Value"].get<std::int64_t>(),
              kSavedCoins - kOpenPrice - kLevelTwoPrice + kFirstFreeCoins);
}

INSTANTIATE_TEST_SUITE_P(Portrait, GameClicks, ::testing::ValuesIn(kPlaySizes), SizeName);

}  // namespace
