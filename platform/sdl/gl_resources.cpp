/*
 * Keeps one GPU copy for each mesh or texture object, found by the object's address. MeshOf and
 * TextureOf both go through Refresh, which compares the entry with its source and calls the
 * matching Upload when they differ. An entry refers to its source weakly, so the copy does not
 * keep the object alive; Prune drops the entries whose source is gone, and the destructor deletes
 * what is left.
 */
#include "platform/sdl/gl_resources.hpp"

#include <vector>

namespace Engine {
namespace {

// GL ignores the name 0 when deleting, so an entry that was never uploaded can go through here
// too. The reset to zeros makes a later Upload generate new names.
void Release(GlResources::GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
    mesh = {};
}

// Interleaved position, normal, texture coordinate and colour; missing normals point up,
// missing coordinates are zero and missing colours white.
void Upload(const Mesh& mesh, GlResources::GpuMesh& gpu) {
    // The names are generated once; a changed mesh gets new contents in the same buffers.
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    constexpr int kFloats = 12;
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    std::vector<float> data;
    data.reserve(v.size() * kFloats);
    for (size_t i = 0; i < v.size(); ++i) {
        const Vector3 normal = i < n.size() ? n[i] : Vector3::Up();
        const Vector2 tex = i < uv.size() ? uv[i] : Vector2{};
        const Color c = i < colors.size() ? colors[i] : Color::White();
        data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z, tex.x, tex.y,
                                 c.r, c.g, c.b, c.a});
    }
    const auto& triangles = mesh.Triangles();
    std::vector<GLuint> indices(triangles.begin(), triangles.end());
    // The vertex array comes first because it records the element buffer bound while it is
    // current. glVertexAttribPointer likewise takes whichever buffer is bound to GL_ARRAY_BUFFER
    // when it is called.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloats * sizeof(float);
    const GLint sizes[] = {3, 3, 2, 4};
    // Counted in floats: the texture coordinate starts after 3 + 3 floats, at byte 24 of a 48-byte
    // vertex.
    const GLint offsets[] = {0, 3, 6, 8};
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsets[attribute] * sizeof(float)));
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
}

// The pixels of a texture loaded from a file are freed once the GPU holds them.
void Upload(Texture2D& texture, GLuint& id) {
    if (id == 0) {
        glGenTextures(1, &id);
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Pixels().data());
    const bool smooth = texture.filterMode == FilterMode::Bilinear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The mipmapped minifying filter needs the whole chain of levels, without which the texture
    // would be incomplete; GL_NEAREST reads level 0 alone.
    if (smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    texture.ReleasePixels();
}

}  // namespace

GlResources::GlResources() = default;

GlResources::~GlResources() {
    for (auto& [key, entry] : meshes_) {
        Release(entry.gpu);
    }
    for (auto& [key, entry] : textures_) {
        glDeleteTextures(1, &entry.gpu);
    }
}

template <class T, class Gpu>
Gpu& GlResources::Refresh(Entry<T, Gpu>& entry, const std::shared_ptr<T>& source) {
    // A new object can get the address of one that has died, so the source is compared as well as
    // the version. A new entry has an empty source and is therefore uploaded on first use. The
    // source must not be null, since either outcome dereferences it.
    if (entry.source.lock() != source || entry.version != source->Version()) {
        Upload(*source, entry.gpu);
        entry.source = source;
        entry.version = source->Version();
    }
    return entry.gpu;
}

// The reference points into a map node, so it survives the adding of other meshes and ends when
// Prune erases the entry.
const GlResources::GpuMesh& GlResources::MeshOf(const std::shared_ptr<Mesh>& mesh) {
    return Refresh(meshes_[mesh.get()], mesh);
}

GLuint GlResources::TextureOf(const std::shared_ptr<Texture2D>& texture) {
    return Refresh(textures_[texture.get()], texture);
}

void GlResources::Prune() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Release(it->second.gpu);
            // erase returns the following entry, so the iterator advances by itself only when an
            // entry is kept.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.gpu);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
