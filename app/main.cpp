// The tycoon executable: set up, run frames, shut down in reverse order.
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include "app/autoplay/auto_player.hpp"
#include "app/autoplay/autoplay_summary.hpp"
#include "app/autoplay/play_record.hpp"
#include "app/frame_backend.hpp"
#include "app/frame_loop.hpp"
#include "app/run_options.hpp"
#include "app/scene_registry.hpp"
#include "app/scene_startup.hpp"
#include "app/screen_probe.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/data_folder_lock.hpp"
#include "platform/services/services.hpp"

namespace {

using namespace Tycoon::App;

// A headless run without a length stops after this much game time.
constexpr double kDefaultHeadlessSeconds = 60.0;

void ListScenes() {
    for (const SceneEntry* entry : AllScenes()) {
        std::cout << entry->name << "\t" << entry->description << "\n";
    }
}

// Only a headless run with neither limit gets the default, since it has no window to close. With
// --frames 100 alone, seconds stays empty and the frame count ends the run.
RunLength LengthOf(const RunOptions& options, bool windowed) {
    RunLength length{options.seconds, options.frames};
    if (!windowed && !length.seconds && !length.frames) {
        std::cerr << "tycoon: headless run of " << kDefaultHeadlessSeconds
                  << " game seconds (--seconds or --frames to change it)\n";
        length.seconds = kDefaultHeadlessSeconds;
    }
    return length;
}

// Returns the process exit code: 2 when no scene is chosen or the data folder is busy, 1 when a
// requested window or record cannot be had or recording failed, 0 otherwise.
int Run(const RunOptions& options) {
    // Listing ends here, before a data folder is locked or a window opened.
    if (options.listScenes) {
        ListScenes();
        return 0;
    }
    const SceneEntry* entry = ChooseScene(options);
    if (entry == nullptr) {
        return 2;
    }
    // Must come before the lock below, which asks the services for the data path; otherwise the
    // lock would be taken on the default folder.
    if (options.dataDir) {
        Engine::Services::UseDataFolder(*options.dataDir);
    }
    // The game holds its data folder for the whole run, and starts only on sound tables.
    std::optional<Engine::DataFolderLock> dataFolderLock;
    // Other scenes run without the lock. The optional lives outside the try block so that the lock
    // lasts until Run returns, and it stays empty when the folder is read-only.
    if (entry->name == kGameSceneName) {
        try {
            dataFolderLock.emplace(Engine::Services::App().PersistentDataPath());
        } catch (const Engine::DataFolderBusy& busy) {
            std::cerr << "tycoon: " << busy.what()
                      << ": close that game first, or start this one with --data-dir DIR\n";
            return 2;
        } catch (const Engine::DataFolderReadOnly& readOnly) {
            // Nothing can be written there, so no other game can harm it: play without saving.
            std::cerr << "tycoon: " << readOnly.what() << "; the game plays without saving\n";
        }
    }
    const SceneStart start = PrepareSceneStart(*entry, options);

    // Set up: the window (if any), then the scene, which ends first.
    std::unique_ptr<FrameBackend> backend = options.headless ? nullptr : OpenWindowBackend(options);
    // Tests the backend itself, not the headless option, because opening a window can also fail
    // and leave null. Checking here ends the run before a scene is built.
    for (const auto& [asked, option] : {std::pair{options.screenshot.has_value(), "--screenshot"},
                                        std::pair{options.probeDir.has_value(), "--probe-dir"}}) {
        if (asked && !backend) {
            std::cerr << "tycoon: " << option << " needs a window, and none could be opened\n";
            return 1;
        }
    }
    Engine::Scene scene;
    BuildScene(scene, start, options);
    const auto profile = Tycoon::AutoPlay::ParsePlayProfile(options.profile);
    // A missing hub is only reported; the scene still runs, without a scripted player.
    if (options.autoplay && !Tycoon::AutoPlay::AttachAutoPlayer(
                                scene, profile.value_or(Tycoon::AutoPlay::PlayProfile::Active))) {
        std::cerr << "tycoon: scene '" << entry->name
                  << "' has no economy hub, so --autoplay has nothing to play\n";
    }
    // The recorder is a component of the scene, so this plain pointer is valid only while the
    // scene lives and must not be deleted here.
    const Tycoon::AutoPlay::PlayRecorder* recorder =
        options.recordDir ? Tycoon::AutoPlay::AttachPlayRecorder(scene, *options.recordDir)
                          : nullptr;
    if (options.recordDir && recorder == nullptr) {
        std::cerr << "tycoon: cannot write the record into " << options.recordDir->string()
                  << "; give a folder that can be written\n";
        return 1;
    }
    std::optional<ScreenProbe> probe;
    if (backend) {
        // The backend's hooks have to be in place before the first frame, so this comes ahead of
        // starting the scene and the frame loop.
        backend->Attach(scene);
        if (options.probeDir) {
            // The capture function holds a reference to the local backend pointer, so the probe
            // must not outlive it.
            probe.emplace(scene, *options.probeDir, [&] { return backend->Capture(scene); });
        }
    }
    StartScene(scene, start, backend ? "windowed" : "headless");

    // Run frames.
    const RunResult result =
        RunFrameLoop(scene, backend.get(), LengthOf(options, backend != nullptr), std::cerr);

    // Shut down in reverse order.
    std::cout << "ran " << result.frames << " frames, " << result.seconds << " game seconds"
              << (result.quitRequested ? " (quit)" : "") << (result.windowClosed ? " (closed)" : "")
              << "\n";
    // Both summaries read the scene, so they are printed while it still exists.
    if (entry->summary) {
        entry->summary(scene, std::cout);
    }
    if (options.autoplay) {
        Tycoon::AutoPlay::PrintSummary(scene, result.seconds, std::cout);
    }
    // The probe goes first because its captures call the backend, which is about to be detached.
    probe.reset();
    if (backend) {
        backend->Detach(scene);
    }
    // A write failure during the run shows up only now, after the summaries, and turns the exit
    // code into 1 so that a script can tell the record is incomplete.
    if (recorder != nullptr && !recorder->Failure().empty()) {
        std::cerr << "tycoon: " << recorder->Failure() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Without options to run, the exit code is the one ParseRunOptions set. Catching exceptions here
// makes sure the stack unwinds, so the scene, the window and the folder lock are released before
// the error is reported and 1 is returned.
int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ParseRunOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        std::cerr << "tycoon: " << error.what() << "\n";
        return 1;
    }
}
