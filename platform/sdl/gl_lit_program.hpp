#pragma once

#include "platform/sdl/gl_api.hpp"

#include <array>

#include "platform/core/matrix4x4.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/color.hpp"
#include "platform/sdl/gl_program.hpp"

namespace Engine {

// What the lit shader takes once per camera: the view, the sun, the ambient, the nearest
// point lights and the fog.
struct LitScene {
    static constexpr int kMaxPointLights = 4;

    Matrix4x4 viewProjection;
    Vector3 sunDirection;
    Color sun, sky, ground;
    int pointCount = 0;
    std::array<float, std::size_t{4} * kMaxPointLights> pointPositionRange{};
    std::array<float, std::size_t{3} * kMaxPointLights> pointColor{};
    Vector3 cameraPosition;
    Color fog;
    float fogStart = 1e30f, fogEnd = 2e30f;
};

// The lit mesh shader in one of its two forms: with a texture, or (cheaper per pixel on
// software renderers) for the many meshes that have none.
class GlLitProgram {
public:
    explicit GlLitProgram(bool textured);

    void Use() const { program_.Use(); }
    // On the program in use.
    void SetScene(const LitScene& scene) const;
    void SetLit(bool lit) const { glUniform1i(lit_, lit ? 1 : 0); }

private:
    GlProgram program_;
    GLint viewProjection_, lit_, texture_, sunDirection_, sunColor_, skyColor_, groundColor_,
        pointCount_, pointPositionRange_, pointColor_, cameraPosition_, fogColor_, fogRange_;
};

}  // namespace Engine
