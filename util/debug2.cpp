/*
 * Passes debug lines to the scene's DebugLines and turns failed assertions into exceptions.
 */
#include "util/debug2.hpp"

#include <stdexcept>

#include "util/debug_lines.hpp"

namespace Utilities {

void Debug2::DrawLine(Engine::Scene& scene, Engine::Vector3 start, Engine::Vector3 end,
                      Engine::Color color, float duration, bool /*depthTest*/) {
    // The depthTest argument has no effect, also when it comes through DrawRay.
    DebugLines::Of(scene).Add(start, end, color, duration);
}

void Debug2::DrawRay(Engine::Scene& scene, Engine::Vector3 start, Engine::Vector3 dir,
                     Engine::Color color, float duration, bool depthTest) {
    // Here dir is an offset whose length sets the length of the ray, not an end point.
    DrawLine(scene, start, start + dir, color, duration, depthTest);
}

void Debug2::Assert(bool condition) {
    if (!condition) {
        // Throws in every build, unlike the standard assert macro, which NDEBUG disables.
        throw std::logic_error("Assertion failed");
    }
}

}  // namespace Utilities
