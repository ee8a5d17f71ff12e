#pragma once

#include "platform/sdl/gl_api.hpp"

#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/mesh.hpp"
#include "platform/render/texture.hpp"

namespace Engine {

// GL copies of meshes and textures, uploaded on first use and again when their version
// changes; copies of objects that no longer exist are released by Prune. Needs a current
// context for its whole life.
class GlResources {
public:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
    };

    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    const GpuMesh& MeshOf(const std::shared_ptr<Mesh>& mesh);
    GLuint TextureOf(const std::shared_ptr<Texture2D>& texture);
    void Prune();

private:
    template <class T, class Gpu>
    struct Entry {
        std::weak_ptr<T> source;
        std::uint64_t version = 0;
        Gpu gpu;
    };
    // Uploads the source again when the entry holds another object or an older version.
    template <class T, class Gpu>
    static Gpu& Refresh(Entry<T, Gpu>& entry, const std::shared_ptr<T>& source);

    std::map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
    std::map<const Texture2D*, Entry<Texture2D, GLuint>> textures_;
};

}  // namespace Engine
