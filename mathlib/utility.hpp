#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mathlib/seeded_random.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/random_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {
class Animator;
class Camera;
class Mesh;
}  // namespace Engine

namespace GameCore {

// The rows of the digit atlas; only EXP texts start with a word picture.
enum class BattleTextType : std::int32_t { PLAYER_DAMAGE = 0, ZOMBIE_DAMAGE = 1, EXP = 2 };
enum class Align : std::int32_t { MIN = 0, CENTER = 1, MAX = 2 };
enum class PlaneAxis : std::int32_t { XY = 0, XZ = 1 };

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

    // Size of the digit atlas and of one digit cell in it, in pixels.
    static constexpr Engine::Vector2 _texSize{512.0f, 256.0f};
    static constexpr Engine::Vector2 _numberSize{38.0f, 42.0f};
    // Word picture before the digits, per text type: whether there is one, and its size.
    static constexpr bool _additionWords[3] = {false, false, true};
    static constexpr float _additionWordsWidth[3] = {0.0f, 0.0f, 94.0f};
    static constexpr float _additionWordsHeight[3] = {0.0f, 0.0f, 46.0f};

    // Writes quad `plane`: vertices 4·plane..4·plane+3 (corners of planeSize centred on the
    // origin, rotated, then moved by anchor), their texture coordinates for the range
    // offsetUV..tilingUV counted from the texture's top-left, and triangles
    // 6·plane..6·plane+5. The lists grow when they are too short.
    static void CreateSequencePlane(std::vector<Engine::Vector3>& vertices,
                                    std::vector<Engine::Vector2>& uvs, std::vector<int>& triangles,
                                    int plane, Engine::Quaternion rotation, Engine::Vector3 anchor,
                                    Engine::Vector2 planeSize, Engine::Vector2 offsetUV,
                                    Engine::Vector2 tilingUV);
    // Quad 0 over the whole texture.
    static void CreatePlane(std::vector<Engine::Vector3>& vertices,
                            std::vector<Engine::Vector2>& uvs, std::vector<int>& triangles,
                            Engine::Quaternion rotation, Engine::Vector3 anchor,
                            Engine::Vector2 planeSize);

    // A width × height quad as a new mesh on the object's mesh holder and renderer (added when
    // missing).
    static std::shared_ptr<Engine::Mesh> GeneratorPlane(Engine::SceneObject& object, float width,
                                                        float height, PlaneAxis axis, Align align);
    // The digits of text (other characters read as 0) as quads of the digit atlas, textSize
    // high, as a new mesh on the object's mesh holder and renderer (added when missing).
    static std::shared_ptr<Engine::Mesh> GeneratorText(BattleTextType type,
                                                       Engine::SceneObject& object,
                                                       std::string_view text, float textSize);

    // The world point that toCamera shows at the viewport position where fromCamera shows
    // position.
    static Engine::Vector3 CameraToCamera(const Engine::Camera& fromCamera,
                                          const Engine::Camera& toCamera, Engine::Vector3 position);
    // The name of the clip the animator is playing: its current state's clip while it runs
    // (a looping clip always, another until its end); empty when none plays.
    static std::string GetCurrentPlayingAnimationClip(const Engine::Animator& animation);
    // Sets the alpha of the main colour of every renderer's material on the object and its
    // descendants, keeping red, green and blue.
    static void SetAlpha(Engine::SceneObject& object, float alpha);
};

}  // namespace GameCore

// The name of the member an expression refers to, checked by the compiler.
#define GAMECORE_MEMBER_NAME(expression) \
    ((void)sizeof(expression), ::GameCore::Utility::GetMemberName(#expression))
