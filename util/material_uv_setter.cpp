/*
 * Shrinks a mesh's texture coordinates to one tile's size and shifts them onto the chosen tile.
 * OnFirstRun checks the settings and stores the scaled coordinates before calling SetUV. SetUV
 * starts from that stored set each time, so repeated calls do not add up their offsets.
 */
#include "util/material_uv_setter.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/log/log.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"

namespace Utilities {

void MaterialUVSetter::OnFirstRun() {
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (TileCountX <= 0 || TileCountY <= 0) {
        Engine::Log::Error("MaterialUVSetter on \"" + GetSceneObject().Name() +
                           "\": the tile counts must be 1 or more");
    } else if (filter == nullptr) {
        Engine::Log::Error("MaterialUVSetter on \"" + GetSceneObject().Name() +
                           "\": the object has no mesh filter");
    } else {
        const auto columns = static_cast<float>(TileCountX);
        const auto rows = static_cast<float>(TileCountY);
        OffsetOfTile = {1.0f / columns, 1.0f / rows};
        mMeshOfFilter = &filter->InstanceMesh();
        mOriginalUVs.clear();
        for (const Engine::Vector2& uv : mMeshOfFilter->Uv()) {
            mOriginalUVs.push_back({uv.x / columns, uv.y / rows});
        }
        SetUV();
    }
    // Reached after a failed check too.
    GetSceneObject().RemoveComponent(*this);
}

void MaterialUVSetter::SetUV() {
    if (mMeshOfFilter == nullptr) {
        return;
    }
    // The extra row makes tileRow count from 1, so 1 - row / rows is the tile's bottom edge: in a
    // 5 by 5 sheet, index 7 gives column 2, row 2 and offsets 0.4 and 0.6.
    const std::int32_t index = SpriteIndex + TileCountX;
    const std::int32_t tileRow = index / TileCountX;
    const auto column = static_cast<float>(index % TileCountX);
    const auto row = static_cast<float>(tileRow);
    mUVs.clear();
    for (const Engine::Vector2& uv : mOriginalUVs) {
        mUVs.push_back({uv.x + OffsetOfTile.x * column, uv.y + 1.0f - OffsetOfTile.y * row});
    }
    mMeshOfFilter->SetUv(mUVs);
}

}  // namespace Utilities
