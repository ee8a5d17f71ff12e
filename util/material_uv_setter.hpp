#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/vector2.hpp"

namespace Engine {
class Mesh;
}

namespace Utilities {

// Shows one tile of a tile sheet on its object's mesh, then removes itself. Tiles are
// numbered from the top-left, left to right, then downward.
class MaterialUVSetter : public Engine::Component {
public:
    // Scene wiring
    std::int32_t TileCountX = 5;
    std::int32_t TileCountY = 5;
    std::int32_t SpriteIndex = 0;

    // Moves the scaled texture coordinates onto tile SpriteIndex.
    void SetUV();

protected:
    void OnFirstRun() override;

private:
    Engine::Mesh* mMeshOfFilter = nullptr;
    std::vector<Engine::Vector2> mUVs;
    std::vector<Engine::Vector2> mOriginalUVs;
    Engine::Vector2 OffsetOfTile;
};

}  // namespace Utilities
