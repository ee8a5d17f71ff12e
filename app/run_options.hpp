#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Tycoon::App {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the command line asked for.
struct RunOptions {
    bool headless = false;
    std::optional<double> seconds;  // length of the run in game seconds
    std::optional<std::int64_t> frames;
    std::optional<std::uint32_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::string scene;  // empty: the default scene
    bool listScenes = false;
    // A scripted player plays the game and a summary follows the run.
    bool autoplay = false;
    // How often the scripted player is at the game: "active", "casual" or "idle".
    std::string profile = "active";
    // Folder the run's minute-by-minute record is written to (see PlayRecorder).
    std::optional<std::filesystem::path> recordDir;
    // Writes the window's pixels there after the last frame of the run.
    std::optional<std::filesystem::path> screenshot;
    std::optional<WindowSize> windowSize;  // points
    // Folder watched for screenshot requests (see ScreenProbe).
    std::optional<std::filesystem::path> probeDir;
    // The window's multisampling: "auto" (off on a software renderer), "on" or "off";
    // nothing: the option panel's choice, auto until the player makes one.
    std::optional<std::string> multisampling;
};

// Parses the command line. Returns nothing when the program should exit at once (help, or
// a bad option, already reported), with the exit code in `exitCode`.
std::optional<RunOptions> ParseRunOptions(int argc, char** argv, int& exitCode);

}  // namespace Tycoon::App
