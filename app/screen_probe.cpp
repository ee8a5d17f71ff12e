/*
 * Answers screenshot requests that arrive as a file in a watched folder. A hook in the Render
 * phase calls Poll, which takes the request off the disk, trims and checks its text as a step
 * name, and passes it to Answer. Answer writes the picture and then the widget map, and a standard
 * exception on the way is logged, so one failed step does not end the run.
 */
#include "app/screen_probe.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "app/widget_map.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"

namespace Tycoon::App {

namespace {

namespace fs = std::filesystem;

// A step name becomes a file name, so it may not reach outside the folder.
bool IsStepName(const std::string& step) {
    // The cast matters because isalnum is undefined for negative values and plain char may be
    // signed. Dots and slashes fail the test, so "../x" is refused while "shop_2" passes.
    return !step.empty() && step.size() <= 64 && std::all_of(step.begin(), step.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::string Trimmed(std::string text) {
    const auto notSpace = [](char c) { return !std::isspace(static_cast<unsigned char>(c)); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse iterator points just past the last non-space character, so "shop\n"
    // becomes "shop".
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// Writes beside the target and renames, so readers never see a part of the file.
template <class Write>
void WriteWhole(const fs::path& target, Write write) {
    fs::path partial = target;
    partial += ".partial";
    write(partial);
    fs::rename(partial, target);
}

}  // namespace

ScreenProbe::ScreenProbe(Engine::Scene& scene, fs::path folder, Capture capture)
    : scene_(scene), folder_(std::move(folder)), capture_(std::move(capture)) {
    fs::create_directories(folder_);
    // The hook captures this, so the probe must stay at its address for as long as the hook can
    // fire.
    hook_ = scene.AddFrameHook(Engine::FramePhase::Render, [this](float) { Poll(); });
    Engine::Log::Console("probe: watching " + (folder_ / kRequestFile).string());
}

void ScreenProbe::Poll() {
    const fs::path request = folder_ / kRequestFile;
    std::error_code missing;
    if (!fs::is_regular_file(request, missing)) {
        return;
    }
    std::stringstream text;
    text << std::ifstream(request).rdbuf();
    // Removed before the name is checked, so a refused or failed request is not repeated on the
    // next frame.
    fs::remove(request, missing);
    const std::string step = Trimmed(text.str());
    if (!IsStepName(step)) {
        Engine::Log::Error("probe: request '" + step +
                           "' refused: a step name is 1 to 64 letters, digits, '-' or '_'");
        return;
    }
    try {
        Answer(step);
    } catch (const std::exception& error) {
        Engine::Log::Error("probe: step '" + step + "' not written: " + error.what());
    }
}

void ScreenProbe::Answer(const std::string& step) {
    WriteWhole(folder_ / (step + ".png"),
               [&](const fs::path& path) { Engine::WritePng(path, capture_()); });
    WriteWhole(folder_ / (step + ".json"), [&](const fs::path& path) {
        std::ofstream out(path);
        out << WidgetMap(scene_).dump(1) << "\n";
        if (!out) {
            // Throwing leaves WriteWhole before its rename, and Poll logs the message.
            throw std::runtime_error("cannot write " + path.string());
        }
    });
    Engine::Log::Console("probe: " + step);
}

}  // namespace Tycoon::App
