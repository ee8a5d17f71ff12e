#pragma once

#include <string_view>

namespace Engine {
struct Color;
class Transform;
}  // namespace Engine

namespace Utilities {

// Shader and colour changes for every material under a transform (itself and all its
// children, active or not).
class ShaderUtility {
public:
    // Gives every material the shader of that name; an unknown name changes nothing. The
    // last argument is accepted for callers that pass it: children are always included.
    static void ChangeShader(Engine::Transform& kTransform, std::string_view szShader,
                             bool bIncluseChilderen = true);
    // Sets the "_Color" property of every material.
    static void ChangeShaderColor(Engine::Transform& kTransform, const Engine::Color& kColor);
};

}  // namespace Utilities
