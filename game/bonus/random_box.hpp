#pragma once

#include <string_view>
#include <vector>

#include "platform/core/random_source.hpp"
#include "platform/core/scene_object.hpp"

namespace Tycoon {

// Every two minutes a delivery box may turn up.
inline constexpr double kBoxPeriod = 120.0;

// Shows one box drawn at random (a box already shown stays so) and returns its index; -1,
// with an error line naming `owner`, when there are no boxes.
int ShowRandomBox(Engine::RandomSource& random,
                  const std::vector<Engine::Ref<Engine::SceneObject>>& boxes,
                  std::string_view owner);

}  // namespace Tycoon
