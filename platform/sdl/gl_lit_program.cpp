/*
 * Builds the lit shader with or without texturing from the same sources, and loads the values that
 * hold for a whole camera. Uniform locations are looked up once, at construction. SetScene writes
 * to whichever program is current, so Use has to come before it.
 */
#include "platform/sdl/gl_lit_program.hpp"

#include <string>

#include "platform/sdl/gl_shader_sources.hpp"

namespace Engine {

// The define goes in front of the fragment source, and the joined string lives until program_ is
// constructed. program_ must stay the first member, since the others query it.
GlLitProgram::GlLitProgram(bool textured)
    : program_(
          textured ? "lit textured" : "lit", GlShaders::kLitVertex,
          (std::string(textured ? "#define TEXTURED\n" : "") + GlShaders::kLitFragment).c_str()),
      viewProjection_(program_.Uniform("uViewProjection")),
      lit_(program_.Uniform("uLit")),
      texture_(program_.Uniform("uTexture")),
      sunDirection_(program_.Uniform("uSunDirection")),
      sunColor_(program_.Uniform("uSunColor")),
      skyColor_(program_.Uniform("uSkyColor")),
      groundColor_(program_.Uniform("uGroundColor")),
      pointCount_(program_.Uniform("uPointCount")),
      pointPositionRange_(program_.Uniform("uPointPositionRange")),
      pointColor_(program_.Uniform("uPointColor")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      fogColor_(program_.Uniform("uFogColor")),
      fogRange_(program_.Uniform("uFogRange")) {}

void GlLitProgram::SetScene(const LitScene& s) const {
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, s.viewProjection.m.data());
    glUniform1i(texture_, 0);
    glUniform3f(sunDirection_, s.sunDirection.x, s.sunDirection.y, s.sunDirection.z);
    glUniform3f(sunColor_, s.sun.r, s.sun.g, s.sun.b);
    glUniform3f(skyColor_, s.sky.r, s.sky.g, s.sky.b);
    glUniform3f(groundColor_, s.ground.r, s.ground.g, s.ground.b);
    glUniform1i(pointCount_, s.pointCount);
    // Both arrays are sent at full length, 16 and 12 floats, whatever pointCount is; unused
    // entries go along.
    glUniform4fv(pointPositionRange_, LitScene::kMaxPointLights, s.pointPositionRange.data());
    glUniform3fv(pointColor_, LitScene::kMaxPointLights, s.pointColor.data());
    glUniform3f(cameraPosition_, s.cameraPosition.x, s.cameraPosition.y, s.cameraPosition.z);
    glUniform3f(fogColor_, s.fog.r, s.fog.g, s.fog.b);
    glUniform2f(fogRange_, s.fogStart, s.fogEnd);
}

}  // namespace Engine
