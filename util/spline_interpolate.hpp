#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/vector3.hpp"
#include "util/generator.hpp"

namespace Utilities {

// Easing functions and lazy sequences for scripted motion. The eases are Penner's
// equations with the time clamped at the end: every elapsed time past the duration gives
// the end value (the exponential forms stop 1/1024 short of it).
class SplineInterpolate {
public:
    // The value between start and start + distance after elapsedTime of duration.
    using Function = float (*)(float start, float distance, float elapsedTime, float duration);
    // The duration of the current frame, asked once per requested value.
    using FrameTimeSource = std::function<float()>;
    using Vector3 = Engine::Vector3;
    using TransformNode = Engine::Ref<Engine::Transform>;
    template <typename T>
    using ToVector3 = std::function<Vector3(const T&)>;

    enum class EaseType : std::int32_t {
        Linear = 0,
        EaseInQuad = 1,
        EaseOutQuad = 2,
        EaseInOutQuad = 3,
        EaseInCubic = 4,
        EaseOutCubic = 5,
        EaseInOutCubic = 6,
        EaseInQuart = 7,
        EaseOutQuart = 8,
        EaseInOutQuart = 9,
        EaseInQuint = 10,
        EaseOutQuint = 11,
        EaseInOutQuint = 12,
        EaseInSine = 13,
        EaseOutSine = 14,
        EaseInOutSine = 15,
        EaseInExpo = 16,
        EaseOutExpo = 17,
        EaseInOutExpo = 18,
        EaseInCirc = 19,
        EaseOutCirc = 20,
        EaseInOutCirc = 21,
    };

    // The ease for a type, or nullptr for a value outside 0 to 21.
    static Function Ease(EaseType type);

    static float Linear(float s, float d, float e, float duration);
    static float EaseInQuad(float s, float d, float e, float duration);
    static float EaseOutQuad(float s, float d, float e, float duration);
    static float EaseInOutQuad(float s, float d, float e, float duration);
    static float EaseInCubic(float s, float d, float e, float duration);
    static float EaseOutCubic(float s, float d, float e, float duration);
    static float EaseInOutCubic(float s, float d, float e, float duration);
    static float EaseInQuart(float s, float d, float e, float duration);
    static float EaseOutQuart(float s, float d, float e, float duration);
    static float EaseInOutQuart(float s, float d, float e, float duration);
    static float EaseInQuint(float s, float d, float e, float duration);
    static float EaseOutQuint(float s, float d, float e, float duration);
    static float EaseInOutQuint(float s, float d, float e, float duration);
    static float EaseInSine(float s, float d, float e, float duration);
    static float EaseOutSine(float s, float d, float e, float duration);
    static float EaseInOutSine(float s, float d, float e, float duration);
    static float EaseInExpo(float s, float d, float e, float duration);
    static float EaseOutExpo(float s, float d, float e, float duration);
    static float EaseInOutExpo(float s, float d, float e, float duration);
    static float EaseInCirc(float s, float d, float e, float duration);
    static float EaseOutCirc(float s, float d, float e, float duration);
    static float EaseInOutCirc(float s, float d, float e, float duration);

    // 0, then the elapsed time after each further frame; the first value at or past duration
    // ends it. Nothing at all when duration <= 0.
    static Generator<float> NewTimer(float duration, FrameTimeSource frameTime);
    // start, start + step, ... while the value is at most end; a step <= 0 never ends.
    static Generator<float> NewCounter(std::int32_t start, std::int32_t end, std::int32_t step);
    // The frame time of a scene's clock, read when each value is requested.
    static FrameTimeSource FrameTimeOf(const Engine::Clock& clock);

    // The forms with slices throw std::invalid_argument for slices < 0.

    // The ease applied to x, y and z separately.
    static Vector3 Ease(Function ease, Vector3 start, Vector3 distance, float elapsedTime,
                        float duration);

    // Positions from start to end: one per value of the driver (elapsed times out of total),
    // one per frame over duration, or slices + 2 evenly spaced steps.
    static Generator<Vector3> NewEase(Function ease, Vector3 start, Vector3 end, float total,
                                      Generator<float> driver);
    static Generator<Vector3> NewEase(Function ease, Vector3 start, Vector3 end, float duration,
                                      FrameTimeSource frameTime);
    static Generator<Vector3> NewEase(Function ease, Vector3 start, Vector3 end,
                                      std::int32_t slices);

    static Vector3 Identity(const Vector3& v) { return v; }
    // The world position of a node; throws std::logic_error for a node that was destroyed.
    static Vector3 TransformDotPosition(const TransformNode& node);

    // de Casteljau's scheme with the ease in place of linear blending; overwrites points and
    // returns points[0]. Throws std::invalid_argument for no points.
    static Vector3 Bezier(Function ease, std::vector<Vector3>& points, float elapsedTime,
                          float duration);
    // One curve point per value of steps (elapsed times out of maxStep); nothing for fewer
    // than 2 nodes. Nodes are converted afresh for each point, so moving nodes are followed.
    template <typename T>
    static Generator<Vector3> NewBezier(Function ease, std::vector<T> nodes, ToVector3<T> toVector3,
                                        float maxStep, Generator<float> steps);
    static Generator<Vector3> NewBezier(Function ease, std::vector<TransformNode> nodes,
                                        float duration, FrameTimeSource frameTime);
    static Generator<Vector3> NewBezier(Function ease, std::vector<TransformNode> nodes,
                                        std::int32_t slices);
    static Generator<Vector3> NewBezier(Function ease, std::vector<Vector3> nodes, float duration,
                                        FrameTimeSource frameTime);
    static Generator<Vector3> NewBezier(Function ease, std::vector<Vector3> nodes,
                                        std::int32_t slices);

    // The uniform Catmull-Rom spline between start and end at elapsedTime / duration.
    static Vector3 CatmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next,
                              float elapsedTime, float duration);
    // Node 0, then slices + 1 points per span up to the last node; a loop never ends.
    // Nothing for fewer than 2 nodes.
    template <typename T>
    static Generator<Vector3> NewCatmullRom(std::vector<T> nodes, ToVector3<T> toVector3,
                                            std::int32_t slices, bool loop);
    static Generator<Vector3> NewCatmullRom(std::vector<TransformNode> nodes, std::int32_t slices,
                                            bool loop);
    static Generator<Vector3> NewCatmullRom(std::vector<Vector3> nodes, std::int32_t slices,
                                            bool loop);

private:
    static void RequireEase(Function ease);
    static void RequireSlices(std::int32_t slices);
};

template <typename T>
Generator<SplineInterpolate::Vector3> SplineInterpolate::NewBezier(Function ease,
                                                                   std::vector<T> nodes,
                                                                   ToVector3<T> toVector3,
                                                                   float maxStep,
                                                                   Generator<float> steps) {
    RequireEase(ease);
    if (nodes.size() < 2) {
        co_return;
    }
    std::vector<Vector3> points(nodes.size());
    for (const float e : steps) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            points[i] = toVector3(nodes[i]);
        }
        co_yield Bezier(ease, points, e, maxStep);
    }
}

template <typename T>
Generator<SplineInterpolate::Vector3> SplineInterpolate::NewCatmullRom(std::vector<T> nodes,
                                                                       ToVector3<T> toVector3,
                                                                       std::int32_t slices,
                                                                       bool loop) {
    RequireSlices(slices);
    if (nodes.size() < 2) {
        co_return;
    }
    const std::size_t last = nodes.size() - 1;
    const float duration = static_cast<float>(slices) + 1.0f;
    co_yield toVector3(nodes[0]);
    for (std::size_t current = 0; loop || current < last;
         current = current == last ? 0 : current + 1) {
        const std::size_t previous = current == 0 ? (loop ? last : 0) : current - 1;
        const std::size_t start = current;
        const std::size_t end = current == last ? (loop ? 0 : current) : current + 1;
        const std::size_t next = end == last ? (loop ? 0 : end) : end + 1;
        for (std::int32_t step = 1; step <= slices + 1; ++step) {
            co_yield CatmullRom(toVector3(nodes[previous]), toVector3(nodes[start]),
                                toVector3(nodes[end]), toVector3(nodes[next]),
                                static_cast<float>(step), duration);
        }
    }
}

}  // namespace Utilities
