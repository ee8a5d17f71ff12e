// tycoon-art: draws the game's pictures and synthesises its sounds into the assets folder.
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/log/console_stream.hpp"
#include "tools/art/reward_atlas.hpp"
#include "tools/art/sounds.hpp"
#include "tools/art/ui_atlas.hpp"
#include "tools/art/wav.hpp"

namespace {

// Reports failure only by exceptions, which main turns into exit code 1. Files are written step by
// step and nothing is rolled back, so a failure in the UI atlas leaves the finished reward atlas
// on disk.
int Run(const std::filesystem::path& workbook, const std::filesystem::path& out,
        const std::filesystem::path& fontFile) {
    // The font is loaded once and the workbook is read before the first write, so a failure in
    // either leaves the output folder untouched.
    const Art::Font font(fontFile);
    const std::vector<std::string> bestPrice = Art::BestPriceImages(workbook);
    const auto reward = Art::DrawRewardAtlas(font, bestPrice);
    Art::WriteAtlas(out / "Atlas", "Reward", reward);
    std::cout << "tycoon-art: " << reward.size() << " pictures in "
              << (out / "Atlas" / "Reward.png").string() << "\n";
    const auto ui = Art::DrawUiAtlas(font);
    Art::WriteAtlas(out / "Atlas", "UI", ui);
    std::cout << "tycoon-art: " << ui.size() << " pictures in "
              << (out / "Atlas" / "UI.png").string() << "\n";
    const std::filesystem::path sounds = out / "Sounds";
    // Creates missing parent folders too and accepts a folder that already exists, so the tool can
    // be run again over its earlier output.
    std::filesystem::create_directories(sounds);
    for (const Art::SoundArt& sound : Art::SynthesizeSounds()) {
        Art::WriteWav(sounds / (sound.name + ".wav"), sound.samples, Art::kSoundRate);
    }
    std::cout << "tycoon-art: sounds in " << sounds.string() << "\n";
    return 0;
}

}  // namespace

// Only the option setup runs outside the try below; it throws on a programming error alone.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    // Set before any other work, so that engine messages go to standard error and standard output
    // keeps the tool's own summary lines.
    Engine::SetConsoleStream(Engine::ConsoleStream::StandardError);
    CLI::App app{"Draws the game's sprite atlases and synthesises its sounds"};
    std::filesystem::path workbook, out;
    std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    app.add_option("--workbook", workbook,
                   "the balance workbook (folder of CSV sheets or .xlsx) whose BestPrice "
                   "pictures the reward atlas holds")
        ->required();
    app.add_option("-o,--out", out, "the assets folder to write into")->required();
    app.add_option("--font", font, "the TrueType font of the labels");
    // This macro returns from main on a parse error or after printing help, so Run is reached only
    // with both required paths given.
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(workbook, out, font);
    } catch (const std::filesystem::filesystem_error& e) {
        // A filesystem_error is also a std::exception, so this handler must stay ahead of the
        // general one, or the hint about the folder would never be printed.
        std::cerr << "tycoon-art: " << e.what() << "; check that the --out folder " << out.string()
                  << " can be created and written\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tycoon-art: " << e.what() << "\n";
        return 1;
    }
}
