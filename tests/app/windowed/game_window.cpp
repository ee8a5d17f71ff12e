/*
 * Runs the game on a virtual X display, acts on it through xdotool and learns what it shows
 * through files in the output folder. The constructor starts the display, then the game, then
 * looks up the window that later mouse and key calls address. Shot writes a request file and polls
 * for the widget map that answers it, and WaitFor repeats Shot until a condition holds. Such a map
 * goes to Click, which turns a widget path into a pixel position, and to the free functions at the
 * end, which search it.
 */
#include "tests/app/windowed/game_window.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace WindowedTest {

namespace fs = std::filesystem;

namespace {

// Room around the window on the virtual screen, so the window is not shrunk to fit.
constexpr int kScreenMargin = 120;
constexpr std::chrono::milliseconds kPollInterval{50};

// A file that cannot be opened gives an empty string, so a log can be asked for before it exists.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool BeforeDeadline(std::chrono::steady_clock::time_point deadline) {
    return std::chrono::steady_clock::now() < deadline;
}

}  // namespace

// The order is fixed: the game needs the display's name in DISPLAY, and the window can be found
// once the game runs. If FindWindow throws, the members already made are destroyed in reverse
// order, the game before its display.
GameWindow::GameWindow(const GameRun& run) : run_(run) {
    fs::create_directories(run_.outputDir);
    // A 540x960 window gets a 660x1080 screen.
    display_ = std::make_unique<VirtualDisplay>(
        run_.width + kScreenMargin, run_.height + kScreenMargin, run_.outputDir / "xvfb.log");
    std::vector<std::string> argv = {TYCOON_EXECUTABLE,
                                     "--seed",
                                     "11",
                                     "--window-size",
                                     std::to_string(run_.width) + "x" + std::to_string(run_.height),
                                     "--data-dir",
                                     run_.dataDir.string(),
                                     "--probe-dir",
                                     run_.outputDir.string()};
    if (!run_.scene.empty()) {
        argv.insert(argv.end(), {"--scene", run_.scene});
    }
    // These go over the test's own environment. The dummy audio driver lets SDL run on a machine
    // without a sound device.
    std::vector<std::string> env = {"DISPLAY=" + display_->Name(), "SDL_AUDIODRIVER=dummy",
                                    "LSAN_OPTIONS=suppressions=" TYCOON_DRIVER_LSAN_SUPPRESSIONS};
    // With no preload set, the entry is left out, so the game keeps whatever LD_PRELOAD the test
    // itself was started with.
    if (const std::string preload = TYCOON_CHILD_PRELOAD; !preload.empty()) {
        env.push_back("LD_PRELOAD=" + preload);
    }
    game_ = std::make_unique<ChildProcess>(argv, env, run_.outputDir / "game.log");
    window_ = FindWindow();
}

// The game goes first, so that its display is still there while it shuts down.
GameWindow::~GameWindow() {
    game_.reset();
    display_.reset();
}

// The cut counts bytes, so the first line after the dots may be a partial one.
std::string GameWindow::LogTail() const {
    const std::string log = ReadAll(run_.outputDir / "game.log");
    constexpr size_t kTail = 4000;
    return log.size() > kTail ? "..." + log.substr(log.size() - kTail) : log;
}

std::string GameWindow::Xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    int code = 0;
    std::string output = RunCommand(argv, {"DISPLAY=" + display_->Name()}, code);
    // A search that finds no window also exits with an error, which is normal while the game is
    // starting. For other commands the failure is recorded, but the test goes on.
    if (code != 0 && arguments.front() != "search") {
        ADD_FAILURE() << "xdotool " << arguments.front() << " failed with " << code;
    }
    return output;
}

// Stops early when the game has ended, so a crash at start is reported without waiting out
// kPatience. The first id is taken if the search prints several.
std::string GameWindow::FindWindow() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (BeforeDeadline(deadline) && game_->Running()) {
        std::istringstream ids(Xdotool({"search", "--name", "^Roadside Tycoon$"}));
        std::string id;
        if (ids >> id) {
            return id;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    throw std::runtime_error("the game's window did not appear; its log:\n" + LogTail());
}

// Steps may reuse a name, as WaitFor does, so the old map is removed first; otherwise it would
// pass for the new answer. Throws when the game ends or kPatience runs out.
Json GameWindow::Shot(const std::string& step) {
    const fs::path map = run_.outputDir / (step + ".json");
    fs::remove(map);
    const fs::path request = run_.outputDir / "request";
    { std::ofstream(run_.outputDir / "request.partial") << step << "\n"; }
    // Renaming makes the request appear with its full text, so the game cannot read a half-written
    // step name.
    fs::rename(run_.outputDir / "request.partial", request);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!fs::exists(map)) {
        // Running() comes before ExitCode() because it is the call that reaps the game and stores
        // the code.
        if (!game_->Running()) {
            throw std::runtime_error("the game ended (exit " + std::to_string(game_->ExitCode()) +
                                     ") before step '" + step + "'; its log:\n" + LogTail());
        }
        if (!BeforeDeadline(deadline)) {
            throw std::runtime_error("no screenshot for step '" + step + "' within " +
                                     std::to_string(kPatience.count()) + " s; the log:\n" +
                                     LogTail());
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    // The map is parsed as soon as its name exists, so the game must have it complete by then.
    return Json::parse(ReadAll(map));
}

// At least one shot is taken, and the condition is tested before the deadline, so a map that
// arrives late but fits still passes. Every round overwrites the same step's files, which leaves
// the last state on disk.
Json GameWindow::WaitFor(const std::string& step, const std::function<bool(const Json&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    Json map = Shot(step);
    while (!done(map)) {
        if (!BeforeDeadline(deadline)) {
            ADD_FAILURE() << "step '" << step << "' did not show its effect within "
                          << kPatience.count() << " s; see " << (run_.outputDir / step).string()
                          << ".png and .json";
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
        map = Shot(step);
    }
    return map;
}

// A failed ASSERT leaves this method but not the calling test, which carries on without the click.
void GameWindow::Click(const Json& map, const std::string& path, int times) {
    const Json* widget = FindWidget(map, path);
    ASSERT_NE(widget, nullptr) << "no widget '" << path << "' on screen";
    ASSERT_TRUE((*widget)["active"].get<bool>()) << path << " is hidden";
    ASSERT_TRUE((*widget)["interactable"].get<bool>()) << path << " cannot be pressed";
    ASSERT_TRUE((*widget)["hit"].get<bool>()) << path << " is covered at its centre";
    const Json& r = (*widget)["rect"];
    // The centre in window pixels: x 150 with width 240 gives 270. With --window, xdotool counts
    // from the window's corner, so the map's numbers need no shift.
    const auto x = std::lround(r["x"].get<double>() + r["w"].get<double>() / 2);
    const auto y = std::lround(r["y"].get<double>() + r["h"].get<double>() / 2);
    Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click",
             "--repeat", std::to_string(times), "--delay", "60", "1"});
}

void GameWindow::Key(const std::string& key) {
    // Focus is set in the same call, since a key goes to the window that has the focus.
    Xdotool({"windowfocus", window_, "key", key});
}

void GameWindow::Hide() {
    // With --sync the call returns after the window is really unmapped, so the caller can rely on
    // it being hidden.
    Xdotool({"windowunmap", "--sync", window_});
}

void GameWindow::Show() {
    Xdotool({"windowmap", "--sync", window_});
}

int GameWindow::Close() {
    // SDL turns the terminate signal into the same quit event as closing the window.
    return game_->Stop(std::chrono::milliseconds(0));
}

int GameWindow::WaitForEnd() {
    return game_->Stop(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience));
}

// The result points into `map`, which must outlive it. "Card/Yes" matches "Exit dialog/Card/Yes"
// but not "BigCard/Yes", because a slash must come before the matched end.
const Json* FindWidget(const Json& map, const std::string& path) {
    const Json* found = nullptr;
    for (const Json& widget : map["widgets"]) {
        const std::string p = widget["path"].get<std::string>();
        const bool matches =
            p == path ||
            (p.size() > path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0 &&
             p[p.size() - path.size() - 1] == '/');
        // The first match is kept even if hidden, and the first active one replaces it and ends
        // the search.
        if (matches && (found == nullptr || widget["active"].get<bool>())) {
            found = &widget;
            if (widget["active"].get<bool>()) {
                break;
            }
        }
    }
    return found;
}

// A hidden label still gives its text, so use IsShown as well where visibility matters.
std::string TextOf(const Json& map, const std::string& path) {
    const Json* widget = FindWidget(map, path);
    return widget != nullptr && widget->contains("text") ? (*widget)["text"].get<std::string>()
                                                         : std::string();
}

// False for a hidden widget and for one that is not in the map at all, so a mistyped path also
// counts as not shown.
bool IsShown(const Json& map, const std::string& path) {
    const Json* widget = FindWidget(map, path);
    return widget != nullptr && (*widget)["active"].get<bool>();
}

}  // namespace WindowedTest
