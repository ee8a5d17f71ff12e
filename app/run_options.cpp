#include "app/run_options.hpp"

#include <CLI/CLI.hpp>
#include <exception>
#include <string>

namespace Tycoon::App {

namespace {

const CLI::Validator kPositive(
    [](std::string& text) {
        try {
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            if (used == text.size() && value > 0.0) {
                return std::string();
            }
        } catch (const std::exception&) {
        }
        return "'" + text + "' is not a positive number";
    },
    "POSITIVE");

// Frames a screenshot run lasts when --frames is not given.
constexpr std::int64_t kScreenshotFrames = 60;

}  // namespace

std::optional<RunOptions> ParseRunOptions(int argc, char** argv, int& exitCode) {
    RunOptions options;
    CLI::App cli{"Roadside Tycoon: an idle tycoon game. Opens a window, or runs headless."};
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
    cli.add_option("--screenshot", options.screenshot,
                   "write the window's pixels as a PNG after --frames frames (default 60) and "
                   "exit")
        ->excludes("--headless");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        exitCode = cli.exit(error);
        return std::nullopt;
    }
    if (options.screenshot && !options.frames) {
        options.frames = kScreenshotFrames;
    }
    return options;
}

}  // namespace Tycoon::App
