/*
 * Draws the world camera by camera in order of depth, then the immediate-mode lines through the
 * main camera, and last measures where the meshes landed on the screen. For each camera the
 * visible meshes are collected, grouped into instanced draws and lit by one LitScene, after which
 * sprites and particles follow as sorted quads through the shared batch. The working lists are
 * members refilled for each camera; they hold plain pointers into the scene, so its objects must
 * stay in place while a camera is drawn.
 */
#include "platform/sdl/gl_scene_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_lists.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/sdl/gl_shader_sources.hpp"

namespace Engine {
namespace {

// Stands in while no enabled light other than a point light exists. Lighting replaces it with a
// light's forward vector, so it points the way the light travels.
const Vector3 kDefaultSunDirection = Vector3(0.35f, -1.0f, 0.45f).Normalized();
constexpr Color kDefaultSunColor(0.85f, 0.82f, 0.75f);
// How far outside the camera's rectangle (in halves of it) a moving mesh still counts.
constexpr float kSeenReach = 1.2f;

// The range of the layer is checked before the shift, since shifting by a negative count or by 32
// and more is undefined. Layer 5, for example, is drawn when the mask contains 1 << 5 = 32.
bool Drawn(const Component& c, const Camera& camera) {
    const int layer = c.GetSceneObject().Layer();
    return c.IsActiveAndEnabled() && layer >= 0 && layer < 32 &&
           (camera.cullingMask & (1 << layer)) != 0;
}

// A round dot fading to its rim: the particle shape when a material has no texture.
std::shared_ptr<Texture2D> MakeSoftDot() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture2D>(kSize, kSize, Color::Clear());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps pixel centres to -1..1, so that the dot is symmetric: x = 0 gives 0.5 / 32 * 2
            // - 1 = -0.96875 and x = 31 gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // t falls from 1 at the centre to 0 at the rim and stays 0 in the corners. The cubic
            // below flattens both ends: t = 0.5 keeps 0.5, while t = 0.25 becomes 0.0625 * 2.5 =
            // 0.15625.
            const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(1, 1, 1, t * t * (3 - 2 * t)));
        }
    }
    texture->Apply();
    return texture;
}

// Where the camera looks: its forward ray's meeting with the ground, or a point ahead.
Vector3 FocusPoint(const CameraView& view) {
    const Vector3 forward = view.rotation * Vector3::Forward();
    // The ground is the plane y = 0. From a height of 10 with forward.y = -0.5 the ray is followed
    // for 10 / 0.5 = 20 units. The limit of -0.05 keeps a nearly level view from putting the point
    // far off: the distance stays below 20 times the height.
    if (forward.y < -0.05f && view.position.y > 0) {
        return view.position + forward * (view.position.y / -forward.y);
    }
    return view.position + forward * 20.0f;
}

}  // namespace

GlSceneRenderer::GlSceneRenderer(GlResources& resources, GlBatch& batch)
    : resources_(resources),
      batch_(batch),
      plain_(false),
      textured_(true),
      softDot_(MakeSoftDot()) {
    // One buffer serves all groups; DrawMeshes refills it for each camera.
    glGenBuffers(1, &instanceBuffer_);
}

GlSceneRenderer::~GlSceneRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlSceneRenderer::Render(Scene& scene, int width, int height) {
    glViewport(0, 0, width, height);
    // glClear obeys the scissor rectangle, so one left enabled would confine the clear below to a
    // part of the window.
    glDisable(GL_SCISSOR_TEST);
    const RenderLists& lists = RenderLists::Of(scene);
    cameras_.clear();
    for (const Camera* camera : lists.All<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            cameras_.push_back(camera);
        }
    }
    // Insertion keeps cameras of equal depth in their order without a sort's buffer.
    for (size_t i = 1; i < cameras_.size(); ++i) {
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) {
            std::swap(cameras_[j], cameras_[j - 1]);
        }
    }
    // With no camera, or a first one that clears nothing, the previous contents would otherwise
    // remain under the new frame.
    if (cameras_.empty() || cameras_.front()->clearFlags == CameraClearFlags::Nothing) {
        glClearColor(0.1f, 0.11f, 0.14f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras_) {
        DrawCamera(scene, lists, *camera);
    }
    DrawLines(scene);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    // Measured against the main camera alone; without one, nothing is measured in this frame.
    if (const Camera* main = Camera::Main(scene)) {
        MeasureSteps(lists, *main);
    }
}

// Where each mesh's origin lands on the screen; one behind the camera or well outside its
// rectangle is not seen.
void GlSceneRenderer::MeasureSteps(const RenderLists& lists, const Camera& camera) {
    const CameraView view = camera.View();
    const Matrix4x4 m = view.ViewProjectionMatrix();
    const Rect r = view.pixelRect;
    steps_.BeginFrame();
    const auto& renderers = lists.All<MeshRenderer>();
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!Drawn(*renderers[i], camera)) {
            continue;
        }
        const Vector3 p = renderers[i]->GetTransform().Position();
        // The fourth row of the matrix gives the divisor of the perspective. It is zero or
        // negative for a point beside or behind the camera, which the division would mirror onto
        // the screen, so such points are dropped first.
        const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
        if (w <= 1e-4f) {
            continue;
        }
        const Vector3 ndc = m.MultiplyPoint3x4(p) / w;
        // The limit of 1.2 lies (1.2 + 1) * 0.5 = 1.1 widths from the left edge, a tenth of the
        // width outside the rectangle.
        if (std::abs(ndc.x) > kSeenReach || std::abs(ndc.y) > kSeenReach) {
            continue;
        }
        // Turns -1..1 into pixels: ndc.x = 0 in a rectangle at x = 100 with width 800 gives 500.
        // The index is the place in the whole list, so it does not shift when another mesh goes
        // out of sight.
        steps_.At(
            i, renderers[i],
            Rect(r.x + (ndc.x + 1) * 0.5f * r.width, r.y + (ndc.y + 1) * 0.5f * r.height, 0, 0));
    }
}

// Leaves the scissor test on and the depth test off; Render resets the scissor and viewport once
// all cameras and the lines are done.
void GlSceneRenderer::DrawCamera(Scene& scene, const RenderLists& lists, const Camera& camera) {
    const CameraView view = camera.View();
    const Rect r = view.pixelRect;
    const auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const auto w = static_cast<GLsizei>(std::lround(r.width)),
               h = static_cast<GLsizei>(std::lround(r.height));
    // An empty rectangle shows nothing, and a negative size would be a GL error.
    if (w <= 0 || h <= 0) {
        return;
    }
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, but the scissor does; it keeps this camera's clear from
    // wiping what other cameras drew elsewhere in the window.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        // Keeps the colours of earlier cameras but forgets their depth, so this camera's meshes
        // cover them however far away they are.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn again at the same place shows over the first.
    glDepthFunc(GL_LEQUAL);
    // Meshes come before billboards, because the quads are tested against the depth that the
    // opaque meshes have written.
    DrawMeshes(scene, lists, camera, view);
    DrawBillboards(lists, camera, view);
    glDisable(GL_DEPTH_TEST);
}

// Gathers the lighting for one camera. The first enabled light that is not a point light becomes
// the sun and later ones are ignored; point lights compete by their distance to the point the
// camera looks at, so the choice can differ between cameras.
LitScene GlSceneRenderer::Lighting(Scene& scene, const RenderLists& lists, const CameraView& view) {
    const RenderSettings& settings = RenderSettings::Of(scene);
    Vector3 sunDirection = kDefaultSunDirection;
    Color sun = kDefaultSunColor;
    const Vector3 focus = FocusPoint(view);
    points_.clear();
    bool sunFound = false;
    for (const Light* light : lists.All<Light>()) {
        if (!light->IsActiveAndEnabled()) {
            continue;
        }
        if (light->type == LightType::Point) {
            points_.push_back({light, Vector3::Distance(light->GetTransform().Position(), focus),
                               points_.size()});
        } else if (!sunFound) {
            sunFound = true;
            sunDirection = light->GetTransform().Forward().Normalized();
            sun = light->color * light->intensity;
        }
    }
    // std::sort does not keep equal elements in order, so the place in the list settles ties and
    // the choice of lights at the cut-off stays the same.
    std::sort(points_.begin(), points_.end(), [](const NearLight& a, const NearLight& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    LitScene lit;
    lit.viewProjection = view.ViewProjectionMatrix();
    lit.sunDirection = sunDirection;
    lit.sun = sun;
    lit.sky = settings.ambientSkyColor;
    lit.ground = settings.ambientGroundColor;
    // Lights beyond the limit are left out; after the sort these are the farthest ones.
    lit.pointCount = std::min(static_cast<int>(points_.size()), LitScene::kMaxPointLights);
    for (int i = 0; i < lit.pointCount; ++i) {
        const Light& light = *points_[i].light;
        const Vector3 p = light.GetTransform().Position();
        const Color c = light.color * light.intensity;
        // Each light takes four floats here and three in the colours, so light 2 starts at 8 in
        // the one array and at 6 in the other.
        std::copy_n(std::array<float, 4>{p.x, p.y, p.z, light.range}.begin(), 4,
                    lit.pointPositionRange.begin() + static_cast<std::ptrdiff_t>(i) * 4);
        std::copy_n(std::array<float, 3>{c.r, c.g, c.b}.begin(), 3,
                    lit.pointColor.begin() + static_cast<std::ptrdiff_t>(i) * 3);
    }
    lit.cameraPosition = view.position;
    lit.fog = settings.fogColor;
    // With fog off, the distances keep the defaults of LitScene.
    if (settings.fog) {
        lit.fogStart = settings.fogStartDistance;
        lit.fogEnd = settings.fogEndDistance;
    }
    return lit;
}

// Collects the visible meshes, sorts the blended ones, has GroupInstances lay out the instances,
// and then draws the groups in that order. A renderer without a filter, mesh or first material is
// skipped.
void GlSceneRenderer::DrawMeshes(Scene& scene, const RenderLists& lists, const Camera& camera,
                                 const CameraView& view) {
    opaque_.clear();
    transparent_.clear();
    for (const MeshRenderer* renderer : lists.All<MeshRenderer>()) {
        if (!Drawn(*renderer, camera)) {
            continue;
        }
        const MeshFilter* filter = renderer->Filter();
        if (filter == nullptr || !filter->sharedMesh) {
            continue;
        }
        // As it stands: drawing must not give the renderer its own copy of a shared material.
        const Material* material =
            renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials.front().get();
        if (material == nullptr) {
            continue;
        }
        const bool blended = material->GetShader()->blend != BlendMode::Opaque;
        auto& items = blended ? transparent_ : opaque_;
        items.push_back({renderer, &filter->sharedMesh, material,
                         Vector3::Distance(renderer->GetTransform().Position(), view.position),
                         items.size()});
    }
    // Blended surfaces must be laid over what is behind them, so within a sorting order the
    // farthest comes first; the place in the list settles ties. Opaque meshes need no sort, as the
    // depth test decides between them.
    std::sort(transparent_.begin(), transparent_.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    // Must follow the sort: it fixes the place of each instance and merges only neighbouring
    // transparent meshes.
    GroupInstances();

    const LitScene lighting = Lighting(scene, lists, view);
    // Uniforms belong to a program, so both get the lighting. The loop ends with plain_ in use,
    // which is why inUse starts there; another order here would need another start.
    for (const GlLitProgram* program : {&textured_, &plain_}) {
        program->Use();
        program->SetScene(lighting);
    }
    const GlLitProgram* inUse = &plain_;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    ApplyBlend(BlendMode::Opaque);
    glDepthMask(GL_TRUE);
    for (const DrawGroup& group : groups_) {
        // Opaque groups come first in the list, so depth writes can stay off from the first
        // blended group on. Blended meshes are still hidden by opaque ones but do not hide each
        // other.
        if (group.blend != BlendMode::Opaque) {
            glDepthMask(GL_FALSE);
            ApplyBlend(group.blend);
        }
        const GlLitProgram* program = group.textured ? &textured_ : &plain_;
        if (program != inUse) {
            program->Use();
            inUse = program;
        }
        DrawGroupOf(group, *program);
    }
    // glClear obeys the depth mask, so it must be on again before the next camera clears.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// One draw for the opaque meshes that share a mesh, a texture and lighting, at the place of
// the first of them (so that what was drawn first still is); then the transparent meshes
// back to front, one draw for each run of alike ones.
void GlSceneRenderer::GroupInstances() {
    groups_.clear();
    const auto textureOf = [this](const Material& material) {
        return resources_.TextureOf(material.mainTexture ? material.mainTexture
                                                         : Texture2D::White());
    };
    for (MeshItem& item : opaque_) {
        const GLuint texture = textureOf(*item.material);
        const bool lit = item.material->GetShader()->lit;
        // Compares the mesh objects, not the addresses of the pointers to them, because each
        // filter holds its own shared pointer.
        const auto same = [&](const DrawGroup& g) {
            return g.mesh->get() == item.mesh->get() && g.texture == texture && g.lit == lit;
        };
        auto found = std::find_if(groups_.begin(), groups_.end(), same);
        if (found == groups_.end()) {
            groups_.push_back({item.mesh, texture, item.material->mainTexture != nullptr, lit,
                               BlendMode::Opaque, 0, 0});
            // Adding a group may move the vector's storage, so the iterator is taken anew.
            found = groups_.end() - 1;
        }
        item.group = static_cast<size_t>(found - groups_.begin());
        ++found->count;
    }
    // Turns counts into starting places: counts of 3, 1 and 2 give 0, 3 and 4, and next ends at 6,
    // where the transparent instances begin. The counts go back to zero to serve as write
    // positions in the loop below, which restores them.
    size_t next = 0;
    for (DrawGroup& group : groups_) {
        group.first = next;
        next += group.count;
        group.count = 0;
    }
    instances_.resize(next + transparent_.size());
    for (const MeshItem& item : opaque_) {
        DrawGroup& group = groups_[item.group];
        instances_[group.first + group.count++] = InstanceOf(item);
    }
    for (const MeshItem& item : transparent_) {
        instances_[next] = InstanceOf(item);
        const DrawGroup group{item.mesh,
                              textureOf(*item.material),
                              item.material->mainTexture != nullptr,
                              item.material->GetShader()->lit,
                              item.material->GetShader()->blend,
                              next++,
                              1};
        // Joining only the last group preserves the back-to-front order, and the instances of a
        // run lie side by side in the buffer. The last opaque group can never match, since its
        // blend mode differs.
        DrawGroup* last = groups_.empty() ? nullptr : &groups_.back();
        if (last != nullptr && last->blend == group.blend &&
            last->mesh->get() == group.mesh->get() && last->texture == group.texture &&
            last->lit == group.lit) {
            ++last->count;
        } else {
            groups_.push_back(group);
        }
    }
}

// Colour and emission travel with the instance instead of as uniforms, so meshes with different
// materials can share a draw when their texture and lighting agree. The offsets in DrawGroupOf
// follow this struct's layout.
GlSceneRenderer::Instance GlSceneRenderer::InstanceOf(const MeshItem& item) {
    Instance instance;
    const Matrix4x4& m = item.renderer->GetTransform().LocalToWorldMatrix();
    std::copy(m.m.begin(), m.m.end(), instance.model);
    const auto& n = item.renderer->NormalMatrix();
    std::copy(n.begin(), n.end(), instance.normal);
    const Color c = item.material->DrawColor();
    const Color e = item.material->Emission();
    instance.color[0] = c.r;
    instance.color[1] = c.g;
    instance.color[2] = c.b;
    instance.color[3] = c.a;
    instance.emission[0] = e.r;
    instance.emission[1] = e.g;
    instance.emission[2] = e.b;
    return instance;
}

void GlSceneRenderer::DrawGroupOf(const DrawGroup& group, const GlLitProgram& program) {
    const auto& gpu = resources_.MeshOf(*group.mesh);
    if (gpu.indexCount == 0) {
        return;
    }
    program.SetLit(group.lit);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, group.texture);
    glBindVertexArray(gpu.vao);
    // MeshOf may have uploaded the mesh and bound its vertex buffer, and a vertex array does not
    // restore this binding; the pointers below must refer to the instances.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The instance attributes: model matrix (4 columns), normal matrix (3), colour, emission.
    struct Attribute {
        GLuint location;
        GLint size;
        size_t offset;
    };
    // A matrix takes one location for each column: the model matrix 4 to 7, 16 bytes apart, and
    // the normal matrix 8 to 10, 12 bytes apart. Locations 0 to 3 belong to the mesh's own
    // vertices.
    static constexpr Attribute kAttributes[] = {
        {4, 4, offsetof(Instance, model)},        {5, 4, offsetof(Instance, model) + 16},
        {6, 4, offsetof(Instance, model) + 32},   {7, 4, offsetof(Instance, model) + 48},
        {8, 3, offsetof(Instance, normal)},       {9, 3, offsetof(Instance, normal) + 12},
        {10, 3, offsetof(Instance, normal) + 24}, {11, 4, offsetof(Instance, color)},
        {12, 3, offsetof(Instance, emission)}};
    // The draw call counts instances from 0, so the group's start is put into the pointers. They
    // are stored in the mesh's vertex array, which several groups may share, and so are set again
    // for each group.
    const size_t base = group.first * sizeof(Instance);
    for (const Attribute& a : kAttributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              BufferOffset(base + a.offset));
        // Advances the attribute once for each instance instead of for each vertex.
        glVertexAttribDivisor(a.location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(group.count));
    ++drawCalls_;
}

// Turns sprites and particles into quads with corners in world space, so that both can be sorted
// together and drawn with a single matrix.
void GlSceneRenderer::DrawBillboards(const RenderLists& lists, const Camera& camera,
                                     const CameraView& view) {
    quads_.clear();
    for (const SpriteRenderer* sprite : lists.All<SpriteRenderer>()) {
        if (!Drawn(*sprite, camera) || !sprite->sprite) {
            continue;
        }
        const Sprite& s = *sprite->sprite;
        // Size in world units: 64 pixels at 32 a unit make 2 units, and a pivot of 0.5 then puts
        // the left edge at -1.
        const float w = s.rect.width / s.pixelsPerUnit, h = s.rect.height / s.pixelsPerUnit;
        const float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
        const Matrix4x4& m = sprite->GetTransform().LocalToWorldMatrix();
        Rect uv = s.UvRect();
        // Flipping mirrors the texture rectangle and leaves the corners alone: x = 0.25 with width
        // 0.5 becomes x = 0.75 with width -0.5.
        if (sprite->flipX) {
            uv = Rect(uv.XMax(), uv.y, -uv.width, uv.height);
        }
        if (sprite->flipY) {
            uv = Rect(uv.x, uv.YMax(), uv.width, -uv.height);
        }
        quads_.push_back(
            {Vector3::Distance(m.GetPosition(), view.position),
             sprite->sortingOrder,
             quads_.size(),
             resources_.TextureOf(s.texture ? s.texture : Texture2D::White()),
             BlendMode::AlphaBlend,
             {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0 + w, y0, 0}),
              m.MultiplyPoint3x4({x0 + w, y0 + h, 0}), m.MultiplyPoint3x4({x0, y0 + h, 0})},
             uv,
             sprite->color});
    }
    // Particle corners are built from the camera's own axes, so each quad faces the camera;
    // sprites keep the orientation of their transform.
    const Vector3 right = view.rotation * Vector3::Right();
    const Vector3 up = view.rotation * Vector3::Up();
    for (const ParticleSystem* system : lists.All<ParticleSystem>()) {
        if (!Drawn(*system, camera)) {
            continue;
        }
        const Material* material = system->material.get();
        const GLuint texture = resources_.TextureOf(
            material && material->mainTexture ? material->mainTexture : softDot_);
        const BlendMode blend = material ? material->GetShader()->blend : BlendMode::AlphaBlend;
        const Color tint = material ? material->DrawColor() : Color::White();
        for (const Particle& p : system->Particles()) {
            const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            // Particles take sorting order 0 among the sprites. An opaque blend mode is replaced
            // by alpha blending, as the soft dot's shape lies in its alpha. The corners run in the
            // same order as a sprite's: from the lower left, counterclockwise.
            quads_.push_back(
                {Vector3::Distance(p.position, view.position),
                 0,
                 quads_.size(),
                 texture,
                 blend == BlendMode::Opaque ? BlendMode::AlphaBlend : blend,
                 {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                 Rect(0, 0, 1, 1),
                 p.color * tint});
        }
    }
    // The sorting order outranks distance, then the farthest comes first, and the sequence keeps
    // the result the same for equal distances.
    std::sort(quads_.begin(), quads_.end(), [](const Quad& a, const Quad& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.distance != b.distance ? a.distance > b.distance : a.sequence < b.sequence;
    });
    glDepthMask(GL_FALSE);
    batch_.SetMatrix(view.ViewProjectionMatrix());
    for (const Quad& q : quads_) {
        batch_.SetTexture(q.texture);
        batch_.SetBlend(q.blend);
        batch_.Quad(q.corners, q.uv, q.color);
    }
    // Quads still waiting in the batch are drawn here, so depth writes may come back on only
    // afterwards.
    batch_.Flush();
    glDepthMask(GL_TRUE);
}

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
    // The white texture leaves the lines in their own colours.
    batch_.SetTexture(resources_.TextureOf(Texture2D::White()));
    batch_.SetBlend(BlendMode::AlphaBlend);
    batch_.SetLines(true);
    for (const ImmediateCommand& c : ImmediateDraw::Of(scene).Commands()) {
        if (c.kind == ImmediateCommand::Kind::Line) {
            batch_.Vertex(c.from, 0, 0, c.color);
            batch_.Vertex(c.to, 0, 0, c.color);
        }
    }
    batch_.Flush();
    // The batch is shared and DrawBillboards expects quads, so line mode ends here, after the
    // flush that draws the lines.
    batch_.SetLines(false);
}

}  // namespace Engine
