#pragma once

#include <memory>

#include "platform/render/camera_view.hpp"
#include "platform/render/texture.hpp"
#include "platform/sdl/gl_batch.hpp"
#include "platform/sdl/gl_program.hpp"
#include "platform/sdl/gl_resources.hpp"

namespace Engine {

class Camera;
class Scene;

// Draws the world of a scene through each of its cameras, in depth order: opaque meshes
// lit by the sun (the first directional light) and the point lights nearest the view,
// then transparent meshes, sprites and particles back to front, then the frame's
// immediate-mode lines.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlResources& resources, GlBatch& batch);

    // Draws into a drawable of that size in pixels (the scene's screen).
    void Render(Scene& scene, int width, int height);

private:
    void DrawCamera(Scene& scene, const Camera& camera);
    void SetLighting(Scene& scene, const CameraView& view);
    void DrawMeshes(Scene& scene, const Camera& camera, const CameraView& view);
    void DrawBillboards(Scene& scene, const Camera& camera, const CameraView& view);
    void DrawLines(Scene& scene);

    GlResources& resources_;
    GlBatch& batch_;
    GlProgram lit_;
    struct LitUniforms {
        GLint model, normal, viewProjection, color, emission, lit, texture;
        GLint sunDirection, sunColor, skyColor, groundColor, pointCount, pointPositionRange,
            pointColor, cameraPosition, fogColor, fogRange;
    } u_;
    std::shared_ptr<Texture2D> softDot_;
};

}  // namespace Engine
