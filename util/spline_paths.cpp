/*
 * Turns eases and control points into lazy sequences of 3D positions: straight moves, Bezier
 * curves and Catmull-Rom splines. Moves and Bezier curves are driven either by a timer fed with
 * frame times or by a counter from 0 to slices + 1, each paired with the total that its values are
 * measured against. Transform nodes and plain vectors share one template per curve, which gets a
 * converter to read a node's position.
 */
#include <stdexcept>
#include <string>

#include "util/spline_interpolate.hpp"

namespace Utilities {

void SplineInterpolate::RequireEase(Function ease) {
    if (ease == nullptr) {
        throw std::invalid_argument("no ease function given: pick one with Ease(EaseType)");
    }
}

void SplineInterpolate::RequireSlices(std::int32_t slices) {
    if (slices < 0) {
        throw std::invalid_argument("slices must be 0 or more, not " + std::to_string(slices));
    }
}

SplineInterpolate::FrameTimeSource SplineInterpolate::FrameTimeOf(const Engine::Clock& clock) {
    // The clock is captured by reference, so it must outlive the returned function and every
    // generator that holds it.
    return [&clock] { return clock.DeltaTime(); };
}

Engine::Vector3 SplineInterpolate::Ease(Function ease, Vector3 start, Vector3 distance,
                                        float elapsedTime, float duration) {
    RequireEase(ease);
    return {ease(start.x, distance.x, elapsedTime, duration),
            ease(start.y, distance.y, elapsedTime, duration),
            ease(start.z, distance.z, elapsedTime, duration)};
}

Generator<Engine::Vector3> SplineInterpolate::NewEase(Function ease, Vector3 start, Vector3 end,
                                                      float total, Generator<float> driver) {
    RequireEase(ease);
    // The eases take an offset from the start, not an end value.
    const Vector3 distance = end - start;
    for (const float e : driver) {
        co_yield Ease(ease, start, distance, e, total);
    }
}

Generator<Engine::Vector3> SplineInterpolate::NewEase(Function ease, Vector3 start, Vector3 end,
                                                      float duration, FrameTimeSource frameTime) {
    // duration is both the timer's length and the total. The last timer value may lie past it,
    // which the eases clamp to the end; for 0 or less the timer yields nothing, so no ease divides
    // by it.
    return NewEase(ease, start, end, duration, NewTimer(duration, std::move(frameTime)));
}

Generator<Engine::Vector3> SplineInterpolate::NewEase(Function ease, Vector3 start, Vector3 end,
                                                      std::int32_t slices) {
    // This overload is not a coroutine, so a negative count throws at the call itself.
    RequireSlices(slices);
    // slices = 3 gives a total of 4 and counts 0 to 4: five positions, at 0, 1/4, 1/2, 3/4 and 1.
    // slices = 0 leaves just the two ends.
    return NewEase(ease, start, end, static_cast<float>(slices) + 1.0f,
                   NewCounter(0, slices + 1, 1));
}

Engine::Vector3 SplineInterpolate::TransformDotPosition(const TransformNode& node) {
    // Resolved at each call and not kept, so a node destroyed between two points is noticed at the
    // next one.
    const Engine::Transform* transform = node.Get();
    if (transform == nullptr) {
        throw std::logic_error("a path node was destroyed while its path was being walked");
    }
    return transform->Position();
}

Engine::Vector3 SplineInterpolate::Bezier(Function ease, std::vector<Vector3>& points,
                                          float elapsedTime, float duration) {
    RequireEase(ease);
    // Must come before the loop: size() - 1 on an empty vector would wrap round to a huge index.
    if (points.empty()) {
        throw std::invalid_argument("a Bezier curve needs at least one point");
    }
    // j is the number of pairs blended in a round. With Linear at half time, x values 0, 4, 4
    // become 2, 4 and then 3. A single point skips the loop and is returned unchanged.
    for (std::size_t j = points.size() - 1; j >= 1; --j) {
        for (std::size_t i = 0; i < j; ++i) {
            // i must ascend: points[i + 1] still holds the previous round's value when points[i]
            // is overwritten.
            points[i] = Ease(ease, points[i], points[i + 1] - points[i], elapsedTime, duration);
        }
    }
    return points[0];
}

Generator<Engine::Vector3> SplineInterpolate::NewBezier(Function ease,
                                                        std::vector<TransformNode> nodes,
                                                        float duration, FrameTimeSource frameTime) {
    // The explicit template argument selects the generic form and lets the function pointer
    // convert to its std::function parameter.
    return NewBezier<TransformNode>(ease, std::move(nodes), &TransformDotPosition, duration,
                                    NewTimer(duration, std::move(frameTime)));
}

Generator<Engine::Vector3> SplineInterpolate::NewBezier(Function ease,
                                                        std::vector<TransformNode> nodes,
                                                        std::int32_t slices) {
    // Checked here because the template receives only the finished counter and never sees the
    // slice count.
    RequireSlices(slices);
    return NewBezier<TransformNode>(ease, std::move(nodes), &TransformDotPosition,
                                    static_cast<float>(slices) + 1.0f,
                                    NewCounter(0, slices + 1, 1));
}

Generator<Engine::Vector3> SplineInterpolate::NewBezier(Function ease, std::vector<Vector3> nodes,
                                                        float duration, FrameTimeSource frameTime) {
    return NewBezier<Vector3>(ease, std::move(nodes), &Identity, duration,
                              NewTimer(duration, std::move(frameTime)));
}

Generator<Engine::Vector3> SplineInterpolate::NewBezier(Function ease, std::vector<Vector3> nodes,
                                                        std::int32_t slices) {
    RequireSlices(slices);
    return NewBezier<Vector3>(ease, std::move(nodes), &Identity, static_cast<float>(slices) + 1.0f,
                              NewCounter(0, slices + 1, 1));
}

Engine::Vector3 SplineInterpolate::CatmullRom(Vector3 previous, Vector3 start, Vector3 end,
                                              Vector3 next, float elapsedTime, float duration) {
    // Not clamped; NewCatmullRom passes steps 1 to slices + 1 out of slices + 1, so t ends at
    // exactly 1.
    const float t = elapsedTime / duration;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The weights add up to 1. At t = 0 only start counts and at t = 1 only end, so the curve
    // passes through its nodes; at t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    return previous * (t2 - 0.5f * t3 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1.0f) +
           end * (0.5f * t + 2.0f * t2 - 1.5f * t3) + next * (0.5f * t3 - 0.5f * t2);
}

Generator<Engine::Vector3> SplineInterpolate::NewCatmullRom(std::vector<TransformNode> nodes,
                                                            std::int32_t slices, bool loop) {
    // No slice check here: the template makes it inside its own coroutine body.
    return NewCatmullRom<TransformNode>(std::move(nodes), &TransformDotPosition, slices, loop);
}

Generator<Engine::Vector3> SplineInterpolate::NewCatmullRom(std::vector<Vector3> nodes,
                                                            std::int32_t slices, bool loop) {
    return NewCatmullRom<Vector3>(std::move(nodes), &Identity, slices, loop);
}

}  // namespace Utilities
