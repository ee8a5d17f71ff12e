#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/camera_view.hpp"
#include "platform/render/texture.hpp"
#include "platform/sdl/gl_batch.hpp"
#include "platform/sdl/gl_lit_program.hpp"
#include "platform/sdl/gl_program.hpp"
#include "platform/sdl/gl_resources.hpp"
#include "platform/sdl/screen_steps.hpp"

namespace Engine {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class RenderLists;
class Scene;

// Draws the world of a scene through each of its cameras, in depth order: opaque meshes
// lit by the sun (the first directional light) and the point lights nearest the view,
// then transparent meshes, sprites and particles back to front, then the frame's
// immediate-mode lines.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlResources& resources, GlBatch& batch);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Draws into a drawable of that size in pixels (the scene's screen).
    void Render(Scene& scene, int width, int height);
    // Draw calls made so far, besides the batch's.
    std::int64_t DrawCalls() const { return drawCalls_; }
    // How far the meshes moved on the screen, as the main camera sees them, since the frame
    // drawn before.
    const ScreenSteps& Steps() const { return steps_; }

private:
    // What a frame collects; kept between frames so that drawing allocates nothing once
    // the lists have grown. `order`/`sequence`: the place in the list, for ties.
    struct MeshItem {
        const MeshRenderer* renderer;
        const std::shared_ptr<Mesh>* mesh;
        const Material* material;
        float distance;
        size_t order;
        size_t group = 0;
    };
    // Per instance, as the lit shader reads it.
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float emission[3];
    };
    // Instances [first, first + count) of one mesh with one texture and blend.
    struct DrawGroup {
        const std::shared_ptr<Mesh>* mesh;
        GLuint texture;
        bool textured;
        bool lit;
        BlendMode blend;
        size_t first;
        size_t count;
    };
    struct NearLight {
        const Light* light;
        float distance;
        size_t order;
    };
    struct Quad {
        float distance;
        int order;
        size_t sequence;
        GLuint texture;
        BlendMode blend;
        Vector3 corners[4];
        Rect uv;
        Color color;
    };

    void DrawCamera(Scene& scene, const RenderLists& lists, const Camera& camera);
    LitScene Lighting(Scene& scene, const RenderLists& lists, const CameraView& view);
    void DrawMeshes(Scene& scene, const RenderLists& lists, const Camera& camera,
                    const CameraView& view);
    void GroupInstances();
    static Instance InstanceOf(const MeshItem& item);
    void DrawGroupOf(const DrawGroup& group, const GlLitProgram& program);
    void DrawBillboards(const RenderLists& lists, const Camera& camera, const CameraView& view);
    void DrawLines(Scene& scene);
    void MeasureSteps(const RenderLists& lists, const Camera& camera);

    GlResources& resources_;
    GlBatch& batch_;
    GlLitProgram plain_, textured_;
    std::shared_ptr<Texture2D> softDot_;
    std::int64_t drawCalls_ = 0;
    std::vector<const Camera*> cameras_;
    std::vector<MeshItem> opaque_, transparent_;
    std::vector<DrawGroup> groups_;
    std::vector<Instance> instances_;
    GLuint instanceBuffer_ = 0;
    std::vector<NearLight> points_;
    std::vector<Quad> quads_;
    ScreenSteps steps_;
};

}  // namespace Engine
