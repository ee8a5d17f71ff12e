/*
 * Advances the scene frame by frame until a limit, a quit request or a closed window ends the run.
 * The stop tests come before each frame, so a limit already met runs no frame, and when several
 * reasons hold at once only the first one found is reported.
 */
#include "app/frame_loop.hpp"

#include <algorithm>
#include <ostream>

#include "app/frame_backend.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/services.hpp"

namespace Tycoon::App {

namespace {

// Runs shorter than this many frames finish too fast to need progress lines.
constexpr double kProgressWorthyFrames = 36000.0;

// With both limits the smaller count wins, since the loop stops at whichever comes first: 10
// seconds at a step of 0.02 is 500 frames, but with a limit of 300 frames the answer is 300.
// Without limits it is 0.
double ExpectedFrames(const RunLength& length, float step) {
    double frames = 0.0;
    if (length.frames) {
        frames = static_cast<double>(*length.frames);
    }
    if (length.seconds) {
        const double bySeconds = *length.seconds / step;
        frames = frames > 0.0 ? std::min(frames, bySeconds) : bySeconds;
    }
    return frames;
}

}  // namespace

RunResult RunFrameLoop(Engine::Scene& scene, FrameBackend* backend, const RunLength& length,
                       std::ostream& progress) {
    RunResult result;
    const double start = scene.Time().TimeSinceStart();
    // Windowed frames follow real time, so their number cannot be foretold; 0 turns progress off
    // and also keeps the division below from running with a zero divisor.
    const double expected = backend ? 0.0 : ExpectedFrames(length, scene.Time().FixedStep());
    const bool reportProgress = expected >= kProgressWorthyFrames;
    int reportedTenths = 0;
    while (true) {
        // Measured against the clock's value on entry, so time that passed before this call does
        // not count.
        result.seconds = scene.Time().TimeSinceStart() - start;
        if (length.frames && result.frames >= *length.frames) {
            break;
        }
        // The tolerance keeps rounding in the summed steps from adding a frame when the clock
        // lands a hair short of the limit.
        if (length.seconds &&
            result.seconds + Engine::Scheduler::TimeTolerance >= *length.seconds) {
            break;
        }
        if (Engine::Services::App().QuitRequested()) {
            result.quitRequested = true;
            break;
        }
        if (backend && !backend->IsOpen()) {
            result.windowClosed = true;
            break;
        }
        scene.RunFrame(backend ? backend->NextFrameSeconds() : scene.Time().FixedStep());
        ++result.frames;
        if (reportProgress) {
            const int tenths =
                static_cast<int>(10.0 * static_cast<double>(result.frames) / expected);
            // Prints once per tenth: with 40000 frames expected, frame 4000 gives the 10% line.
            // The tenth tenth is left out, as the run is then ending.
            if (tenths > reportedTenths && tenths < 10) {
                reportedTenths = tenths;
                progress << "tycoon: " << tenths * 10 << "% (" << result.frames << " frames, "
                         << static_cast<std::int64_t>(scene.Time().TimeSinceStart() - start)
                         << " game seconds)\n";
            }
        }
    }
    return result;
}

}  // namespace Tycoon::App
