/*
 * Compiles a vertex and a fragment source behind a platform prelude and links them into one
 * program that lives as long as its object. A failed compile or link throws GlError with the
 * driver's log, so a constructed object has linked.
 */
#include "platform/sdl/gl_program.hpp"

#include <vector>

namespace Engine {
namespace {

// The one shader source of each program runs on both: only the version line and the
// default precision differ.
#ifdef __EMSCRIPTEN__
constexpr const char* kPrelude = "#version 300 es\nprecision highp float;\n";
#else
// Passed as a separate first string, because #version has to precede the rest of a shader; the
// sources must not carry their own.
constexpr const char* kPrelude = "#version 330 core\n";
#endif

GLuint Compile(const std::string& name, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    const char* parts[] = {kPrelude, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed char keeps the log a valid C string even when the reported length is 0.
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw GlError("shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                      " does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource,
                     const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetProgramInfoLog(id_, length, nullptr, log.data());
        // No destructor runs after a throwing constructor, so the program is deleted here, once
        // its log has been read.
        glDeleteProgram(id_);
        throw GlError("shader " + name + " does not link: " + log.data());
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

}  // namespace Engine
