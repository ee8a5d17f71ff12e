#pragma once

#include "platform/core/scene.hpp"

namespace Tycoon::Scene {

// Merges the meshes below `group` that never move or change into one mesh per kind of
// material (shader, texture, emission; the colours go into the vertices), drawn by new
// children of `group`, and removes the parts they came from: the world then
// costs a few renderers instead of thousands. Only children whose whole hierarchy holds
// nothing but mesh filters and renderers are merged; the others stay as they are.
void MergeStaticMeshes(Engine::SceneObject& group);

}  // namespace Tycoon::Scene
