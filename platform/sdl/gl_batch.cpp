#include "platform/sdl/gl_batch.hpp"

#include <cstddef>

#include "platform/sdl/gl_shader_sources.hpp"

namespace Engine {

void ApplyBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::AlphaBlend:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

GlBatch::GlBatch()
    : program_("flat", GlShaders::kFlatVertex, GlShaders::kFlatFragment),
      matrixUniform_(program_.Uniform("uMatrix")),
      coverageUniform_(program_.Uniform("uCoverage")) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(FlatVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(FlatVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(FlatVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(FlatVertex, r)));
    glBindVertexArray(0);
}

GlBatch::~GlBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlBatch::SetMatrix(const Matrix4x4& matrix) {
    if (!(matrix == matrix_)) {
        Flush();
        matrix_ = matrix;
    }
}

void GlBatch::SetTexture(GLuint texture, bool coverage) {
    if (texture != texture_ || coverage != coverage_) {
        Flush();
        texture_ = texture;
        coverage_ = coverage;
    }
}

void GlBatch::SetBlend(BlendMode blend) {
    if (blend != blend_) {
        Flush();
        blend_ = blend;
    }
}

void GlBatch::SetLines(bool lines) {
    if (lines != lines_) {
        Flush();
        lines_ = lines;
    }
}

void GlBatch::Vertex(Vector3 p, float u, float v, Color c) {
    vertices_.push_back({p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
}

void GlBatch::Quad(const Vector3 (&corners)[4], Rect uv, Color color) {
    const float u0 = uv.XMin(), v0 = uv.YMin(), u1 = uv.XMax(), v1 = uv.YMax();
    Vertex(corners[0], u0, v0, color);
    Vertex(corners[1], u1, v0, color);
    Vertex(corners[2], u1, v1, color);
    Vertex(corners[0], u0, v0, color);
    Vertex(corners[2], u1, v1, color);
    Vertex(corners[3], u0, v1, color);
}

void GlBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    program_.Use();
    glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, matrix_.m.data());
    glUniform1i(coverageUniform_, coverage_ ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    ApplyBlend(blend_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(FlatVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(lines_ ? GL_LINES : GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace Engine
