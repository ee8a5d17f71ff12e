#pragma once

#include "platform/sdl/gl_api.hpp"

#include <cstdint>
#include <vector>

#include "platform/core/matrix4x4.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/shader.hpp"
#include "platform/sdl/gl_program.hpp"

namespace Engine {

struct FlatVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

// Collects coloured, textured triangles (or lines) that share a texture and a blend mode
// and draws them in one call: sprites, particles, lines, UI and text. A change of
// texture, blend, primitive or matrix draws what was collected first.
class GlBatch {
public:
    GlBatch();
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    void SetMatrix(const Matrix4x4& matrix);
    // `coverage`: the texture's red channel is the alpha (font atlases).
    void SetTexture(GLuint texture, bool coverage = false);
    void SetBlend(BlendMode blend);
    void SetLines(bool lines);

    // Corners in order around the quad; uv.x/y is the texture's lower-left.
    void Quad(const Vector3 (&corners)[4], Rect uv, Color color);
    void Vertex(Vector3 position, float u, float v, Color color);
    void Flush();
    // Draw calls made so far.
    std::int64_t DrawCalls() const { return drawCalls_; }

private:
    GlProgram program_;
    GLint matrixUniform_;
    GLint coverageUniform_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<FlatVertex> vertices_;
    Matrix4x4 matrix_ = Matrix4x4::Identity();
    GLuint texture_ = 0;
    bool coverage_ = false;
    BlendMode blend_ = BlendMode::AlphaBlend;
    bool lines_ = false;
    std::int64_t drawCalls_ = 0;
};

// Sets the GL blend function of a mode (opaque disables blending).
void ApplyBlend(BlendMode blend);

}  // namespace Engine
