#pragma once

#include "platform/sdl/gl_api.hpp"

#include <stdexcept>
#include <string>

namespace Engine {

class GlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A linked GLSL program; owns the GL object. Needs a current context.
class GlProgram {
public:
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace Engine
