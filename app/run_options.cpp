/*
 * Turns argv into a RunOptions by way of CLI11. Options are bound to fields of one local
 * RunOptions, so a field keeps its default unless its option is given, and the validators refuse
 * bad text before it is converted. The window size and the frame count of a screenshot run are
 * settled after parsing. Help and bad input both leave through the exception path; on success
 * exitCode is not touched.
 */
#include "app/run_options.hpp"

#include <CLI/CLI.hpp>
#include <exception>
#include <string>

namespace Tycoon::App {

namespace {

// CLI11 reads an empty string from a validator as acceptance and other text as the error to show.
const CLI::Validator kPositive(
    [](std::string& text) {
        try {
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            // stod stops at the first character it cannot use, so "60s" gives 60 with 2 of 3
            // characters used and is refused. The comparison also turns down zero, negatives and
            // NaN.
            if (used == text.size() && value > 0.0) {
                return std::string();
            }
        } catch (const std::exception&) {
        }
        return "'" + text + "' is not a positive number";
    },
    "POSITIVE");

// "540x960": a width and a height, each from 1 to 16384.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    // A second x ends up in the height part and fails the digit test there: "540x960x2" leaves
    // "960x2".
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto number = [](const std::string& part) -> int {
        // At most five digits keep stoi in range, and the digit test rules out signs and spaces.
        // Zero marks a bad part, since no valid side is zero.
        if (part.empty() || part.size() > 5 ||
            part.find_first_not_of("0123456789") != std::string::npos) {
            return 0;
        }
        const int value = std::stoi(part);
        return value <= 16384 ? value : 0;
    };
    const WindowSize size{number(text.substr(0, x)), number(text.substr(x + 1))};
    if (size.width <= 0 || size.height <= 0) {
        return std::nullopt;
    }
    return size;
}

const CLI::Validator kWindowSize(
    [](std::string& text) {
        return ParseWindowSize(text) ? std::string()
                                     : "'" + text + "' is no window size like 540x960";
    },
    "WIDTHxHEIGHT");

// Frames a screenshot run lasts when --frames is not given.
constexpr std::int64_t kScreenshotFrames = 60;

}  // namespace

std::optional<RunOptions> ParseRunOptions(int argc, char** argv, int& exitCode) {
    RunOptions options;
    CLI::App cli{"Roadside Tycoon: an idle tycoon game. Opens a window, or runs headless."};
    // Must be added before the options that exclude it: excludes() looks the name up among the
    // options already there and throws when it finds none.
    cli.add_flag("--headless", options.headless,
                 "run without a window, as fast as possible, on a virtual clock");
    cli.add_option("--seconds", options.seconds, "stop after this many game seconds")
        ->check(kPositive);
    cli.add_option("--frames", options.frames, "stop after this many frames")->check(kPositive);
    cli.add_option("--seed", options.seed, "seed of the random source (reproducible runs)");
    cli.add_option("--data-dir", options.dataDir,
                   "folder for the save and preferences (default: TYCOON_DATA_DIR, else the "
                   "user's XDG data folder)");
    cli.add_option("--scene", options.scene, "scene to start (see --list-scenes)");
    cli.add_flag("--list-scenes", options.listScenes, "list the scenes and exit");
    cli.add_flag("--autoplay", options.autoplay,
                 "a scripted player plays the game; a summary of the save follows the run");
    cli.add_option("--profile", options.profile,
                   "with --autoplay: active (plays all the time), casual (one minute in ten) "
                   "or idle (one minute an hour, never boosts)")
        ->check(CLI::IsMember({"active", "casual", "idle"}));
    cli.add_option("--record", options.recordDir,
                   "write minutes.csv and events.csv of the run into this folder, every game "
                   "minute");
    cli.add_option("--screenshot", options.screenshot,
                   "write the window's pixels as a PNG after --frames frames (default 60) and "
                   "exit")
        ->excludes("--headless");
    std::string windowSize;
    cli.add_option("--window-size", windowSize,
                   "window size in points, e.g. 1080x1920 (shrunk to fit the display)")
        ->check(kWindowSize)
        ->excludes("--headless");
    cli.add_option("--probe-dir", options.probeDir,
                   "watch this folder for a file 'request' naming a step; then write the "
                   "step's screenshot (STEP.png) and widget map (STEP.json) there")
        ->excludes("--headless");
    cli.add_option("--multisampling", options.multisampling,
                   "smooth edges with 4x multisampling: auto (on unless the OpenGL renderer is "
                   "software, which draws every sample on the CPU), on or off; without it the "
                   "settings' SMOOTH EDGES switch decides, auto until it is switched")
        ->check(CLI::IsMember({"auto", "on", "off"}))
        ->excludes("--headless");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help arrives here as a ParseError too; exit() prints the text that fits and returns the
        // code, 0 for help.
        exitCode = cli.exit(error);
        return std::nullopt;
    }
    // Empty means the option was not given; otherwise kWindowSize has already accepted the text,
    // so this second parse yields a size.
    if (!windowSize.empty()) {
        options.windowSize = ParseWindowSize(windowSize);
    }
    if (options.screenshot && !options.frames) {
        options.frames = kScreenshotFrames;
    }
    return options;
}

}  // namespace Tycoon::App
