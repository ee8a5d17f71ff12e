#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "mathlib/seeded_random.hpp"
#include "platform/core/random_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"

namespace GameCore {

// Assorted helpers shared by the games of the code base.
class Utility {
public:
    // The first component of type T on the object or on its parents, nearest first.
    template <class T>
    static T* FindInParents(const Engine::SceneObject& object) {
        return object.GetComponentInParents<T>();
    }
    // Depth-first search of target and its descendants, children in order; null if absent.
    static Engine::Transform* FindTransform(Engine::Transform& target, std::string_view name);
    // The member named by the text of a member-access expression: "player.stats.Coin" and
    // "state->Coin" give "Coin". Use GAMECORE_MEMBER_NAME to check the expression compiles.
    static std::string_view GetMemberName(std::string_view expression);

    // Seeds the shared random source; meant to be called once, before other threads draw.
    static void SetRandomSeed(std::uint32_t seed);
    // The same, and seeds the engine's random source of a scene with the same value.
    static void SetRandomSeed(std::uint32_t seed, Engine::RandomSource& engineRandom);
    // Any thread may draw. The first draw without a seed seeds with 1024 and returns 0.
    static float RandomRange(float min, float max);
    static std::int32_t RandomRange(std::int32_t min, std::int32_t max);
    static SeededRandom& Random();

    // Cubic ease-out; changeValue is the change from startValue, not the end value.
    static float EaseOutCubic(float currentTime, float startValue, float changeValue,
                              float totalTime);

    // Sends a HEAD request and blocks until the answer or the timeout: true only when the
    // server answers with success and a "Content-Length" greater than 0.
    static bool WebFileExists(const std::string& uri,
                              std::chrono::milliseconds timeout = std::chrono::seconds(10));
};

}  // namespace GameCore

// The name of the member an expression refers to, checked by the compiler.
#define GAMECORE_MEMBER_NAME(expression) \
    ((void)sizeof(expression), ::GameCore::Utility::GetMemberName(#expression))
