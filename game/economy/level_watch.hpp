#pragma once

#include <functional>

#include "game/save_data.hpp"
#include "platform/core/component.hpp"

namespace Tycoon {

// Calls `changed` whenever a station level or an office unlock level of `record` changes,
// for as long as `owner` lives. Each subscription also calls it once at once.
void WatchLevels(SaveData& record, Engine::Component& owner, const std::function<void()>& changed);

}  // namespace Tycoon
