#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/windowed/child_process.hpp"
#include "tests/app/windowed/virtual_display.hpp"

namespace WindowedTest {

using Json = nlohmann::json;

struct GameRun {
    std::string scene;  // empty: the game's default scene
    int width = 540;
    int height = 960;
    std::filesystem::path dataDir;
    // Screenshots (STEP.png), widget maps (STEP.json) and logs go there.
    std::filesystem::path outputDir;
};

// The game in a window on a display of its own, driven as a person would: the pointer
// moved to a widget's centre and clicked, keys pressed. After each step the game writes a
// screenshot and its widget map on request (--probe-dir), which the test reads.
class GameWindow {
public:
    // How long one answer of the game may take (software OpenGL, sanitizers).
    static constexpr std::chrono::seconds kPatience{120};

    explicit GameWindow(const GameRun& run);
    ~GameWindow();

    // A screenshot and widget map of the current frame, named after the step.
    Json Shot(const std::string& step);
    // Shots named after the step until `done` holds for the map; fails the test (and
    // returns the last map) when it does not within kPatience.
    Json WaitFor(const std::string& step, const std::function<bool(const Json&)>& done);
    // Moves the pointer to the centre of the widget and clicks, `times` times in a quick
    // burst. The widget must be shown, pressable and on top at its centre.
    void Click(const Json& map, const std::string& path, int times = 1);
    // Presses and releases a key (X key names: "Escape").
    void Key(const std::string& key);
    // Takes the window off the screen, as minimising does, and puts it back.
    void Hide();
    void Show();
    // Ends the game as closing the window does; returns its exit code.
    int Close();
    // Waits for the game to end by itself (kPatience at most); returns its exit code.
    int WaitForEnd();

    const std::filesystem::path& Output() const { return run_.outputDir; }
    std::string LogTail() const;

private:
    std::string Xdotool(const std::vector<std::string>& arguments);
    std::string FindWindow();

    GameRun run_;
    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<ChildProcess> game_;
    std::string window_;
};

// The widget whose path is `path` or ends with "/" + `path` (an active one if there are
// several), or null.
const Json* FindWidget(const Json& map, const std::string& path);
// The text of the label at that path, or "" when there is none.
std::string TextOf(const Json& map, const std::string& path);
bool IsShown(const Json& map, const std::string& path);

}  // namespace WindowedTest
