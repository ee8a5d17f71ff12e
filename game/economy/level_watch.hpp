#pragma once

#include <functional>

#include "game/save_data.hpp"
#include "platform/core/component.hpp"

namespace Tycoon {

// Calls `changed` once now, and again whenever a station level or an office unlock level of
// `record` changes, for as long as `owner` lives.
void WatchLevels(SaveData& record, Engine::Component& owner, const std::function<void()>& changed);

}  // namespace Tycoon
