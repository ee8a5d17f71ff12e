/*
 * Plays one run of the game on a private virtual display and reads its frame figures from the
 * report line in its log. The steps depend on each other: the save is imported before the game
 * starts, the display exists before the game is pointed at it, and the log is read after Stop has
 * returned. A failed import, a nonzero exit or a missing report line ends in an exception.
 */
#include "bench/support/windowed_game.hpp"

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "tests/app/windowed/child_process.hpp"
#include "tests/app/windowed/virtual_display.hpp"
#include "tests/support/temp_folder.hpp"

namespace Tycoon::Bench {

namespace {

// Room around the window on the virtual screen, so the window is not shrunk to fit.
constexpr int kScreenMargin = 120;
constexpr std::chrono::minutes kPatience{10};

// A file that can't be opened gives an empty string, which then fails the report match in
// RunGameInWindow.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

WindowedRun RunGameInWindow(std::vector<std::string> arguments, int width, int height,
                            const std::optional<std::filesystem::path>& save) {
    // Declared first so that it is destroyed last, after the game and the display whose logs it
    // holds.
    const Engine::Testing::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    if (save) {
        int code = 0;
        WindowedTest::RunCommand(
            {TYCOON_SAVE_TOOL, "import", save->string(), "--data-dir", data.string()}, {}, code);
        if (code != 0) {
            throw std::runtime_error("tycoon-save could not import " + save->string());
        }
    }
    const WindowedTest::VirtualDisplay display(width + kScreenMargin, height + kScreenMargin,
                                               folder.Path() / "xvfb.log");
    // The caller's arguments end up between the window size and the data folder: `--window-size
    // 540x960 --autoplay ... --data-dir <folder>/data`.
    arguments.insert(arguments.begin(), {TYCOON_BINARY, "--window-size",
                                         std::to_string(width) + "x" + std::to_string(height)});
    arguments.insert(arguments.end(), {"--data-dir", data.string()});
    const std::filesystem::path log = folder.Path() / "game.log";
    const auto start = std::chrono::steady_clock::now();
    WindowedTest::ChildProcess game(arguments,
                                    {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"}, log);
    const int code = game.Stop(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience));
    // Used only in the error message; the result's seconds come from the game's own report.
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string output = ReadAll(log);
    // "window: N frames drawn in S s (F per second), D draw calls per frame (M of meshes),
    // C CPU-ms per frame"
    static const std::regex report(
        R"(window: (\d+) frames drawn in ([\d.]+) s \(([\d.]+) per second\), ([\d.]+) draw )"
        R"(calls per frame \(([\d.]+) of meshes\), ([\d.]+) CPU-ms per frame)");
    // The matches point into `output`, which must stay alive and unchanged until the numbers are
    // parsed.
    std::smatch found;
    if (code != 0 || !std::regex_search(output, found, report)) {
        throw std::runtime_error("the game in a window failed (exit " + std::to_string(code) +
                                 ", " + std::to_string(wall) + " s); its output:\n" + output);
    }
    WindowedRun run;
    run.framesDrawn = std::stod(found[1]);
    run.seconds = std::stod(found[2]);
    run.framesPerSecond = std::stod(found[3]);
    run.drawCallsPerFrame = std::stod(found[4]);
    run.meshDrawsPerFrame = std::stod(found[5]);
    run.cpuMsPerFrame = std::stod(found[6]);
    // CPU ms per frame times frames per second is CPU ms per wall second, and 1000 of those are
    // 100 %. So 5 ms at 60 frames per second is 300 ms, or 30 %.
    run.cpuPercent = run.cpuMsPerFrame * run.framesPerSecond / 10.0;
    return run;
}

}  // namespace Tycoon::Bench
