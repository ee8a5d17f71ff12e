#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/quaternion.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {
class Mesh;
class SceneObject;
}  // namespace Engine

namespace GameCore {

// The rows of the digit atlas; only EXP texts start with a word picture.
enum class BattleTextType : std::int32_t { PLAYER_DAMAGE = 0, ZOMBIE_DAMAGE = 1, EXP = 2 };
enum class Align : std::int32_t { MIN = 0, CENTER = 1, MAX = 2 };
enum class PlaneAxis : std::int32_t { XY = 0, XZ = 1 };

// Quad meshes: planes, and number texts from the digit atlas.
struct QuadMeshes {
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
};

}  // namespace GameCore
