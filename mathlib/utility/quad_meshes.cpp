/*
 * Builds flat textured quads, single or in a row of digits, and hangs them on scene objects as
 * meshes. CreateSequencePlane writes one quad, chosen by its index, into separate lists of
 * vertices, texture coordinates and triangles. The two generators collect their quads in such
 * lists through it, and AttachMesh then moves the lists into a new mesh. Quads are numbered from 0
 * without gaps, since a skipped number would leave filler entries in the lists.
 */
#include "mathlib/utility/quad_meshes.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/renderer.hpp"

namespace GameCore {

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// The lists stay in step: each quad owns four vertices, four texture coordinates and six triangle
// indices.
struct Quads {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
};

// Never shrinks a list, so quads already written at other indices survive.
template <class T>
void GrowTo(std::vector<T>& list, std::size_t size) {
    if (list.size() < size) {
        list.resize(size);
    }
}

// Puts the mesh on the object's mesh holder and renderer, adding them when missing.
std::shared_ptr<Engine::Mesh> AttachMesh(Engine::SceneObject& object, Quads quads) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(quads.vertices));
    mesh->SetUv(std::move(quads.uvs));
    mesh->SetTriangles(std::move(quads.triangles));
    // Normals and bounds are derived from the lists just set, so they come last.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    // A filter already on the object is reused and its previous mesh replaced, so repeated calls
    // do not pile up components.
    auto* filter = object.GetComponent<Engine::MeshFilter>();
    (filter ? *filter : object.AddComponent<Engine::MeshFilter>()).sharedMesh = mesh;
    if (object.GetComponent<Engine::MeshRenderer>() == nullptr) {
        object.AddComponent<Engine::MeshRenderer>();
    }
    return mesh;
}

// A cell of the digit atlas in texture units.
Vector2 Cells(float column, float row) {
    // Rows count from the top here; the flip to texture direction happens in CreateSequencePlane.
    // With cells 38 wide in a texture 512 wide, column 3 starts at 114 / 512, about 0.223.
    return {column * QuadMeshes::_numberSize.x / QuadMeshes::_texSize.x,
            row * QuadMeshes::_numberSize.y / QuadMeshes::_texSize.y};
}

int DigitOf(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void QuadMeshes::CreateSequencePlane(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                     std::vector<int>& triangles, int plane, Quaternion rotation,
                                     Vector3 anchor, Vector2 planeSize, Vector2 offsetUV,
                                     Vector2 tilingUV) {
    // For plane 2 this gives vertices 8 to 11 and indices 12 to 17. The plane must not be
    // negative, as the cast would turn it into a huge index.
    const auto v = static_cast<std::size_t>(plane) * 4;
    const auto t = static_cast<std::size_t>(plane) * 6;
    GrowTo(vertices, v + 4);
    GrowTo(uvs, v + 4);
    GrowTo(triangles, t + 6);
    const float w = planeSize.x * 0.5f;
    const float h = planeSize.y * 0.5f;
    const Vector3 corners[4] = {{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}};
    for (std::size_t k = 0; k < 4; ++k) {
        // Rotates about the origin before moving, so the anchor itself is not rotated.
        vertices[v + k] = rotation * corners[k] + anchor;
    }
    const float p = offsetUV.x, q = offsetUV.y, r = tilingUV.x, s = tilingUV.y;
    // The range counts down from the top while the texture's v grows upward, hence the subtraction
    // from 1. tilingUV is the far corner, not a size: y from 0 to 0.25 gives v from 0.75 to 1.
    uvs[v + 0] = {p, 1.0f - s};
    uvs[v + 1] = {r, 1.0f - s};
    uvs[v + 2] = {r, 1.0f - q};
    uvs[v + 3] = {p, 1.0f - q};
    const int base = plane * 4;
    // Two triangles share the diagonal from corner 0 to corner 2. Both run clockwise with x to the
    // right and y up; reversing one would make it face the other way.
    const int order[6] = {2, 1, 0, 2, 0, 3};
    for (std::size_t k = 0; k < 6; ++k) {
        triangles[t + k] = base + order[k];
    }
}

void QuadMeshes::CreatePlane(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                             std::vector<int>& triangles, Quaternion rotation, Vector3 anchor,
                             Vector2 planeSize) {
    CreateSequencePlane(vertices, uvs, triangles, 0, rotation, anchor, planeSize, {0.0f, 0.0f},
                        {1.0f, 1.0f});
}

std::shared_ptr<Engine::Mesh> QuadMeshes::GeneratorPlane(Engine::SceneObject& object, float width,
                                                         float height, PlaneAxis axis,
                                                         Align align) {
    // The shift puts an edge on the origin: a width of 4 spans x from 0 to 4 for MIN and from -4
    // to 0 for MAX. It lies along x, the axis the XZ rotation turns about, so it suits both
    // planes.
    Vector3 centre;
    if (align == Align::MIN) {
        centre = {width * 0.5f, 0.0f, 0.0f};
    } else if (align == Align::MAX) {
        centre = {-width * 0.5f, 0.0f, 0.0f};
    }
    const Quaternion rotation =
        axis == PlaneAxis::XZ ? Quaternion::Euler(90.0f, 0.0f, 0.0f) : Quaternion::Identity();
    Quads quads;
    CreatePlane(quads.vertices, quads.uvs, quads.triangles, rotation, centre, {width, height});
    return AttachMesh(object, std::move(quads));
}

std::shared_ptr<Engine::Mesh> QuadMeshes::GeneratorText(BattleTextType type,
                                                        Engine::SceneObject& object,
                                                        std::string_view text, float textSize) {
    // The type's number picks both the entry in the word tables and the atlas row, so a new type
    // needs both.
    const auto row = static_cast<std::size_t>(type);
    const bool withWord = _additionWords[row];
    // Keeps the proportions of a cell: one of 38 by 42 at a textSize of 21 becomes 19 wide.
    const float w = _numberSize.x / _numberSize.y * textSize;
    const float h = textSize;
    const int count = static_cast<int>(text.size()) + (withWord ? 1 : 0);
    const float totalWidth = static_cast<float>(count) * w;
    const Quaternion none = Quaternion::Identity();
    const auto typeRow = static_cast<float>(row);

    Quads quads;
    // Counts the quads written. The word, when there is one, takes quad 0 and the digits follow
    // from 1; otherwise they start at 0.
    int plane = 0;
    if (withWord) {
        const float wordWidth = _additionWordsWidth[row] / _additionWordsHeight[row] * textSize;
        // The word picture starts at column 10, just past the columns of digits 0 to 9. Its far
        // corner comes from its own pixel size, since it does not fill a whole number of cells.
        const Vector2 from = Cells(10.0f, 2.0f);
        const Vector2 to = from + Vector2{_additionWordsWidth[row] / _texSize.x,
                                          _additionWordsHeight[row] / _texSize.y};
        CreateSequencePlane(quads.vertices, quads.uvs, quads.triangles, plane++, none,
                            {totalWidth * 0.5f - wordWidth, h * 0.5f, 0.0f}, {wordWidth, h}, from,
                            to);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto digit = static_cast<float>(DigitOf(text[i]));
        // The far corner is the start of the cell one column and one row on: a 7 in row 1 spans
        // Cells(7, 1) to Cells(8, 2).
        CreateSequencePlane(quads.vertices, quads.uvs, quads.triangles, plane++, none,
                            {totalWidth * 0.5f + static_cast<float>(i) * w, h * 0.5f, 0.0f}, {w, h},
                            Cells(digit, typeRow), Cells(digit + 1.0f, typeRow + 1.0f));
    }
    return AttachMesh(object, std::move(quads));
}

}  // namespace GameCore
