#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace Engine {
class Scene;
}

namespace Tycoon::App {

class FrameBackend;

// How long a run lasts; without either limit it runs until the window closes or a quit is
// requested.
struct RunLength {
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
};

struct RunResult {
    std::int64_t frames = 0;
    double seconds = 0.0;
    bool quitRequested = false;
    bool windowClosed = false;
};

// Runs frames of the started scene: with a backend, of the real elapsed time, otherwise of
// the clock's fixed step. Long runs report their progress every tenth on `progress`.
RunResult RunFrameLoop(Engine::Scene& scene, FrameBackend* backend, const RunLength& length,
                       std::ostream& progress);

}  // namespace Tycoon::App
