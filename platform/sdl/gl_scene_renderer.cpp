/*
 * Draws a scene camera by camera, from lowest depth to highest, and then the frame's lines through
 * the main camera. For each camera, DrawCamera sets the viewport and clears, DrawMeshes draws
 * opaque and then blended meshes with the lit program, and DrawBillboards sends sprites and
 * particles through the shared batch. GL state is carried between these steps: depth writes have
 * to be on again before the next camera clears, and SetLighting writes to whichever program is in
 * use. Mesh buffers and textures come from GlResources, which uploads them during drawing when
 * needed.
 */
#include "platform/sdl/gl_scene_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/sdl/gl_shader_sources.hpp"

namespace Engine {
namespace {

// Sizes the light arrays that SetLighting uploads; the lit shader's arrays have to hold as many
// entries for the last lights to arrive.
constexpr int kMaxPointLights = 4;
// Stands in when the scene has no active light other than point lights. Like a light's forward
// axis, it points the way the light travels, here mostly downwards.
const Vector3 kDefaultSunDirection = Vector3(0.35f, -1.0f, 0.45f).Normalized();
constexpr Color kDefaultSunColor(0.85f, 0.82f, 0.75f);

// The range test comes before the shift, which is undefined for a negative or too large layer.
// Layer 5, for example, is drawn when the camera's mask contains the bit 32.
bool Drawn(const Component& c, const Camera& camera) {
    const int layer = c.GetSceneObject().Layer();
    return c.IsActiveAndEnabled() && layer >= 0 && layer < 32 &&
           (camera.cullingMask & (1 << layer)) != 0;
}

Color MainColor(const Material& material) {
    return material.GetShader()->HasColorProperty("_TintColor") ? material.GetColor("_TintColor")
                                                                : material.GetColor("_Color");
}

// A round dot fading to its rim: the particle shape when a material has no texture.
std::shared_ptr<Texture2D> MakeSoftDot() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture2D>(kSize, kSize, Color::Clear());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres and maps them to -1..1: column 0 gives -0.96875 and column
            // 16 gives 0.03125.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // A smoothstep of t: 0.25 gives about 0.16 and 0.5 gives 0.5, so the fade is level at
            // both the centre and the rim. Corners lie farther than 1 from the centre and are
            // clamped to transparent.
            texture->SetPixel(x, y, Color(1, 1, 1, t * t * (3 - 2 * t)));
        }
    }
    texture->Apply();
    return texture;
}

// Upper-left 3x3 of the inverse transpose, column by column.
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
    // scale of (2, 1, 1) turns into (0.5, 1, 1) for normals.
    const Matrix4x4 n = model.Inverse().Transpose();
    return {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
}

// Where the camera looks: its forward ray's meeting with the ground, or a point ahead.
Vector3 FocusPoint(const CameraView& view) {
    const Vector3 forward = view.rotation * Vector3::Forward();
    // The ground is the plane y = 0. From a height of 10 with forward.y = -0.5 the ray meets it 10
    // / 0.5 = 20 units along. Rays that are nearly level or point upwards would meet it very far
    // away or not at all, so they use the fixed distance, as does a camera at or below the ground.
    if (forward.y < -0.05f && view.position.y > 0) {
        return view.position + forward * (view.position.y / -forward.y);
    }
    return view.position + forward * 20.0f;
}

}  // namespace

// The uniform locations are listed in the order of LitUniforms' fields, so a change to one list
// must be made in the other. They can be queried here because lit_ is declared before u_ and is
// therefore already linked.
GlSceneRenderer::GlSceneRenderer(GlResources& resources, GlBatch& batch)
    : resources_(resources),
      batch_(batch),
      lit_("lit", GlShaders::kLitVertex, GlShaders::kLitFragment),
      u_{lit_.Uniform("uModel"),
         lit_.Uniform("uNormalMatrix"),
         lit_.Uniform("uViewProjection"),
         lit_.Uniform("uColor"),
         lit_.Uniform("uEmission"),
         lit_.Uniform("uLit"),
         lit_.Uniform("uTexture"),
         lit_.Uniform("uSunDirection"),
         lit_.Uniform("uSunColor"),
         lit_.Uniform("uSkyColor"),
         lit_.Uniform("uGroundColor"),
         lit_.Uniform("uPointCount"),
         lit_.Uniform("uPointPositionRange"),
         lit_.Uniform("uPointColor"),
         lit_.Uniform("uCameraPosition"),
         lit_.Uniform("uFogColor"),
         lit_.Uniform("uFogRange")},
      softDot_(MakeSoftDot()) {}

void GlSceneRenderer::Render(Scene& scene, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    std::vector<Camera*> cameras;
    for (Camera* camera : scene.FindComponents<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // Stable, so cameras of equal depth keep the order in which the scene returned them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // With no camera, or a first one that clears nothing, the previous contents would show
    // through. The scissor test is off here, so this clear covers the whole target.
    if (cameras.empty() || cameras.front()->clearFlags == CameraClearFlags::Nothing) {
        glClearColor(0.1f, 0.11f, 0.14f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        DrawCamera(scene, *camera);
    }
    // The depth test is off after the cameras, so lines are drawn over the world instead of being
    // hidden by it.
    DrawLines(scene);
    // The cameras narrowed both scissor and viewport; whatever draws next gets the full target
    // back.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

void GlSceneRenderer::DrawCamera(Scene& scene, const Camera& camera) {
    const CameraView view = camera.View();
    const Rect r = view.pixelRect;
    const auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const auto w = static_cast<GLsizei>(std::lround(r.width)),
               h = static_cast<GLsizei>(std::lround(r.height));
    // A rectangle that rounds to no pixels is skipped before any GL state changes.
    if (w <= 0 || h <= 0) {
        return;
    }
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, which keeps this camera's clear from
    // wiping the pictures of others beside it.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        // Keeps the colours of earlier cameras while letting this one draw over them regardless of
        // their depth.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(scene, camera, view);
    DrawBillboards(scene, camera, view);
    glDisable(GL_DEPTH_TEST);
}

// Fills the light, ambient and fog uniforms for one camera. glUniform calls go to the program in
// use, so lit_ must be active already.
void GlSceneRenderer::SetLighting(Scene& scene, const CameraView& view) {
    const RenderSettings& settings = RenderSettings::Of(scene);
    Vector3 sunDirection = kDefaultSunDirection;
    Color sun = kDefaultSunColor;
    std::vector<const Light*> points;
    bool sunFound = false;
    for (const Light* light : scene.FindComponents<Light>()) {
        if (!light->IsActiveAndEnabled()) {
            continue;
        }
        if (light->type == LightType::Point) {
            points.push_back(light);
        } else if (!sunFound) {
            sunFound = true;
            sunDirection = light->GetTransform().Forward().Normalized();
            sun = light->color * light->intensity;
        }
    }
    const Vector3 focus = FocusPoint(view);
    // Distance is measured from the point looked at, not from the camera, so a high camera still
    // gets the lights around what it shows.
    std::stable_sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
        return Vector3::Distance(a->GetTransform().Position(), focus) <
               Vector3::Distance(b->GetTransform().Position(), focus);
    });
    const int count = std::min(static_cast<int>(points.size()), kMaxPointLights);
    std::array<float, 4 * kMaxPointLights> positionRange{};
    std::array<float, 3 * kMaxPointLights> colors{};
    for (int i = 0; i < count; ++i) {
        const Vector3 p = points[i]->GetTransform().Position();
        const Color c = points[i]->color * points[i]->intensity;
        // Four floats a light here and three in colors: light 1 fills positionRange[4..7] and
        // colors[3..5]. Unused slots stay zero, and the full arrays are uploaded together with the
        // count.
        positionRange[i * 4 + 0] = p.x;
        positionRange[i * 4 + 1] = p.y;
        positionRange[i * 4 + 2] = p.z;
        positionRange[i * 4 + 3] = points[i]->range;
        colors[i * 3 + 0] = c.r;
        colors[i * 3 + 1] = c.g;
        colors[i * 3 + 2] = c.b;
    }
    glUniform3f(u_.sunDirection, sunDirection.x, sunDirection.y, sunDirection.z);
    glUniform3f(u_.sunColor, sun.r, sun.g, sun.b);
    const Color sky = settings.ambientSkyColor, ground = settings.ambientGroundColor;
    glUniform3f(u_.skyColor, sky.r, sky.g, sky.b);
    glUniform3f(u_.groundColor, ground.r, ground.g, ground.b);
    glUniform1i(u_.pointCount, count);
    glUniform4fv(u_.pointPositionRange, kMaxPointLights, positionRange.data());
    glUniform3fv(u_.pointColor, kMaxPointLights, colors.data());
    glUniform3f(u_.cameraPosition, view.position.x, view.position.y, view.position.z);
    const Color fog = settings.fogColor;
    glUniform3f(u_.fogColor, fog.r, fog.g, fog.b);
    if (settings.fog) {
        glUniform2f(u_.fogRange, settings.fogStartDistance, settings.fogEndDistance);
    } else {
        // Fog that starts at 1e30 lies beyond scene distances, so turning it off needs no uniform
        // of its own.
        glUniform2f(u_.fogRange, 1e30f, 2e30f);
    }
}

void GlSceneRenderer::DrawMeshes(Scene& scene, const Camera& camera, const CameraView& view) {
    // Borrows pointers from the components, so items are valid only during this call, while the
    // scene stays unchanged.
    struct Item {
        const MeshRenderer* renderer;
        const std::shared_ptr<Mesh>* mesh;
        Material* material;
        float distance;
    };
    std::vector<Item> opaque, transparent;
    for (MeshRenderer* renderer : scene.FindComponents<MeshRenderer>()) {
        if (!Drawn(*renderer, camera)) {
            continue;
        }
        const auto* filter = renderer->GetComponent<MeshFilter>();
        if (filter == nullptr || !filter->sharedMesh) {
            continue;
        }
        // As it stands: drawing must not give the renderer its own copy of a shared material.
        Material* material =
            renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials.front().get();
        if (material == nullptr) {
            continue;
        }
        const float distance =
            Vector3::Distance(renderer->GetTransform().Position(), view.position);
        // Only blended meshes need sorting; for opaque ones the depth test settles what is in
        // front.
        const bool blended = material->GetShader()->blend != BlendMode::Opaque;
        (blended ? transparent : opaque)
            .push_back({renderer, &filter->sharedMesh, material, distance});
    }
    // Sorting order outranks distance. Items with (order, distance) of (0, 5), (1, 30) and (0, 9)
    // are drawn as (0, 9), (0, 5), (1, 30).
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        return a.distance > b.distance;
    });

    lit_.Use();
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, view.ViewProjectionMatrix().m.data());
    glUniform1i(u_.texture, 0);
    SetLighting(scene, view);
    auto draw = [&](const Item& item) {
        // Fetched before the vertex array is bound below, because an upload inside MeshOf ends by
        // unbinding it.
        const auto& gpu = resources_.MeshOf(*item.mesh);
        if (gpu.indexCount == 0) {
            return;
        }
        const Matrix4x4& m = item.renderer->GetTransform().LocalToWorldMatrix();
        const auto n = NormalMatrix(m);
        const Color c = MainColor(*item.material);
        const Color e = item.material->HasProperty("_EmissionColor")
                            ? item.material->GetColor("_EmissionColor")
                            : Color::Black();
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, m.m.data());
        glUniformMatrix3fv(u_.normal, 1, GL_FALSE, n.data());
        glUniform4f(u_.color, c.r, c.g, c.b, c.a);
        glUniform4f(u_.emission, e.r, e.g, e.b, 0.0f);
        glUniform1i(u_.lit, item.material->GetShader()->lit ? 1 : 0);
        // The unit is selected first, since TextureOf may upload and binds on the active unit. It
        // matches the 0 given to the sampler; a material without a texture gets the white one.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D,
                      resources_.TextureOf(item.material->mainTexture ? item.material->mainTexture
                                                                      : Texture2D::White()));
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    };
    ApplyBlend(BlendMode::Opaque);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque) {
        draw(item);
    }
    // Blended surfaces are still tested against opaque depth but leave none of their own, so they
    // cannot hide one another.
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) {
        ApplyBlend(item.material->GetShader()->blend);
        draw(item);
    }
    // Clearing depth also obeys this mask, so leaving it off would make the next camera's depth
    // clear do nothing.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Collects sprites and particles into one list so that they can be sorted against each other. The
// blended meshes are already drawn by then and take no part in this sort.
void GlSceneRenderer::DrawBillboards(Scene& scene, const Camera& camera, const CameraView& view) {
    struct Quad {
        float distance;
        int order;
        GLuint texture;
        BlendMode blend;
        Vector3 corners[4];
        Rect uv;
        Color color;
    };
    std::vector<Quad> quads;
    for (const SpriteRenderer* sprite : scene.FindComponents<SpriteRenderer>()) {
        if (!Drawn(*sprite, camera) || !sprite->sprite) {
            continue;
        }
        const Sprite& s = *sprite->sprite;
        // Size in local units: 64 pixels at 32 pixels per unit are 2 units wide, and a pivot of
        // 0.5 puts the left edge at -1.
        const float w = s.rect.width / s.pixelsPerUnit, h = s.rect.height / s.pixelsPerUnit;
        const float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
        const Matrix4x4& m = sprite->GetTransform().LocalToWorldMatrix();
        Rect uv = s.UvRect();
        if (sprite->flipX) {
            // Mirrors the picture and not the quad, so the pivot stays in place: x 0.25 with width
            // 0.5 becomes x 0.75 with width -0.5.
            uv = Rect(uv.XMax(), uv.y, -uv.width, uv.height);
        }
        if (sprite->flipY) {
            uv = Rect(uv.x, uv.YMax(), uv.width, -uv.height);
        }
        // Corners run lower left, lower right, upper right, upper left. They follow the sprite's
        // own transform, so a sprite does not turn towards the camera as particles do.
        Quad q{Vector3::Distance(m.GetPosition(), view.position),
               sprite->sortingOrder,
               resources_.TextureOf(s.texture ? s.texture : Texture2D::White()),
               BlendMode::AlphaBlend,
               {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0 + w, y0, 0}),
                m.MultiplyPoint3x4({x0 + w, y0 + h, 0}), m.MultiplyPoint3x4({x0, y0 + h, 0})},
               uv,
               sprite->color};
        quads.push_back(q);
    }
    // The camera's axes in world space; particle quads built on them face the view whatever its
    // rotation.
    const Vector3 right = view.rotation * Vector3::Right();
    const Vector3 up = view.rotation * Vector3::Up();
    for (const ParticleSystem* system : scene.FindComponents<ParticleSystem>()) {
        if (!Drawn(*system, camera)) {
            continue;
        }
        const Material* material = system->material.get();
        const GLuint texture = resources_.TextureOf(
            material && material->mainTexture ? material->mainTexture : softDot_);
        const BlendMode blend = material ? material->GetShader()->blend : BlendMode::AlphaBlend;
        const Color tint = material ? MainColor(*material) : Color::White();
        for (const Particle& p : system->Particles()) {
            const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            // Particles count as sorting order 0, so they mix by distance with sprites of that
            // order. Opaque is replaced by alpha blending, without which a dot's transparent
            // corners would show as a square.
            quads.push_back(
                {Vector3::Distance(p.position, view.position),
                 0,
                 texture,
                 blend == BlendMode::Opaque ? BlendMode::AlphaBlend : blend,
                 {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                 Rect(0, 0, 1, 1),
                 p.color * tint});
        }
    }
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    glDepthMask(GL_FALSE);
    batch_.SetMatrix(view.ViewProjectionMatrix());
    // Sorted order has to be kept for blending, even where it makes the batch switch texture or
    // blend mode often.
    for (const Quad& q : quads) {
        batch_.SetTexture(q.texture);
        batch_.SetBlend(q.blend);
        batch_.Quad(q.corners, q.uv, q.color);
    }
    // Must come before depth writes return, or quads still waiting in the batch would write depth.
    batch_.Flush();
    glDepthMask(GL_TRUE);
}

// Draws lines once a frame through the main camera only, and none when there is no such camera.
void GlSceneRenderer::DrawLines(Scene& scene) {
    const Camera* main = Camera::Main(scene);
    if (main == nullptr) {
        return;
    }
    const CameraView view = main->View();
    const Rect r = view.pixelRect;
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    batch_.SetMatrix(view.ViewProjectionMatrix());
    // A white texture leaves the vertex colours as they are, so the zero texture coordinates do
    // not matter.
    batch_.SetTexture(resources_.TextureOf(Texture2D::White()));
    batch_.SetBlend(BlendMode::AlphaBlend);
    batch_.SetLines(true);
    for (const ImmediateCommand& c : ImmediateDraw::Of(scene).Commands()) {
        if (c.kind == ImmediateCommand::Kind::Line) {
            batch_.Vertex(c.from, 0, 0, c.color);
            batch_.Vertex(c.to, 0, 0, c.color);
        }
    }
    // Sends the queued vertices while the batch is still in line mode; the mode is then reset
    // because the batch is shared.
    batch_.Flush();
    batch_.SetLines(false);
}

}  // namespace Engine
