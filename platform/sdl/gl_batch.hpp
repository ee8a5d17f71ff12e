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
    // 1: sampled through the texture's mipmaps; 0: from its full-size level only.
    float mipmapped;
};

// Where a picture lies in the texture that holds it: a texture coordinate (u, v) of the
// picture is (offsetU + u * scaleU, offsetV + v * scaleV) of the texture.
struct UvMap {
    float offsetU = 0, offsetV = 0, scaleU = 1, scaleV = 1;
};

// Collects coloured, textured triangles (or lines) and draws them: sprites, particles,
// lines, UI and text. Each run of vertices that share a texture, a blend mode, a primitive
// and a matrix is one draw call; Flush uploads everything collected in one buffer and
// draws the runs in order.
class GlBatch {
public:
    GlBatch();
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    void SetMatrix(const Matrix4x4& matrix);
    // The texture coordinates given from now on are `map`ped into the texture; a texture
    // that is not `mipmapped` is read from its full-size level (glyphs, as they were baked).
    void SetTexture(GLuint texture, const UvMap& map = {}, bool mipmapped = true);
    void SetBlend(BlendMode blend);
    void SetLines(bool lines);

    // Corners in order around the quad; uv.x/y is the texture's lower-left.
    void Quad(const Vector3 (&corners)[4], Rect uv, Color color);
    void Vertex(Vector3 position, float u, float v, Color color);
    void Flush();
    // Draw calls made so far.
    std::int64_t DrawCalls() const { return drawCalls_; }

private:
    struct Run {
        Matrix4x4 matrix;
        GLuint texture;
        BlendMode blend;
        bool lines;
        size_t first;
    };
    // A vertex under another state than the last run's starts a run.
    void StartRunIfChanged();

    GlProgram program_;
    GLint matrixUniform_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<FlatVertex> vertices_;
    std::vector<Run> runs_;
    Matrix4x4 matrix_ = Matrix4x4::Identity();
    GLuint texture_ = 0;
    UvMap map_;
    float mipmapped_ = 1;
    BlendMode blend_ = BlendMode::AlphaBlend;
    bool lines_ = false;
    bool changed_ = true;
    std::int64_t drawCalls_ = 0;
};

// Sets the GL blend function of a mode (opaque disables blending).
void ApplyBlend(BlendMode blend);

}  // namespace Engine
