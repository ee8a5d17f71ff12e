/*
 * Gathers vertices in memory and hands them to OpenGL in one upload, with one draw call for each
 * run of equal state. The setters issue no OpenGL calls: they note the state, and the next vertex
 * decides whether a new run has to start. State must therefore be set before the vertices it is
 * meant for. Flush empties the vertices and runs but keeps the current matrix, texture, blend mode
 * and primitive for what is added next.
 */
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
            // The alpha factors of zero and one leave the target's alpha as it was; only the
            // colour is added to.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

GlBatch::GlBatch()
    : program_("flat", GlShaders::kFlatVertex, GlShaders::kFlatFragment),
      matrixUniform_(program_.Uniform("uMatrix")) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each glVertexAttribPointer call below stores the buffer bound at that moment in the vertex
    // array, so the buffer has to be bound first.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr GLsizei stride = sizeof(FlatVertex);
    const auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
    };
    attribute(0, 3, offsetof(FlatVertex, x));
    attribute(1, 2, offsetof(FlatVertex, u));
    attribute(2, 4, offsetof(FlatVertex, r));
    attribute(3, 1, offsetof(FlatVertex, mipmapped));
    glBindVertexArray(0);
}

GlBatch::~GlBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlBatch::SetMatrix(const Matrix4x4& matrix) {
    if (!(matrix == matrix_)) {
        matrix_ = matrix;
        changed_ = true;
    }
}

// The map and the mipmap flag are written into each vertex, so changing them alone starts no new
// run: pictures in one atlas can share a draw call.
void GlBatch::SetTexture(GLuint texture, const UvMap& map, bool mipmapped) {
    map_ = map;
    mipmapped_ = mipmapped ? 1.0f : 0.0f;
    if (texture != texture_) {
        texture_ = texture;
        changed_ = true;
    }
}

void GlBatch::SetBlend(BlendMode blend) {
    if (blend != blend_) {
        blend_ = blend;
        changed_ = true;
    }
}

void GlBatch::SetLines(bool lines) {
    if (lines != lines_) {
        lines_ = lines;
        changed_ = true;
    }
}

void GlBatch::StartRunIfChanged() {
    if (!changed_) {
        return;
    }
    changed_ = false;
    if (!runs_.empty()) {
        const Run& last = runs_.back();
        // State that was changed and set back before any vertex came equals the last run's, and
        // that run simply goes on.
        if (last.texture == texture_ && last.blend == blend_ && last.lines == lines_ &&
            last.matrix == matrix_) {
            return;
        }
    }
    runs_.push_back({matrix_, texture_, blend_, lines_, vertices_.size()});
}

void GlBatch::Vertex(Vector3 p, float u, float v, Color c) {
    StartRunIfChanged();
    vertices_.push_back({p.x, p.y, p.z, map_.offsetU + u * map_.scaleU,
                         map_.offsetV + v * map_.scaleV, c.r, c.g, c.b, c.a, mipmapped_});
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
        runs_.clear();
        changed_ = true;
        return;
    }
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(FlatVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        // A run ends where the next begins: runs starting at 0 and 6 among 9 vertices draw 6 and
        // then 3.
        const size_t end = i + 1 < runs_.size() ? runs_[i + 1].first : vertices_.size();
        glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, run.matrix.m.data());
        glBindTexture(GL_TEXTURE_2D, run.texture);
        ApplyBlend(run.blend);
        glDrawArrays(run.lines ? GL_LINES : GL_TRIANGLES, static_cast<GLint>(run.first),
                     static_cast<GLsizei>(end - run.first));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    vertices_.clear();
    runs_.clear();
    // The run list is empty now, so the next vertex must open a run even if no setter is called;
    // otherwise it would belong to none.
    changed_ = true;
}

}  // namespace Engine
